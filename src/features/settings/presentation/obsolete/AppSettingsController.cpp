/*
 * Connects the switches and buttons of a settings screen to stored settings, analytics and
 * app-wide events. The view turns button clicks into its own events and shows or hides rows, while
 * the controller listens to those events and to the rows' taps. A tap on a notification row flips
 * the row, stores the new value, dispatches an event where one is due and reports to analytics.
 * AppSettings holds the state that both the first display and the handlers rely on, except for the
 * e-mail choice, which belongs to the profile. The controller's Awake must find the view before
 * Subscribe can attach anything. The table of keys and the view's list of rows are matched by
 * position, so they must change together.
 */
#include "features/settings/presentation/obsolete/AppSettingsController.h"

#include "core/account/LegacyAccountRecords.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/feedback/SoundManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/AppSettings.h"
#include "core/visuals/AdjustableVisualManager.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/notifications/business/NotificationSwitchEvents.h"
#include "features/privacy/business/PrivacyManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/settings/presentation/SettingsLinks.h"
#include "features/settings/presentation/SettingsPorts.h"
#include "features/settings/presentation/items/AppSettingsAccount.h"
#include "features/settings/presentation/items/AppSettingsButtons.h"
#include "features/settings/presentation/obsolete/ObsoleteWidgets.h"
#include "platform/device/EmailUtility.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Settings {
namespace {

using namespace Notifications;
using Profile::ProfileManager;
using Visual = AdjustableVisuals::KeyType;

/// The setting of each kind of notification, in the order of the view's switches for them.
constexpr const char* SubSwitchKeys[] = {
    AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS,    AppSettings::ALLOW_COIN_NOTIFICATIONS,
    AppSettings::ALLOW_FUSION_NOTIFICATIONS,         AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS,
    AppSettings::ALLOW_WHEEL_NOTIFICATIONS,          AppSettings::ALLOW_TRADE_NOTIFICATIONS,
    AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS, AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS,
    AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS, AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS,
    AppSettings::ALLOW_REPLY_COMMENT_NOTIFICATIONS,  AppSettings::ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS,
    AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS,  AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS};

// Analytics receives the state as the text "True" or "False", not as a boolean.
void Report(const char* name, bool value) {
    AnalyticsManager::TrackSettingsChangedEvent(name, value ? "True" : "False");
}

void Store(const char* key, bool value) {
    AppSettings::SetValueForSetting(key, value);
}

bool Stored(const char* key) {
    return AppSettings::GetValueForSetting<bool>(key);
}

// Announces a change in one direction only: switching on dispatches nothing. Each kind passes its
// own event type as E, and the instantiated function then fits the announce parameter of FlipKind.
template <class E>
void RaiseWhenOff(bool value) {
    if (!value) {
        GlobalEventDispatcher::Dispatcher().Dispatch(E());
    }
}

// Announces a change in both directions. The event is built without arguments, so it says neither
// which kind changed nor to what; a listener has to look that up in the settings. The unnamed
// parameter is there to match the announce signature of FlipKind.
void RaisePushToggled(bool) {
    GlobalEventDispatcher::Dispatcher().Dispatch(PushNotificationToggledEvent());
}

/// Shows a state on a switch the screen sets; its tap stays unheard, as these rows have no toggle of their
/// own to echo it.
void Show(const Ref<AppSettingToggleItem>& row, bool state) {
    // A layout may leave out a row, so a missing one is skipped here and callers can pass their
    // rows unchecked.
    if (row) {
        row->SetToggle(state, false);
    }
}

/// The new state of a tapped switch: the opposite of what it showed, shown at once.
bool Flip(const Ref<AppSettingToggleItem>& row) {
    // A missing row counts as switched off, and a caller that stores the result would store false.
    // Taps cannot lead here without a row, because Subscribe attaches handlers only to rows that
    // exist.
    if (!row) {
        return false;
    }
    // The row itself is the source of the old state, not the stored setting. A row showing on
    // gives false here, is redrawn as off, and false is what the caller stores.
    const bool state = !row->IsOn();
    Show(row, state);
    return state;
}

} // namespace

