#pragma once

#include "core/prefs/AppSettings.h"
#include "core/visuals/AdjustableVisuals.h"
#include "features/settings/presentation/items/BaseAppSettingsItem.h"

namespace Vexlin::Settings {

/// A switch kept in the app settings registry. A change stores the new state both as the value and as the
/// enabled flag, so that a parent switched off silences every switch below it without changing their values.
class RegistrySwitchItem : public BaseValueAppSettingsItem<bool> {
    Q_OBJECT

public:
    /// What tells one switch from another.
    struct Definition {
        /// The key in the configuration's `Settings` section.
        const char* swrveParameter;
        /// The registry's name of the setting.
        const char* settingKey;
        /// The `setting_name` reported to analytics.
        const char* analyticsName;
        /// Runs after a change is stored: the row's own step and bus event.
        void (*afterChange)(bool value) = nullptr;
    };

    explicit RegistrySwitchItem(Definition definition, QObject* parent = nullptr)
        : BaseValueAppSettingsItem(parent), definition(definition) {}

    QString SwrveParameter() const override { return definition.swrveParameter; }
    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(bool passedValue) override;

private:
    Definition definition;
};

// The kinds of notification that the device schedules itself. Switching one off cancels what is pending.

class AppSettingsFusionNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto FUSION_NOTIFICATIONS = "fusion_notifications";
    explicit AppSettingsFusionNotifications(QObject* parent = nullptr);
};

class AppSettingsSubFusionNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SHORT_FUSION_NOTIFICATIONS = "short_fusion_notifications";
    explicit AppSettingsSubFusionNotifications(QObject* parent = nullptr);
};

class AppSettingsMysteryBoxNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto MYSTERY_BOX_NOTIFICATIONS = "mystery_box_notifications";
    explicit AppSettingsMysteryBoxNotifications(QObject* parent = nullptr);
};

class AppSettingsCoinNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto DAILY_FREE_COINS_NOTIFICATIONS = "daily_free_coin_notifications";
    explicit AppSettingsCoinNotifications(QObject* parent = nullptr);
};

class AppSettingsWheelNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto WHEEL_NOTIFICATIONS = "wheel_notifications";
    explicit AppSettingsWheelNotifications(QObject* parent = nullptr);
};

// The kinds of notification that the server sends. Every change is sent to the server.

class AppSettingsTradeNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TRADE_NOTIFICATIONS = "trade_notifications";
    explicit AppSettingsTradeNotifications(QObject* parent = nullptr);
};

class AppSettingsTradeAcceptedNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TRADE_ACCEPTED_NOTIFICATIONS = "trade_accept_notifications";
    explicit AppSettingsTradeAcceptedNotifications(QObject* parent = nullptr);
};

class AppSettingsTradeRejectedNotification : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TRADE_DECLINED_NOTIFICATIONS = "trade_declined_notifications";
    explicit AppSettingsTradeRejectedNotification(QObject* parent = nullptr);
};

class AppSettingsTradeIncomingNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TRADE_INCOMING_NOTIFICATIONS = "trade_incoming_notifications";
    explicit AppSettingsTradeIncomingNotifications(QObject* parent = nullptr);
};

class AppSettingsNewFollowerNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto NEW_FOLLOWER_NOTIFICATIONS = "new_follower_notifications";
    explicit AppSettingsNewFollowerNotifications(QObject* parent = nullptr);
};

class AppSettingsReplyCommentNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto REPLY_COMMENT_NOTIFICATIONS = "reply_comment_notifications";
    explicit AppSettingsReplyCommentNotifications(QObject* parent = nullptr);
};

class AppSettingsAwardClaimableNotifications : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CLAIMABLE_AWARD_NOTIFICATIONS = "claimable_award_notifications";
    explicit AppSettingsAwardClaimableNotifications(QObject* parent = nullptr);
};

class AppSettingsMailReceviedNotification : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto NEW_MAIL_NOTIFICATIONS = "new_mail_notifications";
    explicit AppSettingsMailReceviedNotification(QObject* parent = nullptr);
};

class AppSettingsTimelinePostNotifcations : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TIMELINE_POST_LIKED_NOTIFICATIONS = "timeline_post_like_notifications";
    explicit AppSettingsTimelinePostNotifcations(QObject* parent = nullptr);
};

// Sound and feel.

class AppSettingSoundEffects : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SOUND_EFFECTS = "sound_effects";
    explicit AppSettingSoundEffects(QObject* parent = nullptr);
};

class AppSettingsVibrate : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto VIBRATION = "vibration";
    explicit AppSettingsVibrate(QObject* parent = nullptr);
};

class AppSettingsEnableToaster : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TOASTERS_ENABLED = "toasters_enabled";
    explicit AppSettingsEnableToaster(QObject* parent = nullptr);
};

class AppSettingsShowSetProgress : public RegistrySwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto SET_PROGRESS_SUMMARY = "set_progress_summary";
    explicit AppSettingsShowSetProgress(QObject* parent = nullptr);
};

/// How strongly the cards follow a drag; the slider's mark is the untouched setting.
class AppSettingTouchSensitivity : public BaseValueAppSettingsItem<double> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto TOUCH_SENSITIVITY = "touch_sensitivity";

    using BaseValueAppSettingsItem::BaseValueAppSettingsItem;

    QString SwrveParameter() const override { return "TouchSensitivity"; }
    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(double passedValue) override;
};

/// A switch of one group of decorative visuals, which the visual manager keeps and reports.
class VisualSwitchItem : public BaseValueAppSettingsItem<bool> {
    Q_OBJECT

public:
    using BaseValueAppSettingsItem::BaseValueAppSettingsItem;

    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(bool passedValue) override;

protected:
    virtual AdjustableVisuals::KeyType Group() const = 0;
    /// The row's own report, before the change is stored.
    virtual void Report(bool) {}
};

class AppSettingsAmbientVisuals : public VisualSwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using VisualSwitchItem::VisualSwitchItem;

    QString SwrveParameter() const override { return "AmbientVisuals"; }

protected:
    AdjustableVisuals::KeyType Group() const override { return AdjustableVisuals::KeyType::Ambient; }
};

class AppSettingsRedemptionFX : public VisualSwitchItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ANALYTICS_NAME = "RedemptionFX";

    using VisualSwitchItem::VisualSwitchItem;

    QString SwrveParameter() const override { return "RedemptionFX"; }

protected:
    AdjustableVisuals::KeyType Group() const override {
        return AdjustableVisuals::KeyType::CollectibleRedemptionFX;
    }
    void Report(bool value) override { ReportChange(ANALYTICS_NAME, value); }
};

/// The version line. It cannot be changed.
class AppSettingsVersionNumber : public BaseValueAppSettingsItem<QString> {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseValueAppSettingsItem::BaseValueAppSettingsItem;

    QString SwrveParameter() const override { return {}; }
    bool Initialize() override;
    Task<bool> TryHandleValueChangeAsync(QString) override { return Task<bool>::Completed(false); }
};

} // namespace Vexlin::Settings
