/*
 * Raises OnPressOutside for a pointer press that lands in none of the inside rectangles. Listed
 * controls set a flag through their events, and LateUpdate uses it up and skips its check for that
 * frame.
 */
#include "ui/widgets/panels/PressOutsideHandler.h"

#include "engine/input/Input.h"
#include "ui/design/components/InteractableSaffelAsset.h"

namespace Vexlin {

void PressOutsideHandler::Awake() {
    for (const auto& asset : saffelAssetChecks) {
        if (asset) {
            asset->OnPressed.Add(this, &PressOutsideHandler::OnSaffelAssetClicked);
            asset->OnClick.Add(this, &PressOutsideHandler::OnSaffelAssetClicked);
            asset->OnDisabledClick.Add(this, &PressOutsideHandler::OnSaffelAssetClicked);
        }
    }
}

void PressOutsideHandler::LateUpdate() {
    // The exchange comes first so that the flag is cleared at each call, press or no press, and
    // cannot swallow a later one.
    if (std::exchange(saffelAssetClicked, false) || !Input::PointerWentDown()) {
        return;
    }
    if (PopupsAreNowShown && PopupsAreNowShown()) {
        return;
    }
    if (!IsInside(Input::PointerPosition())) {
        OnPressOutside.Raise();
    }
}

bool PressOutsideHandler::IsInside(Vector2 screenPoint) const {
    const auto contains = [screenPoint](const Ref<RectTransform>& rect) {
        return rect && rect->ContainsScreenPoint(screenPoint);
    };
    return contains(RectTransform::Of(Object())) || std::ranges::any_of(additionalChecks.Items(), contains);
}

} // namespace Vexlin
