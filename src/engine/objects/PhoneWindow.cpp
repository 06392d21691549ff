#include "engine/objects/PhoneWindow.h"

#include "engine/geometry/LayoutGroup.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/SharedContext.h"
#include "engine/time/FrameLoop.h"

#include <QAbstractEventDispatcher>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QtQuick/private/qquickwindow_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qplatformwindow_p.h>

namespace Vexlin {
namespace {

constexpr QSize SmallestSize{225, 400};
constexpr double LargestShareOfScreen = 0.92;

/// The platform window keeps the timer of the update's delay to itself. When it fires, the platform window
/// stops it and delivers the update; an update delivered sooner must stop it likewise, or it would deliver a
/// second one when it fires. The timer lies in the platform window's private part, which only a class derived
/// from it may name: the pointer to that member, formed here, reaches it in any platform window. Nothing of
/// this class is ever made. The private part may change with Qt's version: the window's tests hear a second
/// update if this no longer stops the timer.
class PlatformWindowAccess : public QPlatformWindow {
public:
    static QBasicTimer& UpdateTimer(QPlatformWindow* window) {
        return (window->*(&PlatformWindowAccess::d_ptr))->updateTimer;
    }
};

} // namespace

PhoneWindow::PhoneWindow() : stage(new QQuickItem(contentItem())) {
    setTitle("Vexlin");
    setColor(Qt::black);
    setMinimumSize(SmallestSize);
    stage->setTransformOrigin(QQuickItem::TopLeft);
    SetSize(DefaultSize);
    clock.start();
    // The spacing counts from a frame's swap, however it was asked for: Qt also draws when the window is
    // exposed. Under the threaded loop the thread that draws hears each step, while the main thread goes on.
    // A frame that had nothing new to show ends without a swap, and a grab draws without beginning a frame or
    // ending one: neither is still being drawn once it is over. A frame counts as being drawn from the end of
    // its sync, which the main thread is held in: were it marked only as the drawing thread goes on to draw,
    // a change that came between, while that thread waits for a processor, would sync at once and hold the
    // main thread until the whole frame was drawn.
    // A frame is told as being drawn by a flag, not by comparing when it began with when the last one ended:
    // the next sync often comes within the millisecond that the frame before it ended in.
    connect(this, &QQuickWindow::beforeFrameBegin, this, [this] { frameBegun = true; }, Qt::DirectConnection);
    connect(
        this, &QQuickWindow::afterSynchronizing, this,
        [this] {
            if (frameBegun) {
                drawnSince = clock.elapsed();
                beingDrawn = true;
            }
        },
        Qt::DirectConnection);
    connect(
        this, &QQuickWindow::frameSwapped, this, [this] { swappedAt = clock.elapsed(); },
        Qt::DirectConnection);
    connect(
        this, &QQuickWindow::afterFrameEnd, this,
        [this] {
            beingDrawn = false;
            frameBegun = false;
            if (drawAtFrameEnd.exchange(false)) {
                QMetaObject::invokeMethod(this, &PhoneWindow::DrawDeferred, Qt::QueuedConnection);
            }
            if (sendPendingAtFrameEnd.exchange(false)) {
                QMetaObject::invokeMethod(this, &PhoneWindow::DrawPendingChanges, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
    if (const QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &PhoneWindow::HoldChangesForFrameEnd);
    }
}

void PhoneWindow::SetSize(QSize size) {
    resize(size);
    contentItem()->setSize(size);
    FitStage(size);
}

void PhoneWindow::Open() {
    const QSize room = screen()->availableSize() * LargestShareOfScreen;
    if (height() > room.height()) {
        SetSize(size().scaled(room, Qt::KeepAspectRatio));
    }
    show();
}

void PhoneWindow::SettleLayouts() {
    LayoutGroup::HearLateWishes();
    QQuickWindowPrivate* const window = QQuickWindowPrivate::get(this);
    if (window->itemsToPolish.isEmpty()) {
        return;
    }
    for (QQuickItem* item : QList(window->itemsToPolish)) {
        LayoutRebuilder::ArrangeOutdatedLayouts(item);
    }
    window->polishItems();
}

void PhoneWindow::SetDrawsChanges(bool draws) {
    drawsChanges = draws;
    update();
}

bool PhoneWindow::HasChangesToDraw() const {
    const QPlatformWindow* const platform = handle();
    return platform && platform->hasPendingUpdateRequest();
}

void PhoneWindow::SetFrameSpacing(std::chrono::milliseconds spacing) {
    frameSpacing = std::max(spacing, std::chrono::milliseconds(0));
}

void PhoneWindow::SetWaitsForDrawnFrame(bool waits) {
    waitsForDrawnFrame = waits;
    if (!waits && drawAtFrameEnd.exchange(false)) {
        DrawDeferred();
    }
}

bool PhoneWindow::DrawsAtFrameEnds() const {
    return DrawingThread::IsSeparate() && FrameLoop::RunsOnSystemClock() && frameSpacing.count() == 0 &&
           !waitsForDrawnFrame;
}

void PhoneWindow::DrawPendingChanges() {
    QPlatformWindow* const platform = handle();
    // An event loop that runs inside a frame takes the call that the frame being drawn made as it ended: the
    // frame's changes are not whole yet, and its end sends them.
    if (!platform || !(platform->hasPendingUpdateRequest() || heldForFrameEnd) ||
        !DrawingThread::IsSeparate() || frameSpacing.count() > 0 || waitsForDrawnFrame ||
        FrameLoop::RunsFrame()) {
        return;
    }
    if (FrameBeingDrawn(clock.elapsed())) {
        sendPendingAtFrameEnd = true;
        // A frame that ended before the flag was up asked nobody: the changes go now instead.
        if (FrameBeingDrawn(clock.elapsed()) || !sendPendingAtFrameEnd.exchange(false)) {
            return;
        }
    }
    // As the platform window does when the delay is over. The update goes through `event`, as any other. A
    // change held from between two frames asks for its update again, which Qt's delay then sends no more.
    if (std::exchange(heldForFrameEnd, false) && !platform->hasPendingUpdateRequest()) {
        requestUpdate();
    }
    PlatformWindowAccess::UpdateTimer(platform).stop();
    {
        const QScopedValueRollback sending(sendingFrameEnd, true);
        platform->deliverUpdateRequest();
    }
    FrameLoop::DrawingCaughtUp();
}

void PhoneWindow::HoldChangesForFrameEnd() {
    // Only while a frame is near: an idling loop hears of the change by the update that the delay sends.
    if (FrameLoop::RunsFrame() || FrameLoop::Idles() || !DrawsAtFrameEnds() || !drawsChanges) {
        return;
    }
    QPlatformWindow* const platform = handle();
    if (platform == nullptr || !platform->hasPendingUpdateRequest()) {
        return;
    }
    QBasicTimer& delay = PlatformWindowAccess::UpdateTimer(platform);
    if (delay.isActive()) {
        // As the delay would when it ran out: the update goes to `event`, which holds it.
        delay.stop();
        platform->deliverUpdateRequest();
    }
}

bool PhoneWindow::DrawingBehind() const {
    return sendPendingAtFrameEnd && FrameBeingDrawn(clock.elapsed());
}

bool PhoneWindow::event(QEvent* event) {
    // The window's graphics context is made as it is first exposed, and shares with the one made ahead.
    if (event->type() == QEvent::Expose) {
        SharedContext::Await();
    }
    if (event->type() == QEvent::UpdateRequest && (!drawsChanges || !MayDrawNow())) {
        return true;
    }
    // The update is the loop's happening too, which brings its next frame if it idles.
    if (event->type() == QEvent::UpdateRequest && !sendingFrameEnd && !FrameLoop::RunsFrame() &&
        DrawsAtFrameEnds()) {
        heldForFrameEnd = true;
        return true;
    }
    return QQuickWindow::event(event);
}

bool PhoneWindow::FrameBeingDrawn(qint64 now) const {
    return beingDrawn && now - drawnSince < LongestFrame;
}

qint64 PhoneWindow::WaitBeforeDrawing() const {
    const qint64 now = clock.elapsed();
    const qint64 lastSwap = swappedAt;
    // A frame that the drawing thread has not finished has not ended, and syncing the next one now would hold
    // the main thread until it has: look again a spacing later, which then counts from its swap. Without a
    // spacing, the frame's end asks again, and the longest frame is the latest look.
    if (FrameBeingDrawn(now)) {
        if (frameSpacing.count() > 0) {
            return frameSpacing.count();
        }
        if (waitsForDrawnFrame) {
            return std::max<qint64>(LongestFrame - (now - drawnSince), 1);
        }
    }
    return lastSwap == NeverSwapped ? 0 : frameSpacing.count() - (now - lastSwap);
}

bool PhoneWindow::MayDrawNow() {
    const qint64 wait = WaitBeforeDrawing();
    if (wait <= 0) {
        return true;
    }
    if (waitsForDrawnFrame && frameSpacing.count() == 0) {
        drawAtFrameEnd = true;
        // A frame that ended before the flag was up asked nobody: this change is drawn now instead.
        if (!FrameBeingDrawn(clock.elapsed()) && drawAtFrameEnd.exchange(false)) {
            return true;
        }
    }
    // Qt keeps the change pending; one more request draws it.
    if (!drawDeferred) {
        drawDeferred = true;
        QTimer::singleShot(std::chrono::milliseconds(wait), this, &PhoneWindow::DrawDeferred);
    }
    return false;
}

void PhoneWindow::DrawDeferred() {
    if (std::exchange(drawDeferred, false)) {
        requestUpdate();
    }
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitStage(event->size());
}

void PhoneWindow::FitStage(QSizeF size) {
    if (size.isEmpty()) {
        return;
    }
    const double scale = std::min(size.width() / StageWidth, size.height() / MinimumStageHeight);
    const double margin = std::round((size.width() - StageWidth * scale) / 2);
    stage->setScale(scale);
    stage->setX(margin);
    stage->setSize({StageWidth, size.height() / scale});
    stage->setClip(margin > 0);
}

} // namespace Vexlin
