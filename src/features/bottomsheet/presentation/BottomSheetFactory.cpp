/*
 * Builds bottom sheets and opens them through a popup port. The Show methods, apart from the one
 * for profile customization, pair settings from PopupData with blocks of buttons, text, input or a
 * timer from a Get method, and Open hands both to the port. Button callbacks carry the flow on:
 * they open the next sheet, call a service or close the popup. What a sheet gathers, such as
 * ticked reasons or a chosen status, sits behind shared pointers that its callbacks hold, so it
 * outlives the method that built the sheet.
 */
#include "features/bottomsheet/presentation/BottomSheetFactory.h"

#include "core/account/ReportService.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/SceneNames.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/typography/RichText.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPorts.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/badges/ActivityCountSource.h"

namespace Vexlin {
namespace {

using Style = GenericButtonData::ButtonStyle;
using LineStyle = GenericTextData::TextStyle;

std::shared_ptr<ButtonListData> List(bool vertical, QList<GenericButtonData> buttons) {
    auto list = std::make_shared<ButtonListData>();
    list->IsVertical = vertical;
    list->ButtonData = std::move(buttons);
    return list;
}

std::shared_ptr<SimpleTextData> Texts(QList<GenericTextData> lines) {
    auto text = std::make_shared<SimpleTextData>();
    text->TextData = std::move(lines);
    return text;
}

// `term` is a localization key and not the text to show.
GenericButtonData Button(const QString& term, Style style, OwnedCallback<> callback) {
    GenericButtonData button;
    button.ButtonText = I2Loc::Get(term);
    button.Style = style;
    button.Callback = std::move(callback);
    return button;
}

// Strictly On: a feature that is neither On nor Off fails here. The more-options sheet relies on
// that to grey a row it does not leave out.
bool IsOn(const QString& feature) {
    return FeatureStateSettings::GetFeatureState(feature, FeatureState::On) == FeatureState::On;
}

void OpenStandalone(const LayoutTemplateDataPtr& layout) {
    // Without a navigation manager or a layout the tap has no further effect.
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance(); navigation && layout) {
        navigation->NavigateToStandalone(layout);
    }
}

/// Keeps the new status unless the server refuses it.
Task<> SaveStatus(SingletonRef<Profile::ProfileManager> profiles, Profile::ProfileModelPtr current,
                  QString before, QString value) {
    // The arguments are copies held by the coroutine, so they outlast the button callback that
    // starts it without waiting. A missing manager counts as a refusal.
    const bool accepted = profiles && co_await profiles->SetStatusPreference(value);
    // The old status comes back only while the profile still shows the refused one. If "a" was
    // changed to "b" and the user has since picked "c", a refusal of "b" leaves "c" alone.
    if (!accepted && current && current->StatusPreference() == value) {
        current->SetStatusPreference(before);
    }
}

/// Other users' names are shown as they were written.
QString NameOf(const BottomSheetFactory::ProfileData& profile) {
    // The name ends up in rich text, where an unescaped tag would be read as formatting. A missing
    // profile gives an empty name.
    return RichText::Escape(profile ? profile->Username() : QString());
}

} // namespace

Task<> BottomSheetFactory::ShowMoreOptionsBottomSheetAsync() {
    // Made ahead of the blocks, because its cancellation token governs the wait for the activity
    // counts. The sheet opens only after that wait.
    const ScenePopupData data =
        PopupData({"NavMenu/MORE_OPTIONS", MARGIN_SM, true, true, true, true, std::nullopt});
    const BottomSheetBlocks blocks = co_await GetMoreOptionsDataAsync(*data.CancellationToken);
    Open(data, blocks);
}

