/*
 * Turns a module's feature state into which of its scene objects are active, once on waking and
 * again whenever ApplyFeatureState is called.
 */
#include "features/home/presentation/modules/ClaimableModuleBase.h"

#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Home {

void ClaimableModuleBase::Awake() {
    emptyRoot.SetActive(false);
    ApplyFeatureState(GetFeatureState());
}

void ClaimableModuleBase::ApplyFeatureState(FeatureState state) {
    featureState = state;
    content.SetActive(state == FeatureState::On);
    disabledRoot.SetActive(state == FeatureState::TempOff);
    // With no disabledRoot placed, TempOff hides the whole module, as Off does.
    const bool shown = state == FeatureState::On || (state == FeatureState::TempOff && disabledRoot);
    Object()->SetActive(!IsHidden() && shown);
    if (state != FeatureState::On) {
        emptyRoot.SetActive(false);
    }
}

} // namespace Vexlin::Home