// Forwards each button's click to the matching event of the view, so that the controller needs to
// know only the events. It also fills in the version callback and sets up the two visual toggles,
// which the view handles without the controller.
void AppSettingsView::Awake() {
    const std::pair<Ref<Button>, Event<>*> buttons[] = {
        {supportButton, &SupportButtonClicked},
        {blockedUsersButton, &BlockedUsersButtonClicked},
        {fAQsButton, &FAQsButtonClicked},
        {communityPolicyButton, &CommunityPolicyButtonClicked},
        {termsOfServiceButton, &TermsOfServiceButtonClicked},
        {privacyPolicyButton, &PrivacyPolicyButtonClicked},
        {redemptionsButton, &RedemptionsButtonClicked},
        {dontSellMyInfoButton, &DontSellMyInfoButtonClicked},
        {privacyPreferencesButton, &PrivacyPreferencesButtonClicked},
        {changeEmailButton, &ChangeEmailButtonClicked},
        {languageButton, &LanguageButtonClicked},
        {norkaAppsButton, &NorkaAppsButtonClicked},
    };
    for (const auto& [button, event] : buttons) {
        if (button) {
            // The lambda copies the pointer, not the pair. The pointer leads to an event that is a
            // member of the view, so it stays valid after the local array is gone.
            button->Clicked.Add(this, [event] { event->Raise(); });
        }
    }
    // The flag that comes with the text is ignored here. The controller's Start tests this
    // callback before it calls it, so the version line is written only once this assignment has
    // been made.
    SetVersion = {this, [this](const QString& text, bool) { versionText->SetText(text); }};
    const auto visuals = AdjustableVisualManager::Instance();
    // The starting state is set without notifying, so that opening the screen does not write the
    // value back through the handler. Without a visuals manager the toggle shows off. Both toggles
    // are used with no null test, so the layout has to supply them.
    ambientVisualsToggle->SetIsOnWithoutNotify(visuals && visuals->GetValue(Visual::Ambient));
    ambientVisualsToggle->ValueChanged.Add(this, &AppSettingsView::OnAmbientVisualsToggle);
    redemptionFxToggle->SetIsOnWithoutNotify(visuals && visuals->GetValue(Visual::CollectibleRedemptionFX));
    redemptionFxToggle->ValueChanged.Add(this, &AppSettingsView::OnRedemptionFxToggle);
}

// The value goes straight to the visuals manager and not through AppSettings; without a manager
// the change is dropped.
void AppSettingsView::OnAmbientVisualsToggle(bool value) {
    if (const auto visuals = AdjustableVisualManager::Instance()) {
        visuals->SetValue(Visual::Ambient, value);
    }
}

void AppSettingsView::OnRedemptionFxToggle(bool value) {
    if (const auto visuals = AdjustableVisualManager::Instance()) {
        visuals->SetValue(Visual::CollectibleRedemptionFX, value);
    }
}

// The position of a row here selects its key in SubSwitchKeys: index 0 is the mystery box row and
// its key, index 13 the liked post row and its key. A new kind needs an entry at the same position
// in both lists, or rows would show and store another kind's setting.
QList<Ref<AppSettingToggleItem>> AppSettingsView::SubSwitches() const {
    return {mysteryBoxNotificationsToggle,
            coinNotifciationsToggle,
            fusionNotificationsToggle,
            shortFusionNotificationsToggle,
            wheelNotificationsToggle,
            tradeNotificationsToggle,
            tradeAcceptedNotificationToggle,
            tradeDeclinedNotificationsToggle,
            tradeIncomingNotificationsToggle,
            newFollowerNotificationsToggle,
            replyCommentNotificationsToggle,
            claimableAwardNotificationsToggle,
            mailReceivedToggle,
            timelinePostLikedToggle};
}

// Hiding affects only the row's object. The state on the switch and the stored setting stay as
// they are.
void AppSettingsView::ShowRow(const Ref<AppSettingToggleItem>& row, bool shown) {
    if (row) {
        row->Object()->SetActive(shown);
    }
}

