import QtQuick
import QtQuick.Layouts
import Vexlin

// The settings: every row is an item of its own, which decides whether it is offered and what a change does.
Canvas {
    objectName: "SettingsCanvas"

    LayoutPanel {}
    Backdrop {}
    ScrollPage {
        objectName: "SettingsList"

        SettingsGroup {
            term: "Settings/GROUP_NOTIFICATIONS"

            SettingsSwitchRow {
                objectName: "OnDeviceNotifications"
                term: "Settings/NOTIFICATIONS"
                icon: Icons.bell
                nested: [kinds]
                AppSettingOnDeviceNotifications {}
            }
            VStack {
                id: kinds

                objectName: "NotificationKinds"
                spacing: 0
                leftPadding: Theme.gapLarge
                visible: false

                SettingsSwitchRow { objectName: "FusionNotifications"; term: "Settings/FUSION_NOTIFICATIONS"; nested: [shortFusion]; AppSettingsFusionNotifications {} }
                VStack {
                    id: shortFusion

                    spacing: 0
                    leftPadding: Theme.gapLarge
                    visible: false

                    SettingsSwitchRow { objectName: "ShortFusionNotifications"; term: "Settings/SHORT_FUSION_NOTIFICATIONS"; AppSettingsSubFusionNotifications {} }
                }
                SettingsSwitchRow { objectName: "MysteryBoxNotifications"; term: "Settings/MYSTERY_BOX_NOTIFICATIONS"; AppSettingsMysteryBoxNotifications {} }
                SettingsSwitchRow { objectName: "CoinNotifications"; term: "Settings/COIN_NOTIFICATIONS"; AppSettingsCoinNotifications {} }
                SettingsSwitchRow { objectName: "WheelNotifications"; term: "Settings/WHEEL_NOTIFICATIONS"; AppSettingsWheelNotifications {} }
                SettingsSwitchRow { objectName: "TradeNotifications"; term: "Settings/TRADE_NOTIFICATIONS"; nested: [trades]; AppSettingsTradeNotifications {} }
                VStack {
                    id: trades

                    objectName: "TradeKinds"
                    spacing: 0
                    leftPadding: Theme.gapLarge
                    visible: false

                    SettingsSwitchRow { objectName: "TradeIncomingNotifications"; term: "Settings/TRADE_INCOMING_NOTIFICATIONS"; AppSettingsTradeIncomingNotifications {} }
                    SettingsSwitchRow { objectName: "TradeAcceptedNotifications"; term: "Settings/TRADE_ACCEPTED_NOTIFICATIONS"; AppSettingsTradeAcceptedNotifications {} }
                    SettingsSwitchRow { objectName: "TradeRejectedNotifications"; term: "Settings/TRADE_DECLINED_NOTIFICATIONS"; AppSettingsTradeRejectedNotification {} }
                }
                SettingsSwitchRow { objectName: "NewFollowerNotifications"; term: "Settings/NEW_FOLLOWER_NOTIFICATIONS"; AppSettingsNewFollowerNotifications {} }
                SettingsSwitchRow { objectName: "ReplyCommentNotifications"; term: "Settings/REPLY_COMMENT_NOTIFICATIONS"; AppSettingsReplyCommentNotifications {} }
                SettingsSwitchRow { objectName: "AwardClaimableNotifications"; term: "Settings/AWARD_NOTIFICATIONS"; AppSettingsAwardClaimableNotifications {} }
                SettingsSwitchRow { objectName: "MailReceivedNotifications"; term: "Settings/MAIL_NOTIFICATIONS"; AppSettingsMailReceviedNotification {} }
                SettingsSwitchRow { objectName: "TimelinePostNotifications"; term: "Settings/TIMELINE_NOTIFICATIONS"; AppSettingsTimelinePostNotifcations {} }
            }
        }

        SettingsGroup {
            term: "Settings/GROUP_SOUND_AND_FEEL"

            SettingsSwitchRow { objectName: "SoundEffects"; term: "Settings/SOUND_EFFECTS"; icon: Icons.sound; AppSettingSoundEffects {} }
            SettingsSwitchRow { objectName: "Vibrations"; term: "Settings/VIBRATION"; icon: Icons.vibration; AppSettingsVibrate {} }
            SettingsSwitchRow { objectName: "Toasters"; term: "Settings/TOASTERS"; detailTerm: "Settings/TOASTERS_DETAIL"; icon: Icons.campaign; AppSettingsEnableToaster {} }
            SettingsSwitchRow { objectName: "SetProgressSummary"; term: "Settings/SET_PROGRESS_SUMMARY"; icon: Icons.sets; AppSettingsShowSetProgress {} }
            SettingsSliderRow { objectName: "TouchSensitivity"; term: "Settings/TOUCH_SENSITIVITY"; AppSettingTouchSensitivity {} }
            SettingsSwitchRow { objectName: "AmbientVisuals"; term: "Settings/AMBIENT_VISUALS"; detailTerm: "Settings/AMBIENT_VISUALS_DETAIL"; icon: Icons.sparkle; AppSettingsAmbientVisuals {} }
            SettingsSwitchRow { objectName: "RedemptionFX"; term: "Settings/REDEMPTION_FX"; detailTerm: "Settings/REDEMPTION_FX_DETAIL"; icon: Icons.wand; AppSettingsRedemptionFX {} }
        }

        SettingsGroup {
            term: "Settings/GROUP_ACCOUNT"

            SettingsSwitchRow { objectName: "ReceiveEmails"; term: "Settings/RECEIVE_EMAILS"; icon: Icons.mail; AppSettingsReceiveEmails {} }
            SettingsButtonRow { objectName: "ChangeEmail"; term: "Settings/CHANGE_EMAIL"; icon: Icons.edit; AppSettingsChangeEmail {} }
            SettingsButtonRow { objectName: "DoNotSellMyInfo"; term: "Settings/DO_NOT_SELL_MY_INFO"; icon: Icons.shield; AppSettingsDontSellMyInfo {} }
            SettingsButtonRow { objectName: "PrivacyPreferences"; term: "Settings/PRIVACY_PREFERENCES"; icon: Icons.lock; AppSettingsPrivacyPreferences {} }
            SettingsButtonRow { objectName: "BlockedUsers"; term: "Settings/BLOCKED_USERS"; icon: Icons.block; AppSettingsBlockedUsers {} }
            SettingsButtonRow { objectName: "RequestAccountDeletion"; term: "Settings/REQUEST_ACCOUNT_DELETION"; icon: Icons.trash; AppSettingsAccountDeletionRequest {} }
        }

        SettingsGroup {
            term: "Settings/GROUP_LANGUAGE"

            SettingsButtonRow { objectName: "Languages"; term: "Settings/LANGUAGE"; detailTerm: "Settings/CURRENT_LANGUAGE"; icon: Icons.globe; AppSettingsLanguage {} }
        }

        SettingsGroup {
            term: "Settings/GROUP_HELP"

            SettingsButtonRow { objectName: "Support"; term: "Settings/SUPPORT"; icon: Icons.support; AppSettingsSupport {} }
            SettingsButtonRow { objectName: "GuidesAndFaqs"; term: "Settings/GUIDES_AND_FAQS"; icon: Icons.help; AppSettingsFAQs {} }
            SettingsButtonRow { objectName: "CommunityPolicy"; term: "Settings/COMMUNITY_POLICY"; icon: Icons.people; AppSettingsCommunityPolicy {} }
            SettingsButtonRow { objectName: "TermsOfService"; term: "Settings/TERMS_OF_SERVICE"; icon: Icons.document; AppSettingsTermsOfService {} }
            SettingsButtonRow { objectName: "PrivacyPolicy"; term: "Settings/PRIVACY_POLICY"; icon: Icons.document; AppSettingsPrivacyPolicy {} }
            SettingsButtonRow { objectName: "PromoCode"; term: "Settings/PROMO_CODE"; icon: Icons.ticket; AppSettingsRedemptions {} }
            SettingsButtonRow { objectName: "NorkaApps"; term: "Settings/OTHER_APPS"; icon: Icons.openExternal; AppSettingsNorkaApps {} }
        }

        SettingsGroup {
            term: "Settings/GROUP_STORAGE"

            SettingsSwitchRow { objectName: "PerformanceMode"; term: "Settings/CACHE_HIGH"; detailTerm: "Settings/CACHE_HIGH_DETAIL"; icon: Icons.bolt; AppSettingsPerformanceMode {} }
            SettingsButtonRow { objectName: "ClearCache"; term: "Settings/CLEAR_CACHE"; icon: Icons.refresh; chevron: false; AppSettingsRefreshLocalImages {} }
        }

        // The group itself carries the row's item, which hides the whole group where the tools are not offered. A
        // group that followed the row's visibility would stay hidden once the screen had been.
        VStack {
            objectName: "Developer"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            AppSettingsDeveloperTools {}
            AppSettingButton { button: tools }

            HStack { leftPadding: Theme.padding; OverlineLabel { term: "Settings/DEVELOPER_TOOLS"; color: Theme.textSecondary } }
            RowGroup {
                Layout.fillWidth: true

                ListRow { id: tools; objectName: "DeveloperTools"; term: "Settings/DEVELOPER_TOOLS"; icon: Icons.bug; padding: Theme.padding; Layout.fillWidth: true }
            }
        }

        Item {
            objectName: "Version"
            implicitHeight: version.implicitHeight + Theme.gapLarge
            Layout.fillWidth: true

            AppSettingsVersionNumber {}
            AppSettingsTitleItem { title: version }
            CaptionLabel { id: version; anchors.centerIn: parent; color: Theme.textMuted }
        }
    }
}
