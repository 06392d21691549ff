#include "engine/rendering/RendererRenewal.h"

#include "engine/rendering/DrawingThread.h"
#include "engine/time/Clock.h"

#include <QRunnable>

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>

#include <utility>

namespace Vexlin::RendererRenewal {
namespace {

/// When the app's one window last had its renderer renewed, in real time; the first is made with it.
double renewed = 0;
/// The wait for the first frame of the newest renderer to be drawn, while no frame has been.
QMetaObject::Connection awaitingFrame;

/// As Qt does when the scene graph goes. The root node holds the content item's node but does not own it, and
/// the next frame makes both anew. On the thread that draws, with no frame under way.
void DropRenderer(QQuickWindow* window) {
    QQuickWindowPrivate* const drawn = QQuickWindowPrivate::get(window);
    if (drawn->renderer != nullptr) {
        delete drawn->renderer->rootNode();
        delete drawn->renderer;
        drawn->renderer = nullptr;
    }
}

} // namespace

bool Renew(QQuickWindow* window) {
    const double now = Clock::RealTime();
    if (now - renewed < Lifetime.count()) {
        return false;
    }
    if (DrawingThread::IsSeparate()) {
        // Before the next frame syncs, on its own thread.
        window->scheduleRenderJob(QRunnable::create([window] { DropRenderer(window); }),
                                  QQuickWindow::BeforeSynchronizingStage);
    } else if (QQuickWindowPrivate::get(window)->renderer != nullptr) {
        DropRenderer(window);
    } else {
        return false;
    }
    renewed = now;
    // The graphics device lets a buffer go at the start of the frame after the last that drew from it.
    if (!awaitingFrame) {
        awaitingFrame = QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            QObject::disconnect(std::exchange(awaitingFrame, {}));
            Renewed.RaiseGuarded();
        });
    }
    return true;
}

} // namespace Vexlin::RendererRenewal