Task<BottomSheetBlocks> BottomSheetFactory::GetMoreOptionsDataAsync(CancellationToken cancellationToken) {
    // The badges of the inbox and threads rows read these counts.
    if (ActivityCountSource* const counts = ActivityCountSource::Instance()) {
        co_await counts->GetRoosterCount(ActivityType::Mail, false, cancellationToken);
        co_await counts->GetRoosterCount(ActivityType::Threads, false, cancellationToken);
    }
    // Builds a row whose tap first closes this sheet and then runs `open`, without waiting for the
    // closing to finish.
    const auto row = [this](const QString& term, const IconTokenData& icon, const QString& event,
                            const QString& feature, std::function<void()> open) {
        GenericButtonData button = Row(term, icon, forwardIcon, {this, [open = std::move(open)] {
                                                                     ClosePopup();
                                                                     open();
                                                                 }});
        button.AnalyticsEvent = event;
        // An empty feature name means that the row depends on no feature; otherwise the row can be
        // tapped only while its feature is On.
        button.Interactable = feature.isEmpty() || IsOn(feature);
        return button;
    };
    GenericButtonData inbox = row("NavMenu/MY_INBOX", mailIcon, "bottom_sheet.my_inbox.clicked",
                                  FeatureStateSettings::FEATURE_KEY_INBOX,
                                  [] { OpenStandalone(LayoutDefinitions::GetInboxStandalone()); });
    inbox.RoosterTypes = {ActivityType::Mail};
    GenericButtonData threads = row("NavMenu/MY_THREADS", bellIcon, "bottom_sheet.my_threads.clicked",
                                    FeatureStateSettings::FEATURE_KEY_THREADS,
                                    [] { OpenStandalone(LayoutDefinitions::GetThreadsStandalone()); });
    threads.RoosterTypes = {ActivityType::Threads};
    // A guest's own profile is the offer to make the account theirs, as the avatar is in the other editions.
    const auto profile = Profile::ProfileManager::CurrentProfile();
    // A missing profile counts as no guest. The row keeps the answer from when the sheet was
    // built.
    const bool isGuest = profile && profile->IsGuest();
    GenericButtonData ownProfile =
        row("NavMenu/MY_PROFILE", profileIcon, "bottom_sheet.my_profile.clicked", {}, [isGuest] {
            // The guest popup reports whether it took over. If its port is unset or it returns
            // false, the tap goes on to the user's own profile.
            if (isGuest && NavigationPorts::ShowGuestPopup &&
                NavigationPorts::ShowGuestPopup("profile_registration_button_clicked")) {
                return;
            }
            if (PopupPorts::OpenOwnProfile) {
                PopupPorts::OpenOwnProfile();
            }
        });
    // Replaces the value from `row`, which is true for an empty feature name. A guest can tap the
    // row even when no profile port is set; other users need the port.
    ownProfile.Interactable = isGuest || PopupPorts::OpenOwnProfile != nullptr;
    GenericButtonData settings = row("NavMenu/SETTINGS", settingsIcon, "bottom_sheet.settings.clicked",
                                     FeatureStateSettings::FEATURE_KEY_SETTINGS, [] {
                                         OpenStandalone(LayoutDefinitions::GetSettingsStandalone());
                                         AnalyticsManager::TrackEvent("profile.settings");
                                     });
    // A row of a feature that is switched off for good, or of a profile screen that nobody provides, leads
    // nowhere, so it is left out; one that is off for a while stays, greyed.
    QList<GenericButtonData> rows;
    if (ownProfile.Interactable) {
        rows.append(ownProfile);
    }
    const QList<std::pair<GenericButtonData, QString>> flagged{
        {inbox, FeatureStateSettings::FEATURE_KEY_INBOX},
        {threads, FeatureStateSettings::FEATURE_KEY_THREADS},
        {settings, FeatureStateSettings::FEATURE_KEY_SETTINGS}};
    for (const auto& [button, feature] : flagged) {
        // On gives a live row and Off gives none. A state in between passes this test, with
        // Interactable already false from `row`.
        if (FeatureStateSettings::GetFeatureState(feature, FeatureState::On) != FeatureState::Off) {
            rows.append(button);
        }
    }
    co_return BottomSheetBlocks{List(true, rows)};
}

void BottomSheetFactory::ShowReportBlockUserBottomSheet(ProfileData profileData,
                                                        OwnedCallback<bool> onSuccess) {
    Open(PopupData({"NavMenu/MORE_OPTIONS", MARGIN_XS, true, false, false, false, std::nullopt}),
         GetReportUserOptionsData(std::move(profileData), std::move(onSuccess)));
}

