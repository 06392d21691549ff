/*
 * Writes the value of each input to every target that is set; opacities overwrite rather than
 * multiply, so the last input in the list wins.
 */
#include "ui/enhanceables/AlphaEnhanceable.h"

namespace Vexlin {

void AlphaEnhanceable::RefreshLevel() {
    for (const auto& input : inputs) {
        const float alpha = input->GetValueAtLevel(Level());
        if (canvasGroup) {
            canvasGroup->Item()->setOpacity(alpha);
        }
        for (Graphic* graphic : {textField.Get(), maskableGraphic.Get()}) {
            if (graphic) {
                graphic->SetAlpha(alpha);
            }
        }
    }
}

} // namespace Vexlin
