/*
 * Shows avatars in a carousel and lets the user pick, view or share one. InitAsync stores what was
 * passed in, fetches the user's customization under a loading screen, then fills the carousel,
 * whose cell events draw the avatars and set the title and buttons for the selected one. That
 * order matters, since the cell handlers read both the stored data and the customization. A choice
 * goes from OnSelect to the virtual SendUpdatedCustomization, which saves it through
 * CustomizationManager or, in the profile edit variant's customization mode, only dispatches an
 * event.
 */
#include "features/customization/presentation/detail/AvatarDetailPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileAvatar.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/SnapScrollCell.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::Customization {
namespace {

// Empty when there is no profile manager; the fetch and the save then still go ahead with that
// empty id.
QString OwnProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

} // namespace

// Null when there is no popup manager or the template gives no popup. InitAsync is not awaited, so
// the caller can hold a popup that is still loading.
Ref<AvatarDetailPopup>
AvatarDetailPopup::InstantiateAvatarDetailPopup(const AvatarDetailInitializationData& data,
                                                bool profileEdit) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const Ref<AvatarDetailPopup> popup =
        !popups ? nullptr
        : profileEdit
            ? popups->InstantiateNamed<AvatarDetailPopup>(AvatarDetailProfileEditPopup::TemplateName)
            : popups->InstantiateNamed<AvatarDetailPopup>(TemplateName);
    if (popup) {
        popup->SetActive(true);
        popup->InitAsync(data);
    }
    return popup;
}

// Compares ids, not pointers, and the first match wins: with ids a, b, c and c viewed it gives 2.
// A null entry counts as an empty id, so a null viewed avatar finds the null entry in the list.
int AvatarDetailPopup::ViewedIndex(const AvatarDetailInitializationData& data) {
    const QString viewed = data.ViewedDefinition ? data.ViewedDefinition->Id() : QString();
    for (int index = 0; index < data.AllDefinitions.size(); ++index) {
        const AvatarDefinitionPtr& entry = data.AllDefinitions[index];
        const QString id = entry ? entry->Id() : QString();
        if (id == viewed) {
            return index;
        }
    }
    return 0;
}

void AvatarDetailPopup::Awake() {
    snapScrollView->CellAdded.Add(this, &AvatarDetailPopup::OnCellAdded);
    snapScrollView->CellRemoved.Add(this, &AvatarDetailPopup::OnCellRemoved);
    snapScrollView->CellSelected.Add(this, &AvatarDetailPopup::OnCellSelected);
    closeButton->Clicked.Add(this, &AvatarDetailPopup::Close);
    selectButton->Clicked.Add(this, &AvatarDetailPopup::OnSelect);
    viewButton->Clicked.Add(this, &AvatarDetailPopup::OnView);
    shareButton->Clicked.Add(this, &AvatarDetailPopup::OnShare);
}

// A fetch may still be pending; cancelling makes InitAsync leave at its check after the await
// instead of filling the carousel.
void AvatarDetailPopup::OnDestroy() {
    cancellationTokenSource.Cancel();
}

void AvatarDetailPopup::Close() {
    Destroy(Object());
}

void AvatarDetailPopup::HideLoading() {
    loadingScreen->Hide();
}

// Takes its data by value because the coroutine goes on after the caller's object may be gone.
// Calling it again cancels the run before it.
Task<> AvatarDetailPopup::InitAsync(AvatarDetailInitializationData detail) {
    cancellationTokenSource.Cancel();
    // A lone avatar without a list becomes a list of one, so the carousel has a cell to show.
    if (detail.AllDefinitions.isEmpty() && detail.ViewedDefinition) {
        detail.AllDefinitions = {detail.ViewedDefinition};
    }
    avatarData = detail;
    customizationMode = detail.CustomizationMode;
    // Sharing comes with its own feature.
    shareButton.SetActive(detail.EnableSharing &&
                          FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SHARE,
                                                                FeatureState::On) == FeatureState::On);
    // These hold until a cell is selected; OnCellSelected then decides again for select and view,
    // but only changes the title's text, so the title's visibility is settled here.
    selectButton.SetActive(detail.EnableSelection);
    viewButton.SetActive(detail.EnableSelection);
    title.SetActive(detail.EnableSelection);
    const CancellationToken token = cancellationTokenSource.Renew();
    loadingScreen->ShowDefault(true);
    const auto customizations = CustomizationManager::Instance();
    profileCustomization =
        customizations ? co_await customizations->FetchCustomizationAsync(OwnProfileId(), false, token)
                       : nullptr;
    // A run replaced by a newer one stops here, before it could hide the loading screen or fill
    // the carousel that the newer run is preparing.
    if (token.IsCancelled()) {
        co_return;
    }
    // Without a manager or a result, a default customization stands in and the carousel is still
    // filled.
    if (!profileCustomization) {
        profileCustomization = std::make_shared<ProfileCustomization>();
    }
    HideLoading();
    const int count = static_cast<int>(detail.AllDefinitions.size());
    snapScrollView->Clear();
    snapScrollView->Init(count, ViewedIndex(detail), count > 1, false);
}

AvatarDefinitionPtr AvatarDetailPopup::Centred() const {
    if (!avatarData) {
        return nullptr;
    }
    // An index outside the list yields a null pointer rather than a failure, so callers must check
    // the result.
    return avatarData->AllDefinitions.value(snapScrollView->CurrentIndex());
}

void AvatarDetailPopup::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    const Ref<Profile::ProfileAvatar> avatar =
        cell ? cell->GetComponentInChildren<Profile::ProfileAvatar>() : nullptr;
    if (avatar && avatarData) {
        // A null entry is passed on as null, so the cell is still initialized for it.
        avatar->Initialize(avatarData->AllDefinitions.value(index), {}, true);
    }
}