// Showing brings back the dependent fusion and trade rows too, whatever their parent switches say.
// A caller that restores stored settings must therefore hide those rows again afterwards, as the
// controller's Awake does.
void AppSettingsView::ToggleNotificationsSubSliders(bool shouldShow) {
    for (const Ref<AppSettingToggleItem>& row : SubSwitches()) {
        ShowRow(row, shouldShow);
    }
}

// Short fusion is the one row that depends on the fusion switch.
void AppSettingsView::ToggleFusionNotificationSubSliders(bool shouldShow) {
    ShowRow(shortFusionNotificationsToggle, shouldShow);
}

// The trade switch has three dependent rows: accepted, incoming and declined. The trade row itself
// is left visible so that the user can switch it on again.
void AppSettingsView::ToggleTradeNotificationSubSliders(bool shouldShow) {
    for (const Ref<AppSettingToggleItem>& row :
         {Ref<AppSettingToggleItem>(tradeAcceptedNotificationToggle),
          Ref<AppSettingToggleItem>(tradeIncomingNotificationsToggle),
          Ref<AppSettingToggleItem>(tradeDeclinedNotificationsToggle)}) {
        ShowRow(row, shouldShow);
    }
}

void AppSettingsView::ToggleReceiveEmail(bool shouldShow) {
    // A row that is already inactive is left alone, so passing true cannot reveal a row that was
    // hidden before.
    if (receiveEmailsToggle->Object()->IsActive()) {
        receiveEmailsToggle->Object()->SetActive(shouldShow);
    }
}

// Finds the view and brings its rows into line with the stored settings, before the user can
// change any of them. Without a view it stops here, and the other lifecycle methods also do
// nothing.
void AppSettingsController::Awake() {
    if (!appSettingsView) {
        // Inactive children are included, so a view that is still hidden at this moment is found
        // as well.
        appSettingsView = GetComponentInChildren<AppSettingsView>(Inactive::Include);
    }
    AppSettingsView* const view = appSettingsView.Get();
    if (!view) {
        return;
    }
    Show(view->soundEffectsToggle, Stored(AppSettings::SOUND_EFFECT_ENABLED));
    Show(view->vibrationToggle, Stored(AppSettings::VIBRATION_EFFECT_ENABLED));
    Show(view->progresssSummaryToggle, Stored(AppSettings::PROGRESS_SUMMARY_ENABLED));
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    // The e-mail switch shows the profile's choice rather than a stored setting. No profile, or a
    // profile that has made no choice, shows as off.
    Show(view->receiveEmailsToggle, profile && profile->EmailOptIn().value_or(false));
    // Without a master row this whole block is skipped, so the rows of the separate kinds are
    // neither set nor hidden.
    if (view->notificationsToggle) {
        const bool master = Stored(AppSettings::ALLOW_NOTIFICATIONS);
        Show(view->notificationsToggle, master);
        view->ToggleNotificationsSubSliders(master);
        // With the master off the rows are hidden, so their states are not filled in. Switching
        // the master on later sets every one of them in HandleNotificationsButtonClicked.
        if (master) {
            const QList<Ref<AppSettingToggleItem>> rows = view->SubSwitches();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                Show(rows[i], Stored(SubSwitchKeys[i]));
            }
        }
        // This has to follow ToggleNotificationsSubSliders, which has just shown all the rows.
        // With the master and fusion on but trade off, fourteen rows are shown and then three
        // hidden, which leaves eleven.
        if (!Stored(AppSettings::ALLOW_FUSION_NOTIFICATIONS)) {
            view->ToggleFusionNotificationSubSliders(false);
        }
        if (!Stored(AppSettings::ALLOW_TRADE_NOTIFICATIONS)) {
            view->ToggleTradeNotificationSubSliders(false);
        }
    }
    RequestAuthorization(false);
    if (view->changeEmailOption) {
        view->changeEmailOption->SetActive(false);
    }
    // Only a verified profile that is not a guest keeps the e-mail row; with no profile the row is
    // hidden.
    view->ToggleReceiveEmail(profile && !profile->IsGuest() && profile->Verified());
}

