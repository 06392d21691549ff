#pragma once

#include "features/settings/presentation/items/BaseAppSettingsItem.h"

#include <memory>

namespace Vexlin {
class InputFieldPopup;
} // namespace Vexlin

namespace Vexlin::Settings {

/// A new e-mail address for the account: checked, set, and then verified by a mail to it.
class AppSettingsChangeEmail : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "Change_Email";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "ChangeEmail"; }
    /// Only a registered and verified account has an address to change.
    bool IsItemEnabled() const override;
    Task<bool> TryHandleButtonPressAsync() override;

private:
    /// The input popup of one press, while it is open.
    struct PopupHolder {
        Ref<InputFieldPopup> inputFieldPopup;
    };

    Task<> ChangeEmail(std::shared_ptr<PopupHolder> holder, QString email);
};

/// Whether the account receives marketing e-mails: the server holds the choice, and the registry mirrors it.
class AppSettingsReceiveEmails : public BaseValueAppSettingsItem<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto RECEIVE_EMAILS = "receive_emails";

    using BaseValueAppSettingsItem::BaseValueAppSettingsItem;

    QString SwrveParameter() const override { return "ReceiveEmails"; }
    bool IsItemEnabled() const override;
    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(bool passedValue) override;
};

/// The page where the user asks for the account to be deleted.
class AppSettingsAccountDeletionRequest : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto REQUESTACOUNTDELETION_SETTING_NAME = "RequestAccountDeletion";
    static constexpr auto REQUESTACOUNTDELETION_URL = "RequestAccountDeletionURL";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "RequestAccountDeletion"; }
    Task<bool> TryHandleButtonPressAsync() override;

    void RequestAccountDeletion();
    void OnCancel();
};

/// A prepared mail that asks for the user's information not to be sold, or customer support instead.
class AppSettingsDontSellMyInfo : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "DontSellMyInfo";
    static constexpr auto ANALYTICS_NAME_SUPPORT = "Support";
    static constexpr auto Subject = "Do not Sell My Info";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return "DoNotSellMyInfo"; }
    Task<bool> TryHandleButtonPressAsync() override;

    /// The mail's body, for the current profile.
    static QString MailBody();
    void SendDoNotSellMyInfoEmail();
    void OnCancel();
    void ClosePopUp();
};

} // namespace Vexlin::Settings
