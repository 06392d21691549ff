import QtQuick
import QtQuick.Layouts
import Vexlin

// This edition's settings, in their older form: one controller carries out every switch and button.
Canvas {
    objectName: "SettingsCanvas"

    LayoutPanel {}
    Item {
        objectName: "Scripts"

        AppSettingsController { appSettingsView: view; changeEmail: changeEmailItem }
        AppSettingsView {
            id: view

            soundEffectsToggle: sound.item
            vibrationToggle: vibration.item
            receiveEmailsToggle: emails.item
            progresssSummaryToggle: progress.item
            notificationsToggle: notifications.item
            mysteryBoxNotificationsToggle: mysteryBox.item
            coinNotifciationsToggle: coins.item
            fusionNotificationsToggle: fusion.item
            shortFusionNotificationsToggle: shortFusion.item
            wheelNotificationsToggle: wheel.item
            tradeNotificationsToggle: trade.item
            tradeAcceptedNotificationToggle: tradeAccepted.item
            tradeDeclinedNotificationsToggle: tradeDeclined.item
            tradeIncomingNotificationsToggle: tradeIncoming.item
            newFollowerNotificationsToggle: follower.item
            replyCommentNotificationsToggle: reply.item
            claimableAwardNotificationsToggle: award.item
            mailReceivedToggle: mail.item
            timelinePostLikedToggle: timeline.item
            supportButton: support
            blockedUsersButton: blocked
            fAQsButton: faqs
            communityPolicyButton: community
            termsOfServiceButton: terms
            privacyPolicyButton: privacyPolicy
            changeEmailButton: changeEmail
            dontSellMyInfoButton: doNotSell
            redemptionsButton: promo
            languageButton: language
            privacyPreferencesButton: privacyPreferences
            norkaAppsButton: otherApps
            changeEmailOption: changeEmail
            versionText: version
            ambientVisualsToggle: ambient
            redemptionFxToggle: redemptionFx
        }
    }

    Backdrop {}
    ScrollPage {
        objectName: "SettingsList"

        SettingsGroup {
            term: "Settings/GROUP_NOTIFICATIONS"

            ObsoleteSwitchRow { id: notifications; objectName: "AllNotifications"; term: "Settings/NOTIFICATIONS" }
            // The kinds follow the master switch as it reports a tap; the controller hides each one too.
            AppSettingNesterToggleItem { nestingToggle: notifications.item; content: kinds }
            VStack {
                id: kinds

                objectName: "NotificationKinds"
                spacing: 0
                leftPadding: Theme.gapLarge
                Layout.fillWidth: true

                ObsoleteSwitchRow { id: fusion; minor: true; objectName: "FusionNotifications"; term: "Settings/FUSION_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: shortFusion; minor: true; objectName: "ShortFusionNotifications"; term: "Settings/SHORT_FUSION_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: mysteryBox; minor: true; objectName: "MysteryBoxNotifications"; term: "Settings/MYSTERY_BOX_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: coins; minor: true; objectName: "CoinNotifications"; term: "Settings/COIN_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: wheel; minor: true; objectName: "WheelNotifications"; term: "Settings/WHEEL_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: trade; minor: true; objectName: "TradeNotifications"; term: "Settings/TRADE_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: tradeIncoming; minor: true; objectName: "TradeIncomingNotifications"; term: "Settings/TRADE_INCOMING_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: tradeAccepted; minor: true; objectName: "TradeAcceptedNotifications"; term: "Settings/TRADE_ACCEPTED_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: tradeDeclined; minor: true; objectName: "TradeDeclinedNotifications"; term: "Settings/TRADE_DECLINED_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: follower; minor: true; objectName: "NewFollowerNotifications"; term: "Settings/NEW_FOLLOWER_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: reply; minor: true; objectName: "ReplyCommentNotifications"; term: "Settings/REPLY_COMMENT_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: award; minor: true; objectName: "AwardClaimableNotifications"; term: "Settings/AWARD_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: mail; minor: true; objectName: "MailReceivedNotifications"; term: "Settings/MAIL_NOTIFICATIONS" }
                ObsoleteSwitchRow { id: timeline; minor: true; objectName: "TimelinePostNotifications"; term: "Settings/TIMELINE_NOTIFICATIONS" }
            }
        }

        SettingsGroup {
            term: "Settings/GROUP_SOUND_AND_FEEL"

            ObsoleteSwitchRow { id: sound; objectName: "SoundEffects"; term: "Settings/SOUND_EFFECTS" }
            ObsoleteSwitchRow { id: vibration; objectName: "Vibrations"; term: "Settings/VIBRATION" }
            ObsoleteSwitchRow { id: progress; objectName: "SetProgressSummary"; term: "Settings/SET_PROGRESS_SUMMARY" }
            // Rows that the controller has no switch for carry their own items.
            ObsoleteSwitchRow { objectName: "Toasters"; term: "Settings/TOASTERS"; AppSettingsEnableToaster {} }
            ObsoleteSliderRow { objectName: "TouchSensitivity"; term: "Settings/TOUCH_SENSITIVITY"; AppSettingTouchSensitivity {} }
            SwitchRow { id: ambient; objectName: "AmbientVisuals"; term: "Settings/AMBIENT_VISUALS"; padding: Theme.padding }
            SwitchRow { id: redemptionFx; objectName: "RedemptionFX"; term: "Settings/REDEMPTION_FX"; padding: Theme.padding }
        }

        SettingsGroup {
            term: "Settings/GROUP_ACCOUNT"

            ObsoleteSwitchRow { id: emails; objectName: "ReceiveEmails"; term: "Settings/RECEIVE_EMAILS" }
            ObsoleteButtonRow {
                id: changeEmail

                term: "Settings/CHANGE_EMAIL"
                icon: Icons.edit

                AppSettingsChangeEmail { id: changeEmailItem }
            }
            ObsoleteButtonRow { id: doNotSell; term: "Settings/DO_NOT_SELL_MY_INFO"; icon: Icons.shield }
            ObsoleteButtonRow { id: privacyPreferences; term: "Settings/PRIVACY_PREFERENCES"; icon: Icons.lock }
            ObsoleteButtonRow { id: blocked; term: "Settings/BLOCKED_USERS"; icon: Icons.block }
        }

        SettingsGroup {
            term: "Settings/GROUP_LANGUAGE"

            ObsoleteButtonRow { id: language; objectName: "Languages"; term: "Settings/LANGUAGE"; detailTerm: "Settings/CURRENT_LANGUAGE"; icon: Icons.globe }
        }

        SettingsGroup {
            term: "Settings/GROUP_HELP"

            ObsoleteButtonRow { id: support; term: "Settings/SUPPORT"; icon: Icons.support }
            ObsoleteButtonRow { id: faqs; term: "Settings/GUIDES_AND_FAQS"; icon: Icons.help }
            ObsoleteButtonRow { id: community; term: "Settings/COMMUNITY_POLICY"; icon: Icons.people }
            ObsoleteButtonRow { id: terms; term: "Settings/TERMS_OF_SERVICE"; icon: Icons.document }
            ObsoleteButtonRow { id: privacyPolicy; term: "Settings/PRIVACY_POLICY"; icon: Icons.document }
            ObsoleteButtonRow { id: promo; term: "Settings/PROMO_CODE"; icon: Icons.ticket }
            ObsoleteButtonRow { id: otherApps; term: "Settings/OTHER_APPS"; icon: Icons.openExternal }
        }

        SettingsGroup {
            term: "Settings/GROUP_STORAGE"

            CacheSettingsTemplate { color: "transparent" }
        }

        // The group itself carries the row's item, which hides the whole group where the tools are not offered. A
        // group that followed the row's visibility would stay hidden once the screen had been.
        VStack {
            objectName: "Developer"
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            AppSettingButtonItem { button: tools }
            AppSettingsDeveloperTools {}

            HStack { leftPadding: Theme.padding; OverlineLabel { term: "Settings/DEVELOPER_TOOLS"; color: Theme.textSecondary } }
            RowGroup {
                Layout.fillWidth: true

                ObsoleteButtonRow { id: tools; objectName: "DeveloperTools"; term: "Settings/DEVELOPER_TOOLS"; icon: Icons.bug }
            }
        }

        CaptionLabel { id: version; objectName: "Version"; centered: true; color: Theme.textMuted }
    }
}