void AvatarDetailPopup::OnCellRemoved(const Ref<SnapScrollCell>& cell, int) {
    if (const Ref<Profile::ProfileAvatar> avatar =
            cell ? cell->GetComponentInChildren<Profile::ProfileAvatar>() : nullptr) {
        avatar->Cleanup();
    }
}

void AvatarDetailPopup::OnCellSelected(const Ref<SnapScrollCell>&, int, int) {
    data = Centred();
    const bool enableSelection = avatarData && avatarData->EnableSelection;
    const bool fromList = avatarData && avatarData->FromList;
    const QString currentId = profileCustomization ? profileCustomization->AvatarId() : QString();
    // A null entry is the current one exactly when the profile has no avatar definition. For a
    // real avatar the ids must match, and an empty current id matches nothing.
    const bool current = !data ? !(profileCustomization && profileCustomization->AvatarDefinition)
                               : !currentId.isEmpty() && currentId == data->Id();
    const bool unlocked =
        data && (!data->RequiresUnlock() ||
                 (profileCustomization && profileCustomization->IsAvatarUnlocked(data->Id())));
    if (!data && !current) {
        title->SetText(QString());
    } else {
        title->SetText(I2Loc::Get(current    ? "ProfileMenu/CURRENT_AVATAR"
                                  : unlocked ? "ProfileMenu/SELECT_AVATAR"
                                             : "ProfileMenu/COLLECT_AVATAR"));
    }
    // A locked avatar opened from a list keeps the select button in view but not pressable; opened
    // from elsewhere, the button is hidden. The current avatar's button shows but cannot be
    // pressed either.
    selectButton->SetActive(enableSelection && (unlocked || fromList || (!data && current)));
    selectButton->SetInteractable(unlocked && !current);
    viewButton.SetActive(enableSelection && !fromList);
}

void AvatarDetailPopup::OnSelect() {
    if (!avatarData) {
        Close();
        return;
    }
    const AvatarDefinitionPtr chosen = Centred();
    const AvatarDefinitionPtr own = profileCustomization ? profileCustomization->AvatarDefinition : nullptr;
    // Nothing would change for a null entry or the avatar already in use, so the popup closes
    // without sending. This also guarantees SendUpdatedCustomization a non-null definition, which
    // it dereferences unchecked.
    if (!chosen || (own && own->Id() == chosen->Id())) {
        Close();
        return;
    }
    // Shown before the call because the profile edit override can finish at once, and its
    // HideLoading has to come last.
    loadingScreen->ShowDefault(true);
    SendUpdatedCustomization(chosen);
}

void AvatarDetailPopup::SendUpdatedCustomization(const AvatarDefinitionPtr& selectedDef) {
    const auto customizations = CustomizationManager::Instance();
    if (!customizations) {
        Close();
        return;
    }
    customizations->SelectCustomization(
        OwnProfileId(), selectedDef->CustomizationType(), selectedDef->Id(),
        OwnedCallback<bool, ProfileCustomizationPtr>(
            this, [this, selectedDef](bool saved, const ProfileCustomizationPtr&) {
                // A refused choice changed nothing: nothing to report, and the user is told.
                if (saved) {
                    AnalyticsManager::TrackEventMetadata(
                        "profile.changed_avatar",
                        {{"avatar_name", selectedDef->Name()}, {"avatar_id", selectedDef->Id()}});
                    AnalyticsManager::TrackEvent("profile.changed_avatar");
                } else {
                    PopupManager::Instance()->DisplayServerErrorPopup();
                }
                HideLoading();
                Close();
            }));
}

// Falls back to navigating when the sheet is not allowed, the bundle has none, or the sheet
// factory is missing.
void AvatarDetailPopup::OpenCustomization(bool allowSheet) {
    if (allowSheet && GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        if (const auto sheets = BottomSheetFactory::Instance()) {
            sheets->ShowProfileCustomizationBottomSheet();
            return;
        }
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    Profile::ProfileScreens::GetProfileCustomizationScreen(nullptr, nullptr));
}

void AvatarDetailPopup::OnView() {
    // A true result means the guest popup takes over, and this popup stays open beneath it; the
    // profile edit override closes in both cases.
    if (Login::LoginNavigationHandler::ShowGuestPopup("avatar_display.view_my_avatars.clicked")) {
        return;
    }
    OpenCustomization(true);
    Close();
}

void AvatarDetailPopup::OnShare() {
    if (const Ref<Sharing::ShareToSocialBlock> shelf =
            shareToSocialBlockObject->GetComponent<Sharing::ShareToSocialBlock>()) {
        // Shares the avatar stored by the last OnCellSelected, and hands it over before the block
        // is activated below.
        shelf->InitShareData(Sharing::SocialShareData(data, Sharing::SocialSharePlatform::OTHER,
                                                      avatarData ? avatarData->OwnerId : QString()));
    }
    shareToSocialBlockObject->SetActive(true);
}

void AvatarDetailProfileEditPopup::SendUpdatedCustomization(const AvatarDefinitionPtr& selectedDef) {
    // Outside customization mode the choice is saved at once, as in the base popup.
    if (!customizationMode) {
        AvatarDetailPopup::SendUpdatedCustomization(selectedDef);
        return;
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(Profile::ProfileAvatarEditEvent(selectedDef));
    HideLoading();
    Close();
}

void AvatarDetailProfileEditPopup::OnView() {
    if (!Login::LoginNavigationHandler::ShowGuestPopup("avatar_display.view_my_avatars.clicked")) {
        OpenCustomization(false);
    }
    Close();
}

} // namespace Vexlin::Customization
