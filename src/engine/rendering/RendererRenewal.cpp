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
/// The wait for the first frame of the newest renderer to be drawn, while no frame has been. Only the thread
/// that draws touches it.
QMetaObject::Connection awaitingFrame;

/// As Qt does when the scene graph goes. The root node holds the content item's node but does not own it, and
/// the next frame makes both anew. On the thread that draws, with no frame under way; false when the window
/// had no renderer.
bool DropRenderer(QQuickWindow* window) {
    QQuickWindowPrivate* const drawn = QQuickWindowPrivate::get(window);
    if (drawn->renderer == nullptr) {
        return false;
    }
    delete drawn->renderer->rootNode();
    delete drawn->renderer;
    drawn->renderer = nullptr;
    return true;
}

/// Tells of the renewal once the first frame of the new renderer has been swapped: the graphics device lets a
/// buffer go at the start of the frame after the last that drew from it. On the thread that draws, as the
/// renderer goes; renewals before that frame are told once, with it.
void AwaitFrame(QQuickWindow* window) {
    if (!awaitingFrame) {
        awaitingFrame = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [window] {
                QObject::disconnect(std::exchange(awaitingFrame, {}));
                DrawingThread::OnMainThread(window, [] { Renewed.RaiseGuarded(); });
            },
            Qt::DirectConnection);
    }
}

} // namespace

bool Renew(QQuickWindow* window) {
    const double now = Clock::RealTime();
    if (now - renewed < Lifetime.count()) {
        return false;
    }
    if (DrawingThread::IsSeparate()) {
        // Between frames, on its own thread. The device lets the old buffers go only as it begins a frame,
        // and the thread that draws begins one before it syncs: dropped at the sync, they would stay a frame
        // more. A window that is not shown takes no job and keeps its renderer.
        if (!window->isExposed()) {
            return false;
        }
        window->scheduleRenderJob(QRunnable::create([window] {
                                      if (DropRenderer(window)) {
                                          AwaitFrame(window);
                                      }
                                  }),
                                  QQuickWindow::NoStage);
    } else if (DropRenderer(window)) {
        AwaitFrame(window);
    } else {
        return false;
    }
    renewed = now;
    return true;
}

} // namespace Vexlin::RendererRenewal
