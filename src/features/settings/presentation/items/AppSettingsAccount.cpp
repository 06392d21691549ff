/*
 * Handles four account rows of the settings: a new e-mail address, the marketing mail choice, the
 * account deletion page and the mail about selling personal data. The current profile decides
 * which of the two e-mail rows are enabled, and the button rows open a popup whose callbacks do
 * the real work later. Changing the address runs in a strict order: local format check, server
 * check, update, then the verification mail. The marketing choice goes to the server first and is
 * copied to the registry afterwards.
 */
#include "features/settings/presentation/items/AppSettingsAccount.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/PersonalInfoManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/settings/presentation/SettingsLinks.h"
#include "platform/device/EmailUtility.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/comments/InputFieldPopup.h"
#include "ui/popups/comments/InputFieldPopupData.h"
#include "ui/popups/trays/PopupWindowData.h"

namespace Vexlin::Settings {
namespace {

using Profile::ProfileManager;

/// Whether the signed-in account is registered and has confirmed its address.
bool RegisteredAndVerified() {
    // With no current profile the answer is false, so callers need no null check of their own.
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    return profile && profile->RegisteredAndVerified();
}

// Clears all open popups through the manager, not just the one that the calling item has shown.
void CloseEveryPopup() {
    if (const auto popups = PopupManager::Instance()) {
        popups->ClearAllPopups();
    }
}

} // namespace

// The base class can still disable the row: both conditions must hold.
bool AppSettingsChangeEmail::IsItemEnabled() const {
    return BaseButtonAppSettingsItem::IsItemEnabled() && RegisteredAndVerified();
}

// Ends once the input popup is shown. The change itself runs later, when the user confirms, so the
// returned true doesn't mean that the address has changed.
Task<bool> AppSettingsChangeEmail::TryHandleButtonPressAsync() {
    // The confirm callback needs the popup, yet it has to be built before the popup exists. Both
    // sides therefore share this holder, which is filled after the popup is created and stays
    // alive as long as the callback holds its copy.
    const auto holder = std::make_shared<PopupHolder>();
    ReportClick(ANALYTICS_NAME);
    // Reads the profile again before the test below, as the address may have been verified outside
    // the app since the last refresh.
    if (const auto profiles = ProfileManager::Instance()) {
        co_await profiles->RefreshCurrentProfile(true, false, true);
    }
    const auto popups = PopupManager::Instance();
    if (!popups) {
        co_return true;
    }
    if (RegisteredAndVerified()) {
        popups->ShowPassive(I2Loc::Get("Profiles/VERIFY_SUCCESS"), 1);
        co_return true;
    }
    // Fetched only now, after the refresh, so that the popup shows the latest address. Without a
    // profile the label is followed by an empty address.
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    InputFieldPopupData data;
    data.title = I2Loc::Get("Settings/CHANGE_EMAIL_POPUP_TITLE");
    data.description = I2Loc::Get("Settings/CHANGE_EMAIL_POPUP_BODY") + "\n\n" +
                       I2Loc::Get("Common/CURRENT_EMAIL") + " " + (profile ? profile->Email() : QString());
    data.confirmText = I2Loc::Get("Settings/CHANGE_EMAIL");
    data.cancelText = I2Loc::Get("Common/Cancel");
    data.placeholderText = I2Loc::Get("Common/ENTER_NEW_EMAIL");
    data.confirmCallback =
        OwnedCallback<QString>(this, [this, holder](QString email) { ChangeEmail(holder, email); });
    holder->inputFieldPopup = popups->InstantiateInputFieldPopup(data);
    co_return true;
}

// Runs on each confirmation. Invalid input and a refused check leave the popup open with a
// warning, so the user can correct the address and confirm again. The popup may go away during
// either request, which is why the holder is tested again after each await.
Task<> AppSettingsChangeEmail::ChangeEmail(std::shared_ptr<PopupHolder> holder, QString email) {
    if (!holder->inputFieldPopup) {
        co_return;
    }
    // Tested before the loading screen and the requests, so a malformed address costs no round
    // trip.
    if (!EmailUtility::IsValid(email)) {
        holder->inputFieldPopup->ShowWarningText(I2Loc::Get("Profiles/EMAIL_INVALID"));
        co_return;
    }
    const auto personalInfo = Profile::PersonalInfoManager::Instance();
    if (!personalInfo) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    CheckEmailData::RequestData check;
    check.email = email;
    const auto checked = co_await personalInfo->CheckEmail(check);
    if (!checked) {
        co_return;
    }
    // This status comes from the answer's body, whereas the update below is judged by its HTTP
    // response code. For example, a status_code of 409 shows the server's own message in the
    // popup, and no update is sent.
    if (checked->status_code != 200) {
        loading.Hide();
        if (holder->inputFieldPopup) {
            holder->inputFieldPopup->ShowWarningText(checked->msg);
        }
        co_return;
    }
    Profile::PostUpdateEmailData::RequestData update;
    update.email = email;
    const auto updated = co_await personalInfo->PostUpdateEmail(update);
    // Hidden before the outcome is handled, so that the loading screen doesn't cover an error
    // popup.
    loading.Hide();
    // The verification mail goes out only after the server has accepted the new address. Any other
    // result leaves the input popup open under the error popup.
    if (updated && updated.Info->ResponseCode() == 200) {
        Login::LoginNavigationHandler::SendVerificationEmail(email);
        if (holder->inputFieldPopup) {
            holder->inputFieldPopup->Close();
        }
        // A late second confirmation then stops at the first test of this method instead of
        // sending the update again.
        holder->inputFieldPopup = nullptr;
        co_return;
    }
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup(updated);
    }
}