BottomSheetBlocks BottomSheetFactory::GetReportUserOptionsData(ProfileData profileData,
                                                               OwnedCallback<bool> onSuccess) {
    // Chooses the label alone, at the time the sheet is built; the tap flips the flag as it then
    // stands. A set flag offers to unblock, a clear one to block.
    const bool blocked = profileData && profileData->Ignored;
    return {
        List(true, {Row("ProfileMenu/REPORT_USER", reportIcon, forwardIcon,
                        {this, [this, profileData] { ShowReportUserOptions(profileData); }}),
                    Row(blocked ? "ReportUser/UNBLOCK_USER" : "ReportUser/BLOCK_USER", blockIcon, forwardIcon,
                        {this, [this, profileData, onSuccess] { ToggleBlock(profileData, onSuccess); }})})};
}

// First step of a report. Its Confirm opens the sheet for notes, and sending those opens the
// closing sheet.
void BottomSheetFactory::ShowReportUserOptions(ProfileData profileData) {
    Open(PopupData({"ProfileMenu/REPORT_USER", MARGIN_SM, true, false, true, false, false}),
         GetReportUserReasonToReportData(std::move(profileData)));
}

BottomSheetBlocks BottomSheetFactory::GetReportUserReasonToReportData(ProfileData profileData) {
    // Shared by the reason rows and the Confirm button. Their callbacks hold the pointer, so the
    // set lives on after this method has returned.
    const auto reasons = std::make_shared<Reasons>();
    const auto reason = [this, reasons](const QString& term, ReportUserReasons value) {
        GenericButtonData button = Row(term, {}, checkmarkIcon, {this, [reasons, value] {
                                                                     // A tap toggles: remove returns false when the
                                                                     // reason was not in the set, and only then is it
                                                                     // inserted. Two taps on the same row leave the set
                                                                     // as it was.
                                                                     if (!reasons->remove(value)) {
                                                                         reasons->insert(value);
                                                                     }
                                                                 }});
        // Row fills LeftIcon even from an empty token, so it has to be reset for a row with no
        // icon on the left.
        button.LeftIcon.reset();
        // The checkmark starts hidden to match the set, which starts empty.
        button.StartRightIconEnabled = false;
        return button;
    };
    const auto choices = List(true, {reason("ReportUser/HATE_SPEECH", ReportUserReasons::speech),
                                     reason("ReportUser/SCAM_TALK", ReportUserReasons::scam),
                                     reason("ReportUser/SPAM", ReportUserReasons::spam),
                                     reason("ReportUser/BULLYING", ReportUserReasons::bully)});
    // Several reasons may be ticked together, which is why the callbacks keep a set; the status
    // sheet keeps one index and uses IsSingleSelect.
    choices->IsMultiSelect = true;
    return {choices, List(false, {Button("Common/Confirm", Style::Primary,
                                         {this, [this, profileData, reasons] {
                                              // Hands over a copy of the set as it is at the tap.
                                              // Confirm does not depend on a choice, so the set
                                              // may be empty.
                                              ShowReportUserAdditionalInfo(profileData, *reasons);
                                          }})})};
}

void BottomSheetFactory::ShowReportUserAdditionalInfo(ProfileData profileData, Reasons reasonsSet) {
    Open(PopupData({"ProfileMenu/REPORT_USER", MARGIN_SM, false, false, true, false, false}),
         GetReportUserTextInputData(std::move(profileData), std::move(reasonsSet)));
}