// Writes the version line through the view's callback, and skips it if there is no view or the
// callback has not been set.
void AppSettingsController::Start() {
    if (appSettingsView && appSettingsView->SetVersion) {
        appSettingsView->SetVersion(
            I2Loc::Get("Settings/VERSION_WITH_PARAMS", {QString(GameConfig::ApplicationVersion)}), true);
    }
}

// Attaches or detaches all the handlers from a single pair of tables, so that enabling and
// disabling cannot drift apart. A new row or button needs its line in one of them, or its taps go
// unheard.
void AppSettingsController::Subscribe(bool subscribe) {
    AppSettingsView* const view = appSettingsView.Get();
    if (!view) {
        return;
    }
    using Handler = void (AppSettingsController::*)();
    const std::pair<Ref<AppSettingToggleItem>, Handler> switches[] = {
        {view->soundEffectsToggle, &AppSettingsController::HandleSoundEffectsToggleButtonButtonClicked},
        {view->vibrationToggle, &AppSettingsController::HandleVibrationButtonClicked},
        {view->receiveEmailsToggle, &AppSettingsController::HandleReceiveEmailsButtonClicked},
        {view->progresssSummaryToggle, &AppSettingsController::HandleProgressSummaryButtonClicked},
        {view->notificationsToggle, &AppSettingsController::HandleNotificationsButtonClicked},
        {view->mysteryBoxNotificationsToggle,
         &AppSettingsController::HandleMysteryBoxNotificationsButtonClicked},
        {view->coinNotifciationsToggle, &AppSettingsController::HandleCoinNotificationsButtonClicked},
        {view->fusionNotificationsToggle, &AppSettingsController::HandleFusionNotificationsButtonClicked},
        {view->shortFusionNotificationsToggle,
         &AppSettingsController::HandleShortFusionNotificationsButtonClicked},
        {view->wheelNotificationsToggle, &AppSettingsController::HandleWheelNotificationsButtonClicked},
        {view->tradeNotificationsToggle, &AppSettingsController::HandleTradeNotificationsButtonClicked},
        {view->tradeAcceptedNotificationToggle,
         &AppSettingsController::HandleTradeAcceptedNotificationsButtonClicked},
        {view->tradeDeclinedNotificationsToggle,
         &AppSettingsController::HandleTradeDeclinedNotificationsButtonClicked},
        {view->tradeIncomingNotificationsToggle,
         &AppSettingsController::HandleTradeIncomingNotificationsButtonClicked},
        {view->newFollowerNotificationsToggle,
         &AppSettingsController::HandleNewFollowerNotificationsButtonClicked},
        {view->replyCommentNotificationsToggle,
         &AppSettingsController::HandleReplyCommentNotificationsButtonClicked},
        {view->claimableAwardNotificationsToggle,
         &AppSettingsController::HandleClaimableAwardNotificationsButtonClicked},
        {view->mailReceivedToggle, &AppSettingsController::HandleMailReceivedNotificationsButtonClicked},
        {view->timelinePostLikedToggle, &AppSettingsController::HandleTimelinePostNotificationsButtonClicked},
    };
    for (const auto& [row, handler] : switches) {
        if (row) {
            // The handler is removed even when subscribing, so that enabling twice in a row does
            // not leave it attached twice and flip the switch back on the same tap.
            row->ToggleButtonClicked.Remove(this, handler);
            if (subscribe) {
                row->ToggleButtonClicked.Add(this, handler);
            }
        }
    }
    const std::pair<Event<>*, Handler> buttons[] = {
        {&view->SupportButtonClicked, &AppSettingsController::HandleSupportButtonClicked},
        {&view->BlockedUsersButtonClicked, &AppSettingsController::HandleBlockedUsersButtonClicked},
        {&view->FAQsButtonClicked, &AppSettingsController::HandleFAQsButtonClicked},
        {&view->CommunityPolicyButtonClicked, &AppSettingsController::HandleCommunityPolicyButtonClicked},
        {&view->TermsOfServiceButtonClicked, &AppSettingsController::HandleTermsOfServiceButtonClicked},
        {&view->PrivacyPolicyButtonClicked, &AppSettingsController::HandlePrivacyPolicyButtonClicked},
        {&view->RedemptionsButtonClicked, &AppSettingsController::HandleRedemptionsButtonClicked},
        {&view->DontSellMyInfoButtonClicked, &AppSettingsController::HandleDontSellMyInfoButtonClicked},
        {&view->PrivacyPreferencesButtonClicked,
         &AppSettingsController::HandlePrivacyPreferencesButtonClicked},
        {&view->LanguageButtonClicked, &AppSettingsController::HandleLanguageButtonClicked},
        {&view->NorkaAppsButtonClicked, &AppSettingsController::HandleNorkaAppsButtonClicked},
    };
    for (const auto& [event, handler] : buttons) {
        // No null test is needed, as these events are members of the view and exist even where the
        // layout has no such button.
        event->Remove(this, handler);
        if (subscribe) {
            event->Add(this, handler);
        }
    }
    // This handler returns a Task, so its type does not fit the Handler pointer of the table and
    // it is attached separately, in the same remove-then-add order.
    view->ChangeEmailButtonClicked.Remove(this, &AppSettingsController::HandleChangeEmailButtonClicked);
    if (subscribe) {
        view->ChangeEmailButtonClicked.Add(this, &AppSettingsController::HandleChangeEmailButtonClicked);
    }
}

