/*
 * Blends from minColor at level 0 to maxColor at level 1 and writes the one result to each target
 * that is set, skipping the rest.
 */
#include "ui/enhanceables/ColorEnhanceable.h"

#include "engine/controls/Graphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/space/MeshRenderer.h"

namespace Vexlin {

void ColorEnhanceable::RefreshLevel() {
    const Color color = Color::Lerp(minColor, maxColor, Level());
    for (Graphic* graphic : {textField.Get(), maskableGraphic.Get()}) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
    if (meshRenderer) {
        meshRenderer->GetMaterial()->SetMainColor(color);
    }
    if (particles) {
        particles->startColor = color;
    }
}

} // namespace Vexlin