BottomSheetBlocks BottomSheetFactory::GetReportUserTextInputData(ProfileData profileData,
                                                                 Reasons reasonsSet) {
    // Holds the latest notes: each update from the input replaces the whole text, and `send` reads
    // it at the tap. Without typing it stays empty.
    const auto notes = std::make_shared<QString>();
    auto input = std::make_shared<TextInputData>();
    input->charLimit = ReportNotesLimit;
    input->TextInputUpdated = {this, [notes](const QString& text) { *notes = text; }};
    input->InputFocused = {this, [](bool focused) {
                               // The port is optional, and without it a change of focus goes
                               // unreported.
                               if (PopupPorts::PopupKeyboardSelected) {
                                   PopupPorts::PopupKeyboardSelected(focused);
                               }
                           }};
    QStringList reasonNames;
    for (const ReportUserReasons reason : reasonsSet) {
        reasonNames << EnumName(reason);
    }
    // Sorted so that the report does not depend on the order in which the set is walked: spam and
    // bully give the same list whichever was ticked first.
    reasonNames.sort();
    // Taken out here so that `send` carries the id and not the whole profile; it is empty when
    // there is no profile.
    const QString profileId = profileData ? profileData->Id : QString();
    const auto send = [this, notes, reasonNames, profileId] {
        // Success opens the closing sheet through a callback owned by this factory. The failure
        // callback captures nothing and so needs no owner; it looks up the popup manager when it
        // runs and shows nothing if there is none.
        ReportService::Instance()->ReportRequest(
            profileId, *notes, reasonNames, OwnedCallback<>(this, [this] { ShowReportUserComplete(); }), [] {
                if (const Ref<PopupManager> popups = PopupManager::Instance()) {
                    popups->DisplayServerErrorPopup();
                }
            });
    };
    return {input, List(false, {Button("Common/Cancel", Style::Ghost, {this, [] { ClosePopup(); }}),
                                Button("Common/Confirm", Style::Primary, {this, send})})};
}

void BottomSheetFactory::ShowReportUserComplete() {
    Open(PopupData({"ProfileMenu/REPORT_USER", MARGIN_XS, true, true, false, false, false}),
         GetReportUserCompleteData());
    // Tracked as the closing sheet opens, so a report that failed to send is not counted.
    AnalyticsManager::TrackEvent("opp.report");
}

BottomSheetBlocks BottomSheetFactory::GetReportUserCompleteData() {
    return {Texts({{LineStyle::Body, I2Loc::Get("ReportUser/REPORT_RECEIVED")}})};
}

void BottomSheetFactory::ShowBlockUserComplete(ProfileData profileData) {
    Open(PopupData({"ProfileMenu/REPORT_USER", MARGIN_XS, true, true, false, false, false}),
         GetBlockUserCompleteData(std::move(profileData)));
}

BottomSheetBlocks BottomSheetFactory::GetBlockUserCompleteData(ProfileData profileData) {
    // ToggleBlock has flipped the flag before it opens this sheet, so the flag tells the new
    // state: true reads as now blocked, false as now unblocked.
    const bool blocked = profileData && profileData->Ignored;
    const QString term = blocked ? "ReportUser/IS_NOW_BLOCKED" : "ReportUser/IS_NOW_UNBLOCKED";
    return {Texts({{LineStyle::Body, I2Loc::Get(term, {NameOf(profileData)})}})};
}

void BottomSheetFactory::ShowUnblockUserConfirmation(ProfileData profileData) {
    Open(PopupData({"ReportUser/UNBLOCK_USER", MARGIN_XS, true, true, false, false, false}),
         GetUnblockUserConfirmationData(std::move(profileData)));
}

// Confirm toggles the flag and does not set it to a fixed value, so this sheet is meant for a
// profile whose Ignored is true; with false, Confirm would block the user.
BottomSheetBlocks BottomSheetFactory::GetUnblockUserConfirmationData(ProfileData profileData) {
    return {
        Texts({{LineStyle::Body, I2Loc::Get("ReportUser/UNBLOCK_USER_CONFIRMATION", {NameOf(profileData)})}}),
        List(false, {Button("Common/Cancel", Style::Ghost, {this, [] { ClosePopup(); }}),
                     Button("Common/Confirm", Style::Primary,
                            {this, [this, profileData] { ToggleBlock(profileData, {}); }})})};
}