// Waits for one frame and ignores its argument. The callers here drop the returned routine, so
// their next steps do not wait for it.
Routine AppSettingsController::RequestAuthorization(bool) {
    co_await NextFrame();
}

void AppSettingsController::HandleSoundEffectsToggleButtonButtonClicked() {
    const bool state = Flip(appSettingsView->soundEffectsToggle);
    Store(AppSettings::SOUND_EFFECT_ENABLED, state);
    // The sound manager is given the value read back from the settings, so the setting must be
    // stored first.
    SoundManager::SetSoundOn(Stored(AppSettings::SOUND_EFFECT_ENABLED));
    Report("sound_effects", state);
}

void AppSettingsController::HandleVibrationButtonClicked() {
    const bool state = Flip(appSettingsView->vibrationToggle);
    VibrationValueChanged(state);
    Report("vibration", state);
}

// Stores the setting and nothing else; flipping the row and reporting are left to the tap handler.
void AppSettingsController::VibrationValueChanged(bool value) {
    Store(AppSettings::VIBRATION_EFFECT_ENABLED, value);
}

void AppSettingsController::HandleProgressSummaryButtonClicked() {
    const bool state = Flip(appSettingsView->progresssSummaryToggle);
    Store(AppSettings::PROGRESS_SUMMARY_ENABLED, state);
    Report("set_progress_summary", state);
}

void AppSettingsController::HandleReceiveEmailsButtonClicked() {
    const bool state = Flip(appSettingsView->receiveEmailsToggle);
    // The task is not awaited, so the report goes out without waiting for the server's answer and
    // records what the user chose, not what was accepted.
    PostEmailOptInChoice(state);
    Report("receive_emails", state);
}

// Sends the choice to the profile service and, if it is accepted, refreshes the profile, since
// Awake takes the state of the switch from there. The loading guard lives as long as the
// coroutine, so the loading screen covers both requests.
Task<> AppSettingsController::PostEmailOptInChoice(bool isEmailOptedIn) {
    // A refused choice has its popup from the service, and the switch stays as the user set it.
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto service = Profile::ProfileService::Instance();
    if (service && co_await service->PostEmailOptInChoiceAsync(isEmailOptedIn)) {
        if (const auto profiles = ProfileManager::Instance()) {
            co_await profiles->RefreshCurrentProfile(true, false, false);
        }
    }
}

