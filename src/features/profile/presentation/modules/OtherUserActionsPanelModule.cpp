/*
 * Connects the action buttons on another collector's profile to trading, collections, card lists,
 * reporting, blocking and muting. Awake wires the buttons and applies the feature states once,
 * while SetData runs for each profile and starts loading its mute state. The handlers work on the
 * profile copy that SetData stored. Blocking changes that copy first and reverts it on failure,
 * whereas muting changes its flag only after a success answer. Both show a full-screen loading
 * screen while they wait for the server, except where blocking is handed to a bottom sheet.
 */
#include "features/profile/presentation/modules/OtherUserActionsPanelModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/bottomsheet/presentation/BottomSheetFactory.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/MuteButtonLoading.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Profile {
namespace {

FeatureState StateOf(const QString& key) {
    return FeatureStateSettings::GetFeatureState(key, FeatureState::On);
}

// Muting needs both the game's own support for the timeline and the feature state On; a paused
// timeline counts as none.
bool HasTimeline() {
    return GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) &&
           StateOf(FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) == FeatureState::On;
}

void Track(const QString& event, const AnalyticsMetadata& metadata = {}) {
    ProfileActions::Track(event, metadata);
}

/// The list and trade buttons show paused while their feature is, and go while it is off.
void ApplyDisplayRule(const Ref<Button>& button, const Ref<TextItem>& label, const QString& key) {
    // With either one missing the rule is skipped entirely, so the parent keeps its visibility
    // too.
    if (!button || !label) {
        return;
    }
    // The parent is switched rather than the button, so whatever else sits under it appears and
    // disappears with it.
    const Ref<SceneObject> parent = button->Object()->Parent();
    switch (StateOf(key)) {
    case FeatureState::On:
        if (parent) {
            parent->SetActive(true);
        }
        button->SetInteractable(true);
        label->SetAlpha(1);
        break;
    case FeatureState::Off:
        if (parent) {
            parent->SetActive(false);
        }
        label->SetActive(false);
        break;
    // Any state besides On and Off lands here: the button stays visible, with its label at half
    // strength, but cannot be tapped.
    default:
        if (parent) {
            parent->SetActive(true);
        }
        button->SetInteractable(false);
        label->SetAlpha(0.5F);
        break;
    }
}

} // namespace

void OtherUserActionsPanelModule::Awake() {
    // A module may be laid out without its report, block or mute button.
    if (oppReportButton) {
        oppReportButton->Clicked.Add(this, &OtherUserActionsPanelModule::HandleReport);
    }
    if (oppBlockButton) {
        oppBlockButton->Clicked.Add(this, &OtherUserActionsPanelModule::OnBlockToggle);
    }
    if (oppMuteButton) {
        oppMuteButton->Clicked.Add(this, &OtherUserActionsPanelModule::OnMuteToggle);
    }
    oppTradeButton->Clicked.Add(this, &OtherUserActionsPanelModule::HandleTrade);
    // The handler is virtual, so an override in a subclass receives this tap.
    oppCuratedCollectionsButton->Clicked.Add(this, [this] { HandleOppCuratedCollectionsClicked(); });
    oppListButton->Clicked.Add(this, &OtherUserActionsPanelModule::HandleCardList);
    HandleButtonFeatureState(oppCollectionButton, FeatureStateSettings::FEATURE_KEY_COLLECTION,
                             [this] { HandleCollection(); });
    ApplyDisplayRule(oppListButton, oppListText, FeatureStateSettings::FEATURE_KEY_TRADELIST);
    ApplyDisplayRule(oppTradeButton, oppTradeText, FeatureStateSettings::FEATURE_KEY_TRADE);
    // Only Off hides the curated collections; a paused feature leaves them in place.
    if (oppCuratedCollectionsButtonRoot &&
        StateOf(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS) == FeatureState::Off) {
        oppCuratedCollectionsButtonRoot->SetActive(false);
    }
}

void OtherUserActionsPanelModule::OnDestroy() {
    muteLoading.Hide();
}

void OtherUserActionsPanelModule::SetBlockText(bool blocked) {
    blockText.SetText(I2Loc::Get(blocked ? "Common/UNBLOCK" : "Common/BLOCK"));
}

bool OtherUserActionsPanelModule::SetData(const std::optional<ProfileViewModel>& model, bool) {
    profileViewModel = model;
    SetBlockText(model && model->Ignored);
    // Muting is offered only for a collector the user follows. With the timeline on but Following
    // false, both the button and its label are hidden.
    isMuteButtonEnabled = HasTimeline() && model && model->Following;
    // Ends the display left from the previous profile before the new state is requested.
    muteLoading.Hide();
    muteText.SetActive(isMuteButtonEnabled);
    // The label is the button's face: without it the button would be an unnamed bell.
    oppMuteButton.SetActive(isMuteButtonEnabled);
    // Not awaited: SetData returns while the mute state is still being fetched.
    LoadMuteState();
    return true;
}

Task<> OtherUserActionsPanelModule::LoadMuteState() {
    if (!HasTimeline()) {
        co_return;
    }
    // Renewed for each load, so that the request belongs to the profile set last and not to an
    // earlier one.
    const CancellationToken token = muteCancellationTokenSource.Renew();
    SetMuteButtonStates(std::nullopt);
    const std::optional<bool> state =
        co_await MuteButtonLoading::FetchMuted(profileViewModel ? profileViewModel->Id : QString(), token);
    // Only a definite answer overwrites the flag, which the confirmation popup and ChangeMute both
    // rely on.
    if (state) {
        muted = *state;
        SetMuteButtonStates(muted);
    }
}

