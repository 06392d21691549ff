#include "engine/rendering/RendererRenewal.h"

#include "engine/time/Clock.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>

#include <utility>

namespace Vexlin::RendererRenewal {
namespace {

/// When the app's one window last had its renderer renewed, in real time; the first is made with it.
double renewed = 0;
/// The wait for the first frame of the newest renderer to be drawn, while no frame has been.
QMetaObject::Connection awaitingFrame;

} // namespace

bool Renew(QQuickWindow* window) {
    QQuickWindowPrivate* const drawn = QQuickWindowPrivate::get(window);
    const double now = Clock::RealTime();
    if (drawn->renderer == nullptr || now - renewed < Lifetime.count()) {
        return false;
    }
    renewed = now;
    // As Qt does when the scene graph goes. The root node holds the content item's node but does not own it,
    // and the next frame makes both anew. The window draws on the main thread, so no frame is under way.
    delete drawn->renderer->rootNode();
    delete drawn->renderer;
    drawn->renderer = nullptr;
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
