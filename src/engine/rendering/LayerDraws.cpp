#include "engine/rendering/LayerDraws.h"

#include <QSGDynamicTexture>
#include <QSet>

namespace Vexlin::LayerDraws {
namespace {

QSet<const QSGDynamicTexture*>& DrawnThisFrame() {
    static QSet<const QSGDynamicTexture*> drawn;
    return drawn;
}

} // namespace

void DrawOnce(QSGDynamicTexture* layer) {
    if (layer == nullptr || DrawnThisFrame().contains(layer)) {
        return;
    }
    // Marked first: a layer that paints over its last picture shows that picture inside its own drawing,
    // and that surface must not start the drawing again.
    DrawnThisFrame().insert(layer);
    layer->updateTexture();
}

void FrameDrawn() {
    DrawnThisFrame().clear();
}

} // namespace Vexlin::LayerDraws
