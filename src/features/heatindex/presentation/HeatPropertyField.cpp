/*
 * Looks up a tier id in the heat manager and shows the tier's name and colour, or hides the
 * display objects when there is nothing to show.
 */
#include "features/heatindex/presentation/HeatPropertyField.h"

#include "engine/controls/Graphic.h"
#include "engine/objects/SceneObject.h"
#include "engine/typography/TextItem.h"
#include "features/heatindex/business/HeatIndexManager.h"

namespace Vexlin::HeatIndex {

void HeatPropertyField::SetDisplayVisability(bool state) {
    heatIndexDisplayObjects.SetActive(state);
}

Task<TaskOutcome> HeatPropertyField::SetValue(Value value) {
    // Null is refused before the display is touched, whereas an empty id is a valid value that
    // means no tier.
    if (value.IsNull()) {
        return Done(WrongValue(value, "a heat tier id"));
    }
    const QString id = value.ToString();
    if (id.isEmpty()) {
        SetDisplayVisability(false);
        return Done();
    }
    const auto heat = HeatIndexManager::Instance();
    // A missing manager yields a null tier with a message, so it takes the same path as an unknown
    // id.
    const auto [tier, error] =
        heat ? heat->GetCachedHeatTier(id)
             : std::pair<HeatTierPtr, QString>(nullptr, "No Heat Index Tier found with ID " + id);
    if (!tier) {
        // An unknown tier is no fault of the card: the field succeeds, and says why it shows nothing.
        SetDisplayVisability(false);
        return Done({true, error});
    }
    SetDisplayVisability(true);
    if (heatIndexColor) {
        heatIndexColor->SetColor(tier->GetColor());
    }
    heatIndexDisplayText.SetText(tier->DisplayName());
    return Done();
}

} // namespace Vexlin::HeatIndex
