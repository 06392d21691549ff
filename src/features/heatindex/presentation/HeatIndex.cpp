/*
 * Lights the first few boxes of a row from the tier in a heat string and paints them all in one
 * colour picked by that same count. A box, its "Fill" child or its image may be missing, and the
 * others are still drawn.
 */
#include "features/heatindex/presentation/HeatIndex.h"

#include "engine/controls/Graphic.h"
#include "engine/objects/SceneObject.h"

namespace Vexlin::HeatIndex {

void HeatIndex::SetValue(const QString& heat) {
    const QString tier = heat.section('-', 0, 0);
    // Tier 1 is the hottest: it fills every box in the last colour.
    int filled = 0;
    if (tier == "1") {
        filled = 4;
    } else if (tier == "2") {
        filled = 3;
    } else if (tier == "3") {
        filled = 2;
    } else if (tier == "4") {
        filled = 1;
    }
    // Tier "2" fills three boxes, so all three take heatColors[2]. No tier gives -1, which
    // hasColor rejects.
    const int colorIndex = filled - 1;
    const bool hasColor = colorIndex >= 0 && colorIndex < heatColors.size();
    int index = 0;
    for (const Ref<SceneObject>& box : heatBoxes) {
        const Ref<SceneObject> fill = box ? box->Find("Fill") : Ref<SceneObject>();
        const Ref<Graphic> image = fill ? fill->GetComponent<Graphic>() : Ref<Graphic>();
        if (image) {
            const bool lit = index < filled;
            if (lit && hasColor) {
                image->SetColor(Color(heatColors[colorIndex]));
            }
            // Unlit boxes are switched off too, which clears what an earlier value had lit.
            image->SetEnabled(lit);
        }
        ++index;
    }
}

} // namespace Vexlin::HeatIndex
