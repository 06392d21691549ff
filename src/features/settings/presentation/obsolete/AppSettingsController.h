#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/settings/presentation/items/AppSettingsDevice.h"

#include <functional>

namespace Vexlin {
class Button;
class TextItem;
class Toggle;
} // namespace Vexlin

namespace Vexlin::Settings {

class AppSettingToggleItem;
class AppSettingsChangeEmail;

/// The older settings screen's controls: a switch for each setting and a button for each action. Its
/// controller does the work; the switches only report taps.
class AppSettingsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> SupportButtonClicked;
    Event<> BlockedUsersButtonClicked;
    Event<> FAQsButtonClicked;
    Event<> CommunityPolicyButtonClicked;
    Event<> TermsOfServiceButtonClicked;
    Event<> PrivacyPolicyButtonClicked;
    Event<> RedemptionsButtonClicked;
    Event<> DontSellMyInfoButtonClicked;
    Event<> PrivacyPreferencesButtonClicked;
    Event<> ChangeEmailButtonClicked;
    Event<> LanguageButtonClicked;
    Event<> NorkaAppsButtonClicked;

    /// Sets the version line.
    OwnedCallback<const QString&, bool> SetVersion;

    /// The rows of the fourteen kinds of notification.
    void ToggleNotificationsSubSliders(bool shouldShow);
    void ToggleFusionNotificationSubSliders(bool shouldShow);
    void ToggleTradeNotificationSubSliders(bool shouldShow);
    /// Hides the e-mails row, or shows it again only if it was shown.
    void ToggleReceiveEmail(bool shouldShow);

    void OnAmbientVisualsToggle(bool value);
    void OnRedemptionFxToggle(bool value);

    /// The fourteen kinds, in the order in which the master switch walks them.
    QList<Ref<AppSettingToggleItem>> SubSwitches() const;

    // The rows and buttons. Their names start in lower case, as QML names them.
    AUTHORED_REF(AppSettingToggleItem, soundEffectsToggle);
    AUTHORED_REF(AppSettingToggleItem, vibrationToggle);
    AUTHORED_REQUIRED(AppSettingToggleItem, receiveEmailsToggle);
    AUTHORED_REF(AppSettingToggleItem, notificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, mysteryBoxNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, coinNotifciationsToggle);
    AUTHORED_REF(AppSettingToggleItem, fusionNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, shortFusionNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, wheelNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, tradeNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, tradeAcceptedNotificationToggle);
    AUTHORED_REF(AppSettingToggleItem, tradeDeclinedNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, tradeIncomingNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, newFollowerNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, replyCommentNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, claimableAwardNotificationsToggle);
    AUTHORED_REF(AppSettingToggleItem, progresssSummaryToggle);
    AUTHORED_REF(AppSettingToggleItem, mailReceivedToggle);
    AUTHORED_REF(AppSettingToggleItem, timelinePostLikedToggle);
    AUTHORED_REF(Button, supportButton);
    AUTHORED_REF(Button, blockedUsersButton);
    AUTHORED_REF(Button, fAQsButton);
    AUTHORED_REF(Button, communityPolicyButton);
    AUTHORED_REF(Button, termsOfServiceButton);
    AUTHORED_REF(Button, privacyPolicyButton);
    AUTHORED_REF(Button, changeEmailButton);
    AUTHORED_REF(Button, dontSellMyInfoButton);
    AUTHORED_REF(Button, redemptionsButton);
    AUTHORED_REF(Button, languageButton);
    AUTHORED_REF(Button, privacyPreferencesButton);
    AUTHORED_REF(Button, norkaAppsButton);
    AUTHORED_REF(SceneObject, changeEmailOption);
    AUTHORED_REQUIRED(TextItem, versionText);
    AUTHORED_REQUIRED(Toggle, ambientVisualsToggle);
    AUTHORED_REQUIRED(Toggle, redemptionFxToggle);

protected:
    void Awake() override;

private:
    static void ShowRow(const Ref<AppSettingToggleItem>& row, bool shown);
};

/// Runs the older settings screen: shows the stored settings on its switches, stores what the user switches,
/// raises the same events as the current screen, and carries out its buttons.
class AppSettingsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void HandleSoundEffectsToggleButtonButtonClicked();
    void HandleVibrationButtonClicked();
    void HandleReceiveEmailsButtonClicked();
    void HandleProgressSummaryButtonClicked();
    void HandleNotificationsButtonClicked();
    void HandleMysteryBoxNotificationsButtonClicked();
    void HandleCoinNotificationsButtonClicked();
    void HandleFusionNotificationsButtonClicked();
    void HandleShortFusionNotificationsButtonClicked();
    void HandleWheelNotificationsButtonClicked();
    void HandleTradeNotificationsButtonClicked();
    void HandleTradeAcceptedNotificationsButtonClicked();
    void HandleTradeDeclinedNotificationsButtonClicked();
    void HandleTradeIncomingNotificationsButtonClicked();
    void HandleNewFollowerNotificationsButtonClicked();
    void HandleReplyCommentNotificationsButtonClicked();
    void HandleClaimableAwardNotificationsButtonClicked();
    void HandleMailReceivedNotificationsButtonClicked();
    void HandleTimelinePostNotificationsButtonClicked();

    void HandleSupportButtonClicked();
    void HandleBlockedUsersButtonClicked();
    void HandleFAQsButtonClicked();
    void HandleCommunityPolicyButtonClicked();
    void HandleTermsOfServiceButtonClicked();
    void HandlePrivacyPolicyButtonClicked();
    void HandleRedemptionsButtonClicked();
    void HandleDontSellMyInfoButtonClicked();
    void HandlePrivacyPreferencesButtonClicked();
    Task<> HandleChangeEmailButtonClicked();
    void HandleLanguageButtonClicked();
    void HandleNorkaAppsButtonClicked();

    Task<> PostEmailOptInChoice(bool isEmailOptedIn);
    void VibrationValueChanged(bool value);
    void ReceiveEmailsValueChanged(bool value);
    void SoundEffectsValueChanged(bool value);
    Task<> MakeRequestToUpdateSettingsEndpoint();
    /// Asks the system for the permission to notify; the desktop needs none.
    Routine RequestAuthorization(bool init);

    LanguageChoice& Languages() { return languages; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { Subscribe(true); }
    void OnDisable() override { Subscribe(false); }

private:
    void Subscribe(bool subscribe);
    /// A kind of notification: shows and stores the new state, and tells those who care.
    void FlipKind(const Ref<AppSettingToggleItem>& row, const char* key, const char* name,
                  void (*announce)(bool));

    AUTHORED_REF(AppSettingsView, appSettingsView);
    AUTHORED_REQUIRED(AppSettingsChangeEmail, changeEmail);
    LanguageChoice languages;
};

} // namespace Vexlin::Settings
