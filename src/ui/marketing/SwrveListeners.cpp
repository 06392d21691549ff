/*
 * Ties marketing messages to the app: showing one puts up a scrim and sets a flag that blocks
 * onboarding, and a button's action becomes a deep link.
 */
#include "ui/marketing/SwrveListeners.h"

#include "core/config/SceneNames.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {

void SwrveMessageListener::OnShow() {
    if (!AllowSwrveMessage.ShouldAllowEvent()) {
        return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ShowSwrveScrim();
    }
    // A vetoed message does not get this far, so it does not hold onboarding back.
    showingSwrveMessage = true;
}

void SwrveMessageListener::OnDismiss() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->HideSwrveScrim();
    }
    showingSwrveMessage = false;
}

void SwrveMessageListener::CheckForAllowOnboardingStart(const VetoEventBaseArg& arg) const {
    if (showingSwrveMessage) {
        arg.Block();
    }
}

void SwrveButtonListener::OnAction(const QString& customAction) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (!navigation) {
        return;
    }
    const QString sceneName = navigation->GetMostRecentlyViewedSceneName();
    // An empty name passes as home, and so does a longer one that contains the home scene's.
    if (!sceneName.isEmpty() && !sceneName.contains(SceneNames::Home())) {
        return;
    }
    navigation->SetDeepLink(customAction, DeepLinkSource::SWRVE);
}

} // namespace Vexlin
