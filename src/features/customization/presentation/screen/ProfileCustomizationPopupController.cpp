/*
 * Drives the tray that holds the avatar and title pickers and turns its outcome into events. Show
 * waits for the tabs, opens the base popup with a completion callback, and then starts the
 * pickers. Title changes are raised as OnUserTitleSelect while the tray is open. The completion
 * code reaches OnComplete, which raises either OnSelectionComplete or OnSelectionCancelled; the
 * saving itself is left to the listener.
 */
#include "features/customization/presentation/screen/ProfileCustomizationPopupController.h"

#include "cards/selection/ItemsSelectionTabs.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Customization {

// Only a found picker is kept. A lookup that gives null is tried again at the next call, so asking
// too early does no lasting harm.
Ref<AvatarsSelectionController> ProfileCustomizationPopupController::AvatarsSelection() {
    if (!avatarsSelectionController) {
        avatarsSelectionController =
            tabBarIntegrationController->GetItemsSelectionController<AvatarsSelectionController>();
    }
    return avatarsSelectionController;
}

Ref<UserTitlesSelectionList> ProfileCustomizationPopupController::UserTitleSelection() {
    if (!userTitleSelectionController) {
        userTitleSelectionController =
            tabBarIntegrationController->GetItemsSelectionController<UserTitlesSelectionList>();
    }
    return userTitleSelectionController;
}

bool ProfileCustomizationPopupController::AreUserTitleSelectionAvailable() {
    const Ref<UserTitlesSelectionList> titles = UserTitleSelection();
    return titles && titles->UserTitleSelectionAvailable();
}

Task<> ProfileCustomizationPopupController::Show(ProfileCustomizationPtr customization) {
    // The tabs hand over their pickers as they are built.
    co_await tabBarIntegrationController->Built();
    auto tray = std::make_shared<Collection::RedeemableItemsSelectionPopupData>();
    tray->OnComplete =
        OwnedCallback<const std::optional<Collection::RedeemableItems>&, GeneralResponseCode, const QString&>(
            this, [this](const std::optional<Collection::RedeemableItems>&, GeneralResponseCode code,
                         const QString&) { OnComplete(code); });
    RedeemableItemsSelectionPopupControllerBase::Show(tray);
    // Nothing is counted here, so the base would never let the user accept.
    acceptButton->SetInteractable(true);
    if (const Ref<UserTitlesSelectionList> titles = UserTitleSelection()) {
        // Handlers come off before Init and go back on after it. A second Show therefore doesn't
        // double them, and changes raised during Init don't reach the header as choices of the
        // user.
        titles->OnSelectionChanged.RemoveAll(this);
        titles->OnSelectionView.RemoveAll(this);
        titles->Init(customization);
        titles->OnSelectionChanged.Add(this, [this](const UserTitlesSelectionList::Selection& selection) {
            OnUserTitleSelect.Raise(selection);
        });
        titles->OnSelectionView.Add(this, &ProfileCustomizationPopupController::ToggleInteractivity);
        ToggleNavArrowInteractability(AreUserTitleSelectionAvailable());
    }
    if (const Ref<AvatarsSelectionController> avatars = AvatarsSelection()) {
        auto data = std::make_shared<AvatarsSelectionData>();
        data->ListType = AvatarListType::Assigning;
        avatars->Init(data);
    }
    // The tab bar is shown only when both pickers exist, since with one there is nothing to switch
    // to.
    tabBarIntegrationController->SetTabBarVisible(AvatarsSelection() && UserTitleSelection());
    SetHeaderText();
}

// If the title wheel is still open, its current title is taken before the base handles the accept,
// so that a save started from there can include it.
void ProfileCustomizationPopupController::OnAcceptClicked() {
    if (const Ref<UserTitlesSelectionList> titles = UserTitleSelection();
        titles && titles->SelectionWheelActive()) {
        titles->GetCurrentSelection();
    }
    AnalyticsManager::TrackEvent("profile.customize_mode_saved");
    RedeemableItemsSelectionPopupControllerBase::OnAcceptClicked();
}

// Leaves at once when nothing has changed. Otherwise the user is asked first, and the cancel event
// is tracked only in the popup's callback, so an unchanged tray closes without it.
void ProfileCustomizationPopupController::OnCancelClicked() {
    if (!IsChanged()) {
        CancelNow();
        return;
    }
    PopupManager::Instance()->Instantiate(
        I2Loc::Get("ProfileMenu/CANCEL_BODY"), I2Loc::Get("Common/ARE_YOU_SURE"), I2Loc::Get("Common/Yes"),
        I2Loc::Get("Common/Cancel"), {this, [this] {
                                          AnalyticsManager::TrackEvent("profile.customize_mode_canceled");
                                          CancelNow();
                                      }});
}

// Calls the base version by name. Going through the override from the popup's callback would find
// the changes still there and ask again.
void ProfileCustomizationPopupController::CancelNow() {
    RedeemableItemsSelectionPopupControllerBase::OnCancelClicked();
}

// Any code other than SUCCESS counts as a cancel, so listeners get exactly one of the two events
// for each call.
void ProfileCustomizationPopupController::OnComplete(GeneralResponseCode code) {
    if (code == GeneralResponseCode::SUCCESS) {
        OnSelectionComplete.Raise();
    } else {
        OnSelectionCancelled.Raise();
    }
}

} // namespace Vexlin::Customization