Task<> BottomSheetFactory::ToggleBlock(ProfileData profileData, OwnedCallback<bool> onSuccess) {
    if (!profileData) {
        co_return;
    }
    // Flipped before the request, and the new value is what gets sent. For a user not yet blocked,
    // false becomes true and SetIgnored is called with true; a refusal flips it back to false.
    profileData->Ignored = !profileData->Ignored;
    bool success = false;
    {
        // The guard lives only in this inner block, so the loading screen is released before the
        // popup closes or the result sheet opens.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        const auto profiles = Profile::ProfileManager::Instance();
        // Without a profile manager `success` stays false, and the change is undone as if it had
        // been refused.
        success = profiles && co_await profiles->Social().SetIgnored(profileData->Id, profileData->Ignored);
    }
    if (!success) {
        // The user is as before, on the server and here.
        profileData->Ignored = !profileData->Ignored;
        co_await ClosePopup();
        co_return;
    }
    // Past this point the server has accepted the change, so the callback, the tracking and the
    // event below report the settled state.
    onSuccess(profileData->Ignored);
    const QString event = profileData->Ignored ? "other_profile.block" : "other_profile.unblock";
    AnalyticsManager::TrackEventMetadata(event, {{"profile_id", profileData->Id}});
    AnalyticsManager::TrackEvent(event);
    Profile::UserBlockedEvent blockedEvent;
    // Carries a copy of the profile with the new flag. The event goes out for unblocking as well,
    // so a listener has to read Ignored to know which of the two happened.
    blockedEvent.profileData = *profileData;
    GlobalEventDispatcher::Dispatcher().Dispatch(blockedEvent);
    ShowBlockUserComplete(profileData);
}

void BottomSheetFactory::ShowCollectionScoreBottomSheet(double collectionScore, int collectibleCount,
                                                        const QString& collectionPercentile) {
    Open(PopupData({"Common/Collection Score", MARGIN_SM, true, true, false, false, false}),
         GetCollectionScoreData(collectionScore, collectibleCount, collectionPercentile));
}

