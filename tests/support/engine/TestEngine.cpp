/*
 * Drives the engine by hand: StepTime alternates between Settle, which handles events until the
 * awaited work is done, and one step of the frame loop. StepFrames and the waiting functions are
 * built on it. Settling and waiting for the window are bounded by a deadline in real time and
 * throw when it passes, whereas StepUntil measures its limit with the engine's Clock and returns
 * false.
 */
#include "tests/support/engine/TestEngine.h"

#include "engine/tasks/PendingWork.h"
#include "engine/time/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QThread>

namespace Vexlin::Testing {
namespace {

constexpr auto RealPatience = 90s;
constexpr unsigned long PollMicroseconds = 200;
// Subtracting frames from a fractional duration can leave a tiny remainder, which would otherwise
// cost an extra frame of almost no length.
constexpr Seconds Negligible = 1us;

void HandleEvents() {
    QCoreApplication::processEvents();
    // What those posted in turn: an animation takes two rounds to start.
    QCoreApplication::sendPostedEvents();
    // Without a running event loop, processEvents leaves these events alone, and objects given to
    // deleteLater would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool HandleEventsUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(RealPatience);
    // Events are handled before each look, at least once even if the condition already holds, and
    // the deadline counts only after a look that failed.
    for (HandleEvents(); !condition(); HandleEvents()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::usleep(PollMicroseconds);
    }
    return true;
}

} // namespace

TestEngine::TestEngine() {
    Engine::Window()->SetDrawsChanges(false);
}

void TestEngine::StepFrames(int count) {
    StepTime(count * FrameLoop::DefaultFrame);
}

void TestEngine::StepTime(Seconds duration, Seconds frame) {
    for (Seconds left = duration; left > Negligible; left -= frame) {
        Settle();
        // The last frame is cut to what is left: 0.12 s in frames of 0.05 s becomes 0.05, 0.05 and
        // 0.02.
        FrameLoop::Step(std::min(left, frame));
    }
}

bool TestEngine::StepUntil(const std::function<bool()>& condition, Seconds limit) {
    const double end = Clock::RealTime() + limit.count();
    // The condition comes before the clock, so one that already holds takes no frame, and the
    // frame that reaches the limit still gets its look.
    while (!condition()) {
        if (Clock::RealTime() >= end) {
            return false;
        }
        StepFrames();
    }
    return true;
}

bool TestEngine::StepUntilInRealTime(const std::function<bool()>& condition, Seconds limit,
                                     std::chrono::milliseconds pause) {
    return StepUntil(
        [&] {
            // This sleeps on the calling thread, so no frame is stepped during the pause.
            QThread::msleep(pause.count());
            return condition();
        },
        limit);
}

ObjectTemplate TestEngine::TemplateFrom(const QString& qml) {
    // The QML engine is also the parent, so the component lives until that engine goes.
    auto* const component = new QQmlComponent(Engine::Qml(), Engine::Qml());
    // On the text's first line, so that an error's line number is the one the test shows.
    component->setData("import QtQuick; import Vexlin; " + qml.toUtf8(), QUrl("qrc:/inline/Test.qml"));
    return ObjectTemplate(component);
}

void TestEngine::ShowWindow() {
    Engine::Window()->show();
    if (!HandleEventsUntil([] { return Engine::Window()->isExposed(); })) {
        throw std::runtime_error("The window never appeared.");
    }
}

QImage TestEngine::Grab() {
    ShowWindow();
    return Engine::Window()->grabWindow();
}

QImage TestEngine::Screenshot(const QString& name) {
    const QImage picture = Grab();
    const QFileInfo file(VEXLIN_BUILD_DIR "/screenshots/" + name + ".png");
    if (!file.dir().mkpath(".") || !picture.save(file.filePath())) {
        throw std::runtime_error("Cannot save " + file.filePath().toStdString());
    }
    return picture;
}

void TestEngine::Settle() {
    // The list of work is asked for anew on each round, so work that starts while other work ends
    // is waited for as well.
    if (!HandleEventsUntil([this] { return AwaitedWork().isEmpty(); })) {
        throw std::runtime_error("This work never ended: " + AwaitedWork().join(", ").toStdString());
    }
}

QStringList TestEngine::AwaitedWork() {
    return PendingWork::Outstanding();
}

} // namespace Vexlin::Testing