// An empty state means that it is not known yet, as during a load or a change.
void OtherUserActionsPanelModule::SetMuteButtonStates(std::optional<bool> state) {
    muteLoading.Show(state, oppMuteButton.GetRef(), muteText.GetRef(), "ProfileMenu/MUTE_USER",
                     "ProfileMenu/UNMUTE_USER");
}

// The question follows the current flag, so a muted collector brings up the unmute wording. The
// change itself is left to the popup's callback.
void OtherUserActionsPanelModule::OnMuteToggle() {
    PopupManager::Instance()->Instantiate(I2Loc::Get(muted ? "CollectorTimeline/MSG_SURE_TO_UNMUTE_USER"
                                                           : "CollectorTimeline/MSG_SURE_TO_MUTE_USER"),
                                          std::nullopt, I2Loc::Get("Common/Yes"), I2Loc::Get("Common/Cancel"),
                                          {this, [this] { ChangeMute(); }});
}

Task<> OtherUserActionsPanelModule::ChangeMute() {
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    SetMuteButtonStates(std::nullopt);
    const QString id = profileViewModel ? profileViewModel->Id : QString();
    if (ProfilePorts::MuteUsers) {
        // The request carries the wanted state: with muted false it sends true, which mutes.
        const TimelineAnswer answer = co_await ProfilePorts::MuteUsers({id}, !muted);
        const QString className = "OtherUserActionsPanelModule";
        if (answer.Code == "SUCCESS") {
            // Tracked before the flip, while the flag still holds the old state; true here means
            // that an unmute has just succeeded.
            Track(muted ? "opp..user_unmuted" : "opp..user_muted", {{"profile_id", id}});
            muted = !muted;
        } else if (answer.Code == "UNKNOWN_ERROR") {
            PopupManager::Instance()->ShowError(
                {},
                className + " failed to mute user's timeline because of an error: <#818181>" + answer.Message,
                {});
        } else if (answer.Code != "CANCELLED") {
            PopupManager::Instance()->ShowError(
                {},
                QString("%1 failed to mute user's timeline because of an error: [%2]<#818181> - %3")
                    .arg(className, answer.Code, answer.Message),
                {});
        }
    }
    // The flag moved only on success, so after a failure this brings back the look from before the
    // tap. It also ends the waiting look when no mute port is set.
    SetMuteButtonStates(muted);
}

Task<> OtherUserActionsPanelModule::OnBlockToggle() {
    if (!profileViewModel) {
        co_return;
    }
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        if (const auto sheets = BottomSheetFactory::Instance()) {
            // The sheet receives its own copy of the profile, and its callback updates the label
            // here.
            sheets->ShowReportBlockUserBottomSheet(
                std::make_shared<ProfileViewModel>(*profileViewModel),
                OwnedCallback<bool>(this, [this](bool blocked) { SetBlockText(blocked); }));
        }
        co_return;
    }
    const QString id = profileViewModel->Id;
    const bool ignore = !profileViewModel->Ignored;
    // Written before the answer arrives, and reverted below if the request fails.
    profileViewModel->Ignored = ignore;
    bool success = false;
    {
        // The inner block ends the guard's life as soon as the answer is in, before a popup is
        // shown below.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        success = co_await ProfileManager::Instance()->Social().SetIgnored(id, ignore);
    }
    if (!success) {
        // The manager has put the block list back; the page follows it, and says that it failed.
        profileViewModel->Ignored = !ignore;
        // After a failed block, ignore is true, so the copy returns to false and the label reads
        // as the block action again.
        SetBlockText(!ignore);
        // A popup that is already open is not covered by a second one.
        if (!PopupManager::Instance()->PopupsAreNowShown()) {
            PopupManager::Instance()->DisplayServerErrorPopup();
        }
        co_return;
    }
    PopupManager::Instance()->DisplayBlockSuccessPopup(ignore, profileViewModel->Username());
    SetBlockText(ignore);
    Track(ignore ? "other_profile.block" : "other_profile.unblock", {{"profile_id", id}});
}

void OtherUserActionsPanelModule::HandleReport() {
    if (!profileViewModel) {
        return;
    }
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        if (const auto sheets = BottomSheetFactory::Instance()) {
            sheets->ShowReportUserOptions(std::make_shared<ProfileViewModel>(*profileViewModel));
        }
        return;
    }
    PopupManager::Instance()->ReportPopup(profileViewModel->Id);
}

void OtherUserActionsPanelModule::HandleTrade() {
    // The optional is passed on as it is, so a missing profile is left to OpenTradeWith, unlike in
    // the handlers below.
    ProfileActions::OpenTradeWith(profileViewModel);
}

void OtherUserActionsPanelModule::HandleCollection() {
    if (!profileViewModel) {
        return;
    }
    ProfileActions::OpenCollection(*profileViewModel);
    Track("opp.collection");
}

void OtherUserActionsPanelModule::HandleOppCuratedCollectionsClicked() {
    if (!profileViewModel) {
        return;
    }
    ProfileActions::OpenCuratedCollections(*profileViewModel);
}

void OtherUserActionsPanelModule::HandleCardList() {
    // The port is a replaceable function and may be unset; the tap then does nothing.
    if (ProfilePorts::OpenCardList && profileViewModel) {
        ProfilePorts::OpenCardList(*profileViewModel, std::nullopt);
    }
}

} // namespace Vexlin::Profile
