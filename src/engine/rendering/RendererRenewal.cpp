#include "engine/rendering/RendererRenewal.h"

#include "engine/time/Clock.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>

namespace Vexlin::RendererRenewal {
namespace {

/// When the app's one window last had its renderer renewed, in real time; the first is made with it.
double renewed = 0;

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
    return true;
}

} // namespace Vexlin::RendererRenewal