// The master switch overwrites the settings of all fourteen kinds. Earlier choices are not
// remembered: a user who had only coins on and switches the master off and on again ends up with
// thirteen kinds on and short fusion off.
void AppSettingsController::HandleNotificationsButtonClicked() {
    AppSettingsView* const view = appSettingsView.Get();
    const bool state = Flip(view->notificationsToggle);
    Store(AppSettings::ALLOW_NOTIFICATIONS, state);
    // The master setting is both stored as a value and passed to SetEnabledForSetting; the
    // separate kinds are only stored.
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_NOTIFICATIONS, state);
    RequestAuthorization(false);
    // Showing every row is right here without a second look at fusion and trade, because the loop
    // below switches both of them on.
    view->ToggleNotificationsSubSliders(state);
    const QList<Ref<AppSettingToggleItem>> rows = view->SubSwitches();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The index runs over the rows, so the table of keys must have at least as many entries,
        // in the same order.
        const char* const key = SubSwitchKeys[i];
        if (state) {
            // Short crafts keep their default of off, as a new install has it, and show so.
            const bool on = std::string_view(key) != AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS;
            Show(rows[i], on);
            Store(key, on);
        } else {
            // Only the setting is cleared. The rows were hidden above, and switching the master on
            // redraws them.
            Store(key, false);
        }
    }
    // Despite its name, the event is dispatched in both directions and carries the new state. It
    // comes after the loop, so a listener that reads the settings finds all the kinds already
    // updated.
    GlobalEventDispatcher::Dispatcher().Dispatch(NotificationsDisabledEvent(state));
    Report("notifications", state);
}

// The common path for kinds that have no dependent rows. If the coin row is on, a tap stores false
// and dispatches the coin event; the next tap stores true and dispatches nothing, because
// RaiseWhenOff stays silent. Both taps are reported under the given name.
void AppSettingsController::FlipKind(const Ref<AppSettingToggleItem>& row, const char* key, const char* name,
                                     void (*announce)(bool)) {
    const bool state = Flip(row);
    Store(key, state);
    // The setting is stored before the announcement, so that a listener that reads it gets the new
    // value.
    announce(state);
    RequestAuthorization(false);
    Report(name, state);
}

void AppSettingsController::HandleMysteryBoxNotificationsButtonClicked() {
    FlipKind(appSettingsView->mysteryBoxNotificationsToggle, AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS,
             "mystery_box_notifications", &RaiseWhenOff<MysteryBoxNotificationsDisabledEvent>);
}

void AppSettingsController::HandleCoinNotificationsButtonClicked() {
    FlipKind(appSettingsView->coinNotifciationsToggle, AppSettings::ALLOW_COIN_NOTIFICATIONS,
             "daily_free_coin_notifications", &RaiseWhenOff<CoinNotificationsDisabledEvent>);
}

void AppSettingsController::HandleWheelNotificationsButtonClicked() {
    FlipKind(appSettingsView->wheelNotificationsToggle, AppSettings::ALLOW_WHEEL_NOTIFICATIONS,
             "wheel_notifications", &RaiseWhenOff<WheelNotificationsDisabledEvent>);
}

void AppSettingsController::HandleShortFusionNotificationsButtonClicked() {
    FlipKind(appSettingsView->shortFusionNotificationsToggle, AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS,
             "short_fusion_notifications", &RaiseWhenOff<ShortFusionNotificationsDisabledEvent>);
}

// Does not use FlipKind because the short fusion setting depends on this one. Switching off also
// clears short fusion; switching on only brings its row back. After off and on again, the short
// row is therefore visible but off until the user taps it.
void AppSettingsController::HandleFusionNotificationsButtonClicked() {
    AppSettingsView* const view = appSettingsView.Get();
    const bool state = Flip(view->fusionNotificationsToggle);
    Store(AppSettings::ALLOW_FUSION_NOTIFICATIONS, state);
    if (!state) {
        // The branch has already settled that the state is off, so the constant false makes the
        // event go out. Short fusion gets no event of its own here, although its setting changes
        // too.
        RaiseWhenOff<FusionNotificationsDisabledEvent>(false);
        Store(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS, false);
        Show(view->shortFusionNotificationsToggle, false);
    }
    view->ToggleFusionNotificationSubSliders(state);
    RequestAuthorization(false);
    Report("fusion_notifications", state);
}