BottomSheetBlocks BottomSheetFactory::GetCollectionScoreData(double collectionScore, int collectibleCount,
                                                             const QString& collectionPercentile) {
    // The lines are rich text, so spacing is markup: the first break ends the line and the second
    // leaves an empty one.
    constexpr auto Break = "<br><br>";
    // A midpoint goes away from zero: at two decimals 0.125 gives 0.13, where rounding to even
    // would give 0.12.
    const QString score =
        UIUtility::FormatRoundedNumber(collectionScore, 2, true, MidpointRounding::AwayFromZero);
    // The percentile is text from the caller and is escaped. Break must stay outside the escape,
    // or its tags would be shown as characters.
    return {Texts({{LineStyle::Body, score + " | " + RichText::Escape(collectionPercentile) + Break},
                   {LineStyle::Title, I2Loc::Get("Common/CARDS_IN_COLLECTION", {collectibleCount}) + Break},
                   {LineStyle::Title, I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_TITLE")},
                   {LineStyle::Body, I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_DESCRIPTION") + Break},
                   {LineStyle::Title, I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_SUBTITLE")},
                   {LineStyle::Body, I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_SUBDESCRIPTION")}})};
}

void BottomSheetFactory::ShowOnlineStatusBottomSheet(OwnedCallback<int> onComplete) {
    Open(PopupData({"Common/STATUS", MARGIN_SM, true, true, true, true, std::nullopt}),
         GetOnlineStatusData(std::move(onComplete)));
}

BottomSheetBlocks BottomSheetFactory::GetOnlineStatusData(OwnedCallback<int> onComplete) {
    const auto profiles = Profile::ProfileManager::Instance();
    // The numbers 0 to 3 given to the rows below are positions in this list. A change to the order
    // of either has to be made in both, or a row would save a status other than the one it names.
    const QStringList order = profiles ? profiles->StatusPreferenceOrder : QStringList();
    const Profile::ProfileModelPtr current = profiles ? profiles->Current() : nullptr;
    // The index is -1 when there is no profile or its status is not in the list; no row has that
    // number, so none starts checked.
    const int currentIndex = current ? static_cast<int>(order.indexOf(current->StatusPreference())) : -1;
    // Written by the rows and read by Save. A tap on a row only records its number here, and
    // nothing is sent before Save.
    const auto selectedIndex = std::make_shared<int>(currentIndex);
    const auto status = [this, currentIndex, selectedIndex](const QString& term, const IconTokenData& icon,
                                                            int index) {
        GenericButtonData button =
            Row(term, icon, checkmarkIcon, {this, [selectedIndex, index] { *selectedIndex = index; }});
        // Shows the checkmark at first on the row of the present status alone.
        button.StartRightIconEnabled = index == currentIndex;
        return button;
    };
    const auto rows = List(true, {status("ProfileMenu/STATUS_ONLINE", onlineStatusIcon, 0),
                                  status("ProfileMenu/STATUS_APPEAR_AWAY", awayStatusIcon, 1),
                                  status("ProfileMenu/STATUS_INVISIBLE", invisibleStatusIcon, 2),
                                  status("ProfileMenu/STATUS_FOLLOWING_ONLY", followingOnlyStatusIcon, 3)});
    rows->IsSingleSelect = true;
    rows->InitialIndex = currentIndex;
    GenericButtonData save = Button("Common/SAVE", Style::Primary,
                                    {this, [=] {
                                         // An index outside the list yields an empty string, so
                                         // with -1 or an empty list Save merely closes the sheet.
                                         const QString value = order.value(*selectedIndex);
                                         // Saving the status that was already set sends no request
                                         // and does not call onComplete. If 1 was current and the
                                         // user taps 2 and then 1 again, nothing is saved.
                                         if (*selectedIndex != currentIndex && !value.isEmpty() && profiles) {
                                             // Shown at once, and put back if the server refuses.
                                             const QString before =
                                                 current ? current->StatusPreference() : QString();
                                             // The old status has been read by now; after this
                                             // line the profile no longer holds it, and SaveStatus
                                             // needs it for a refusal.
                                             if (current) {
                                                 current->SetStatusPreference(value);
                                             }
                                             // Not awaited: the sheet closes while the request
                                             // runs, and SaveStatus puts the old status back by
                                             // itself. For the caller, onComplete therefore means
                                             // that a status was chosen, not that the server took
                                             // it.
                                             SaveStatus(profiles, current, before, value);
                                             onComplete(*selectedIndex);
                                         }
                                         ClosePopup();
                                     }});
    // Greyed at first, because the sheet opens with no change to save.
    save.Interactable = false;
    return {rows, List(false, {save})};
}

void BottomSheetFactory::ShowEarnFreeCoinsBottomSheet(std::optional<TimeSpan> nextClaimableTime) {
    SheetSettings settings{"Game/Earn Free Coins", EarnFreeCoinsMargin, true, true, true, true, std::nullopt};
    Open(PopupData(settings), GetEarnFreeCoinsData(nextClaimableTime));
}

// The result can be empty: that happens when the timer is left out and neither offer is on.
BottomSheetBlocks BottomSheetFactory::GetEarnFreeCoinsData(std::optional<TimeSpan> nextClaimableTime) {
    BottomSheetBlocks blocks;
    // A timer needs a countdown; without one the sheet starts with its buttons.
    if (IsOn(FeatureStateSettings::FEATURE_KEY_COINS_REWARD) && nextClaimableTime) {
        auto timer = std::make_shared<TimerData>();
        timer->TimeToCountdown = nextClaimableTime;
        timer->SuffixText = I2Loc::Get("Game/UNTIL_FREE_COINS");
        blocks.append(timer);
    }
    // Asks for the state of the feature and of ads together, so an offer is listed only when the
    // joint answer is On.
    const auto jointlyOn = [](const QString& feature) {
        return FeatureStateSettings::GetPendingFeaturesState({feature, FeatureStateSettings::FEATURE_KEY_ADS},
                                                             FeatureState::On) == FeatureState::On;
    };
    QList<GenericButtonData> buttons;
    if (jointlyOn(FeatureStateSettings::FEATURE_KEY_PLAY_EARN)) {
        buttons.append(Row("Game/PLAY_TO_EARN", playToEarnIcon, linkIcon,
                           {this, [] {
                                ClosePopup();
                                // The provider is looked up at the tap; without one the sheet just
                                // closes.
                                if (Ads::IAdUnitsProvider* offers =
                                        Ads::AdUnitsProvider::OfferWallProvider()) {
                                    offers->RequestPlacements();
                                    offers->ShowOfferWallPlacement();
                                }
                            }}));
    }
    if (jointlyOn(FeatureStateSettings::FEATURE_KEY_WATCH_TO_EARN)) {
        buttons.append(Row("Game/WATCH_TO_EARN", playIcon, linkIcon,
                           {this, [] {
                                ClosePopup();
                                Ads::IAdUnitsProvider* videos = Ads::AdUnitsProvider::WatchToEarnProvider();
                                if (!videos) {
                                    return;
                                }
                                // Checked at the tap and not while building the sheet, since a
                                // video may have become available or run out while the sheet was
                                // open.
                                if (videos->p_IsRewardedVideoAvailable) {
                                    videos->ShowVideoPlacement(
                                        ToString(Ads::AdUnitsProvider::AdPlacement::DefaultRewardedVideo));
                                } else if (const Ref<PopupManager> popups = PopupManager::Instance()) {
                                    // Qualified because, inside this class, the plain name finds
                                    // the PopupData method and not the struct.
                                    Vexlin::PopupData data;
                                    data.title = I2Loc::Get("Store/NO_VIDEOS_TITLE");
                                    data.message = I2Loc::Get("Store/NO_VIDEOS_MESSAGE");
                                    popups->Instantiate(data);
                                }
                            }}));
    }
    // Without offers there is no button block at all, so the sheet does not get an empty list.
    if (!buttons.isEmpty()) {
        blocks.append(List(true, buttons));
    }
    return blocks;
}

ScenePopupData BottomSheetFactory::PopupData(const SheetSettings& settings) {
    ScenePopupData data;
    // ShowMoreOptionsBottomSheetAsync dereferences this token, so it has to be set for that sheet.
    data.CancellationToken = CancellationSource().Token();
    // This and the next two values are the same for every sheet; those after them come from the
    // settings.
    data.ShowDragBottom = false;
    data.ForceCloseAnimation = true;
    data.OpenTransitionOverrideTime = OPEN_TRANSITION_OVERRIDE_TIME;
    data.TitleText = I2Loc::Get(settings.titleKey);
    data.MinMargin = settings.minMargin;
    data.AllowClose = settings.allowClose;
    data.ShowCloseButton = settings.showClose;
    data.ShowBackButton = settings.showBack;
    data.ClearNavigationStack = settings.clearNavigationStack;
    // No value leaves the default of ScenePopupData in place, while false sets it expressly, so
    // the two are not interchangeable in the settings.
    if (settings.keepActivePopupSettings) {
        data.KeepActivePopupSettings = *settings.keepActivePopupSettings;
    }
    return data;
}

void BottomSheetFactory::ShowProfileCustomizationBottomSheet() {
    // Goes to the port directly and not through Open, because this sheet has a scene and address
    // of its own and takes no blocks.
    if (PopupPorts::ShowScenePopup) {
        PopupPorts::ShowScenePopup(
            PopupData({"NavMenu/PROFILE_CUSTOMIZATION", MARGIN_MD, true, true, false, false, false}),
            SceneNames::ProfileAvatars(), ProfileAvatarsUrl, {});
    }
}

void BottomSheetFactory::Open(const ScenePopupData& data, const BottomSheetBlocks& blocks) {
    if (PopupPorts::ShowScenePopup) {
        // The blocks travel through the port as a boxed value, so the scene that receives them has
        // to unbox the same type, BottomSheetBlocks.
        PopupPorts::ShowScenePopup(data, SceneNames::BottomSheetFactory(), Url, Value::Box(blocks));
    }
}

Task<> BottomSheetFactory::ClosePopup() {
    // Without a port the task is already complete, so a caller can await the result either way.
    return PopupPorts::ClosePopup ? PopupPorts::ClosePopup() : Task<>::Completed();
}

// Leaves Style at its default, unlike Button. The left icon is always set, even from an empty
// token, whereas the right one may be absent.
GenericButtonData BottomSheetFactory::Row(const QString& term, const IconTokenData& leftIcon,
                                          std::optional<IconTokenData> rightIcon, OwnedCallback<> callback) {
    GenericButtonData button;
    button.ButtonText = I2Loc::Get(term);
    button.LeftIcon = leftIcon;
    button.RightIcon = std::move(rightIcon);
    button.Callback = std::move(callback);
    return button;
}

} // namespace Vexlin
