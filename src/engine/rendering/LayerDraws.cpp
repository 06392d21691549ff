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
    layer->updateTexture();
    DrawnThisFrame().insert(layer);
}

void FrameDrawn() {
    DrawnThisFrame().clear();
}

} // namespace Vexlin::LayerDraws