// Sets four settings with one tap, the trade switch and its three dependent kinds, in both
// directions. Choices made earlier for the separate kinds are overwritten: with only declined
// trades on, switching trade off and on again leaves all three on.
void AppSettingsController::HandleTradeNotificationsButtonClicked() {
    AppSettingsView* const view = appSettingsView.Get();
    const bool state = Flip(view->tradeNotificationsToggle);
    // This screen sets the three kinds of trade along with their switch.
    for (const char* key :
         {AppSettings::ALLOW_TRADE_NOTIFICATIONS, AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS,
          AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS, AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS}) {
        Store(key, state);
    }
    Show(view->tradeAcceptedNotificationToggle, state);
    Show(view->tradeDeclinedNotificationsToggle, state);
    Show(view->tradeIncomingNotificationsToggle, state);
    view->ToggleTradeNotificationSubSliders(state);
    // A single event covers all four changes, and it follows the storing so that a listener reads
    // the finished state.
    RaisePushToggled(state);
    RequestAuthorization(false);
    Report("trade_notifications", state);
}

void AppSettingsController::HandleTradeAcceptedNotificationsButtonClicked() {
    FlipKind(appSettingsView->tradeAcceptedNotificationToggle,
             AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS, "trade_accept_notifications",
             &RaisePushToggled);
}

void AppSettingsController::HandleTradeDeclinedNotificationsButtonClicked() {
    FlipKind(appSettingsView->tradeDeclinedNotificationsToggle,
             AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS, "trade_declined_notifications",
             &RaisePushToggled);
}

void AppSettingsController::HandleTradeIncomingNotificationsButtonClicked() {
    FlipKind(appSettingsView->tradeIncomingNotificationsToggle,
             AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS, "trade_incoming_notifications",
             &RaisePushToggled);
}

void AppSettingsController::HandleNewFollowerNotificationsButtonClicked() {
    FlipKind(appSettingsView->newFollowerNotificationsToggle, AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS,
             "new_follower_notifications", &RaisePushToggled);
}

void AppSettingsController::HandleReplyCommentNotificationsButtonClicked() {
    FlipKind(appSettingsView->replyCommentNotificationsToggle, AppSettings::ALLOW_REPLY_COMMENT_NOTIFICATIONS,
             "reply_comment_notifications", &RaisePushToggled);
}

void AppSettingsController::HandleClaimableAwardNotificationsButtonClicked() {
    FlipKind(appSettingsView->claimableAwardNotificationsToggle,
             AppSettings::ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS, "claimable_award_notifications",
             &RaisePushToggled);
}

void AppSettingsController::HandleMailReceivedNotificationsButtonClicked() {
    FlipKind(appSettingsView->mailReceivedToggle, AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS,
             "new_mail_notifications", &RaisePushToggled);
}

void AppSettingsController::HandleTimelinePostNotificationsButtonClicked() {
    FlipKind(appSettingsView->timelinePostLikedToggle, AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS,
             "timeline_post_like_notifications", &RaisePushToggled);
}

// Also serves as the support choice in the popup of HandleDontSellMyInfoButtonClicked, so a change
// here affects both.
void AppSettingsController::HandleSupportButtonClicked() {
    if (const auto settings = AppSettings::Instance()) {
        settings->ShowHelpShiftConversation();
    }
}

void AppSettingsController::HandleBlockedUsersButtonClicked() {
    // The port is a replaceable function that may be unset; calling it then would fail, so the tap
    // does nothing instead.
    if (SettingsPorts::OpenBlockedUsers) {
        SettingsPorts::OpenBlockedUsers();
    }
}

void AppSettingsController::HandleFAQsButtonClicked() {
    AnalyticsManager::TrackEvent("help.howto");
    // The argument is the key of a localised text, not an address. The policy pages below pass a
    // configuration key through ConfiguredPage instead, so the two kinds of key are not
    // interchangeable.
    SettingsLinks::OpenLocalisedPage("Game/FAQ_URL");
}

void AppSettingsController::HandleCommunityPolicyButtonClicked() {
    SettingsLinks::OpenConfiguredPage(SettingsLinks::ConfiguredPage("GuidelinesURL"));
}

void AppSettingsController::HandleTermsOfServiceButtonClicked() {
    SettingsLinks::OpenConfiguredPage(SettingsLinks::ConfiguredPage("TermsOfServiceURL"));
}

void AppSettingsController::HandlePrivacyPolicyButtonClicked() {
    SettingsLinks::OpenConfiguredPage(SettingsLinks::ConfiguredPage("PrivacyPolicyURL"));
}

