/*
 * Fills in the update screen when it awakes, sends a click on its button to the store page, and
 * runs a loading animation for as long as the component lives.
 */
#include "ui/gates/ForceUpdateComponent.h"

#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/typography/TextItem.h"
#include "platform/device/Device.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {

void ForceUpdateComponent::Awake() {
    forceUpdateButton->OnClick.Add(this, &ForceUpdateComponent::OnUpdateClicked);
    forceUpdateBody->SetText(I2Loc::Get(BodyTerm));
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (loading && loadingScreenObject) {
        loadingOverlay = loading->ShowTargetedLoadingScreen(loadingScreenObject, LoadingScreenType::Default);
    }
}

void ForceUpdateComponent::OnDestroy() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (loadingOverlay && loading) {
        // The overlay returned by ShowTargetedLoadingScreen is what must be handed back here, not
        // the object it was shown over; without one there is nothing to hide.
        loading->HideTargetedLoadingScreen(loadingOverlay, LoadingScreenType::Default);
    }
}

// The screen stays: whoever comes back without updating finds it again.
void ForceUpdateComponent::OnUpdateClicked() {
    Device::OpenUrl(GameConfig::ForceUpdateUrl());
}

} // namespace Vexlin