// Guests and unverified accounts can't use the row, and neither can a session without a profile.
bool AppSettingsReceiveEmails::IsItemEnabled() const {
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    return BaseValueAppSettingsItem::IsItemEnabled() && profile && !profile->IsGuest() && profile->Verified();
}

// For a verified account the server's choice overwrites the one in the registry, and a choice
// never made counts as false. For the others value and registry stay as they were.
bool AppSettingsReceiveEmails::Initialize() {
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    if (profile && !profile->IsGuest() && profile->Verified()) {
        value = profile->EmailOptIn().value_or(false);
        AppSettings::SetValueForSetting(AppSettings::RECEIVE_EMAILS_ENABLED, value);
    }
    defaultValue = false;
    return IsItemEnabled();
}

// The switch follows the server: value changes only when the post succeeds. With value false and
// passedValue true, a refused post leaves false, which is what gets reported and stored, and the
// result is false.
Task<bool> AppSettingsReceiveEmails::TryHandleValueChangeAsync(bool passedValue) {
    bool success = false;
    const auto service = Profile::ProfileService::Instance();
    if (service && co_await service->PostEmailOptInChoiceAsync(passedValue)) {
        // The server holds the new choice now, whether or not the profile can be read again at once.
        success = true;
        value = passedValue;
        if (const auto profiles = ProfileManager::Instance()) {
            co_await profiles->RefreshCurrentProfile(true, false, false);
        }
    }
    ReportChange(RECEIVE_EMAILS, value);
    AppSettings::SetValueForSetting(AppSettings::RECEIVE_EMAILS_ENABLED, value);
    co_return success;
}

Task<bool> AppSettingsAccountDeletionRequest::TryHandleButtonPressAsync() {
    if (const auto popups = PopupManager::Instance()) {
        // One callback serves both the popup's own cancel and its Cancel button, so the two ways
        // out behave alike.
        const PopupCallback cancel(this, [this] { OnCancel(); });
        popups->ShowConfigurablePopup(PopupWindowData(
            I2Loc::Get("Settings/REQUEST_ACCOUNT_DELETION_HEADER"),
            I2Loc::Get("Settings/REQUEST_ACCOUNT_DELETION_DESC"), cancel,
            {PopupButtonData(I2Loc::Get("Common/Continue"),
                             PopupCallback(this, [this] { RequestAccountDeletion(); }),
                             PopupButtonData::Style::Standard, false),
             PopupButtonData(I2Loc::Get("Common/Cancel"), cancel, PopupButtonData::Style::Muted, true)}));
    }
    return Task<bool>::Completed(true);
}

// Runs from the Continue button. The click is reported only when an address is configured, so the
// count covers real attempts to open the page.
void AppSettingsAccountDeletionRequest::RequestAccountDeletion() {
    const QString address = SettingsLinks::ConfiguredPage(REQUESTACOUNTDELETION_URL);
    if (address.isEmpty()) {
        VELog::LogError("REQUEST_ACCOUNT_DELETION_URL Is Missing!!!!");
        return;
    }
    ReportClick(REQUESTACOUNTDELETION_SETTING_NAME);
    SettingsLinks::OpenConfiguredPage(address);
}

void AppSettingsAccountDeletionRequest::OnCancel() {
    CloseEveryPopup();
}

// Continue prepares the mail, Support opens a conversation, and Cancel shares its callback with
// the popup's own cancel.
Task<bool> AppSettingsDontSellMyInfo::TryHandleButtonPressAsync() {
    if (const auto popups = PopupManager::Instance()) {
        const PopupCallback close(this, [this] { ClosePopUp(); });
        popups->ShowConfigurablePopup(PopupWindowData(
            I2Loc::Get("Common/NOTICE"), I2Loc::Get("Settings/DO_NOT_SELL_MY_INFO_DESC"), close,
            {PopupButtonData(I2Loc::Get("Common/Continue"),
                             PopupCallback(this, [this] { SendDoNotSellMyInfoEmail(); }),
                             PopupButtonData::Style::Muted),
             PopupButtonData(I2Loc::Get("Common/Support"), PopupCallback(this, [this] { OnCancel(); })),
             PopupButtonData(I2Loc::Get("Common/Cancel"), close, PopupButtonData::Style::Standard, true)}));
    }
    return Task<bool>::Completed(true);
}

// Copes with a missing profile: the user name is then blank, the account e-mail line is left out
// and the auth type is Unknown. The e-mail line is also left out for a profile without an address.
QString AppSettingsDontSellMyInfo::MailBody() {
    const Profile::ProfileModelPtr profile = ProfileManager::CurrentProfile();
    QString body = "Reason for contacting us: \n\n\n";
    body += "Username: " + (profile ? profile->Username() : QString()) + "\n";
    body += "App: " + GameConfig::BundleString() + "\n";
    if (profile && !profile->Email().isEmpty()) {
        body += "Account email: " + profile->Email() + "\n";
    }
    body += "Auth type: " + EnumName(profile ? profile->AuthType() : LoginAuthType::Unknown);
    return body;
}

void AppSettingsDontSellMyInfo::SendDoNotSellMyInfoEmail() {
    ReportClick(ANALYTICS_NAME);
    EmailUtility::SendEmail(I2Loc::Get("Profiles/PRIVACY_POLICY_EMAIL"), Subject, MailBody());
}

// Bound to the Support button, despite the name. Cancel goes to ClosePopUp instead.
void AppSettingsDontSellMyInfo::OnCancel() {
    ReportClick(ANALYTICS_NAME_SUPPORT);
    if (const auto settings = AppSettings::Instance()) {
        settings->ShowHelpShiftConversation();
    }
}

void AppSettingsDontSellMyInfo::ClosePopUp() {
    CloseEveryPopup();
}

} // namespace Vexlin::Settings