void AppSettingsController::HandleRedemptionsButtonClicked() {
    SettingsLinks::OpenLocalisedPage("Common/PROMO_CODE_REDEMPTION_LINK");
}

void AppSettingsController::HandleNorkaAppsButtonClicked() {
    const QString address = SettingsLinks::ConfiguredPage(AppSettingsNorkaApps::NORKAAPPS_URL);
    AnalyticsManager::TrackSettingsChangedEvent(AppSettingsNorkaApps::NORKAAPPS_SETTING_NAME, "Clicked");
    // Unlike the policy pages, this call passes a second argument of true to OpenConfiguredPage.
    SettingsLinks::OpenConfiguredPage(address, true);
}

void AppSettingsController::HandlePrivacyPreferencesButtonClicked() {
    if (const auto privacy = Privacy::PrivacyManager::Instance()) {
        privacy->ForceShowPrivacyPopup(true);
    }
}

// Offers two ways on and does neither until the user chooses: the first callback prepares an
// e-mail, the second opens the support conversation. The labels are passed in the same order,
// Continue and then Support, so callbacks and labels must be swapped together.
void AppSettingsController::HandleDontSellMyInfoButtonClicked() {
    const auto popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    popups->ShowConfigurablePopup(PopupWindowData::GetCancelAccept(
        I2Loc::Get("Common/NOTICE"), I2Loc::Get("Settings/DO_NOT_SELL_MY_INFO_DESC"),
        PopupCallback(this,
                      [] {
                          EmailUtility::SendEmail(I2Loc::Get("Profiles/PRIVACY_POLICY_EMAIL"),
                                                  AppSettingsDontSellMyInfo::Subject,
                                                  AppSettingsDontSellMyInfo::MailBody());
                      }),
        PopupCallback(this, [this] { HandleSupportButtonClicked(); }), I2Loc::Get("Common/Continue"),
        I2Loc::Get("Common/Support")));
}

Task<> AppSettingsController::HandleChangeEmailButtonClicked() {
    // The flow is the row's of the current screen, whose item the change-of-address row carries.
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await changeEmail->TryHandleButtonPressAsync();
    // Hidden explicitly once the flow has ended, rather than when the guard goes out of scope at
    // the end of the coroutine.
    loading.Hide();
    // The profile is fetched after the wait, because the flow may have changed it. The view is
    // tested again for the same reason: time has passed since the tap.
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    if (profile && profile->RegisteredAndVerified() && appSettingsView &&
        appSettingsView->changeEmailOption) {
        appSettingsView->changeEmailOption->SetActive(false);
    }
}

void AppSettingsController::HandleLanguageButtonClicked() {
    // The choice is a member of the controller, so it outlives this call and can be reached
    // through Languages().
    languages.OpenPopup(this);
}

// The setting must be stored before the request, because the request takes its values from the
// settings and not from this argument.
void AppSettingsController::ReceiveEmailsValueChanged(bool value) {
    Store(AppSettings::RECEIVE_EMAILS_ENABLED, value);
    MakeRequestToUpdateSettingsEndpoint();
}

void AppSettingsController::SoundEffectsValueChanged(bool value) {
    Store(AppSettings::SOUND_EFFECT_ENABLED, value);
    MakeRequestToUpdateSettingsEndpoint();
}

// Sends both the e-mail and the sound setting, whichever of them changed, as currently stored. The
// stored values are kept when the request fails; the failure is only logged.
Task<> AppSettingsController::MakeRequestToUpdateSettingsEndpoint() {
    const UpdateSettingsData::RequestData body(Stored(AppSettings::RECEIVE_EMAILS_ENABLED),
                                               Stored(AppSettings::SOUND_EFFECT_ENABLED));
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<>>("profile/update", body, Server::Legacy)
            .SendAsync();
    // Info is tested before its response code is read. Only 200 counts as success, so another
    // success code such as 204 is logged as a failure too.
    if (!answer || !answer.Info || answer.Info->ResponseCode() != 200) {
        VELog::Log("Unable to Update Settings", "all");
    }
}

} // namespace Vexlin::Settings
