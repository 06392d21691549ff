#pragma once

#include "core/config/FeatureState.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Vexlin {

/// The feature flags: section [FeatureStates] of the configuration. Nothing is cached, so a change of the
/// remote configuration shows at the next read.
class FeatureStateSettings {
public:
    static constexpr auto FEATURE_KEY_FUSION = "Fusion";
    static constexpr auto FEATURE_KEY_UPGRADES = "Upgrades";
    static constexpr auto FEATURE_KEY_NEWS = "News";
    static constexpr auto FEATURE_KEY_MISSIONS = "Missions";
    static constexpr auto FEATURE_KEY_COLLECTION = "Collection";
    static constexpr auto FEATURE_KEY_COLLECTIBLE_DETAIL = "CollectibleDetail";
    static constexpr auto FEATURE_KEY_AWARDS = "Awards";
    static constexpr auto FEATURE_KEY_TRADE = "Trade";
    static constexpr auto FEATURE_KEY_STORE = "Store";
    static constexpr auto FEATURE_KEY_SETS = "Sets";
    static constexpr auto FEATURE_KEY_FEED = "Feed";
    static constexpr auto FEATURE_KEY_TRADELIST = "TradeList";
    static constexpr auto FEATURE_KEY_SPIN = "Spin";
    static constexpr auto FEATURE_KEY_SETTINGS = "Settings";
    static constexpr auto FEATURE_KEY_ACHIEVEMENTS = "Achievements";
    static constexpr auto FEATURE_KEY_INBOX = "Inbox";
    static constexpr auto FEATURE_KEY_COINS_REWARD = "Coins";
    static constexpr auto FEATURE_KEY_MYSTERY_BOX_REWARD = "MysteryBox";
    static constexpr auto FEATURE_KEY_RECENTLY_COLLECTED_PROFILE = "RecentlyCollectedProfile";
    static constexpr auto FEATURE_KEY_ADS = "Ads";
    static constexpr auto FEATURE_KEY_NEW_ADS = "NewAds";
    static constexpr auto FEATURE_KEY_PLAY_EARN = "PlayToEarn";
    static constexpr auto FEATURE_KEY_WATCH_TO_EARN = "WatchToEarn";
    static constexpr auto FEATURE_KEY_ARCADE_ENERGY_ADS = "ArcadeEnergyAds";
    static constexpr auto FEATURE_KEY_CONTESTS = "Contests";
    static constexpr auto FEATURE_KEY_COLLECTOR_TIMELINE = "CollectorTimeline";
    static constexpr auto FEATURE_KEY_CONTEST_SCORING = "ContestScoring";
    static constexpr auto FEATURE_KEY_CAMPAIGNS = "Campaigns";
    static constexpr auto FEATURE_KEY_SHARE = "Share";
    static constexpr auto FEATURE_KEY_CURATED_COLLECTIONS = "CuratedCollections";
    static constexpr auto FEATURE_ONLINE_STATUS_INDICATIOR = "OnlineStatusIndicator";
    static constexpr auto FEATURE_KEY_HEATINDEX = "HeatIndex";
    static constexpr auto FEATURE_KEY_CURRENCY_STORE = "CurrencyStore";
    static constexpr auto FEATURE_KEY_BULK_TRADING = "BulkTrading";
    static constexpr auto FEATURE_KEY_PROGRESSIONS = "Progressions";
    static constexpr auto FEATURE_KEY_VIP_PROGRESSIONS = "VIPProgressions";
    static constexpr auto FEATURE_KEY_CUSTOMIZE_AVATAR = "CustomizeAvatar";
    static constexpr auto FEATURE_KEY_CUSTOMIZE_USER_TITLE = "CustomizeUserTitle";
    static constexpr auto FEATURE_KEY_THREADS = "Threads";
    static constexpr auto FEATURE_KEY_GUIDE = "Guide";
    static constexpr auto FEATURE_KEY_NORKA_AUTH_SIGNUP = "NorkaAuthSignup";

    static constexpr auto FEATURE_KEY_HM_WELCOME = "HomeModule_Welcome";
    static constexpr auto FEATURE_KEY_HM_REWARDS = "HomeModule_Rewards";
    static constexpr auto FEATURE_KEY_HM_ANNOUNCEMENTS = "HomeModule_Announcements";
    static constexpr auto FEATURE_KEY_HM_ACTIVITIES = "HomeModule_Activities";
    static constexpr auto FEATURE_KEY_HM_PROGRESSION = "HomeModule_Progression";
    static constexpr auto FEATURE_KEY_HM_DIRECT_PURCHASES = "HomeModule_DirectPurchases";
    static constexpr auto FEATURE_KEY_HM_RECENTLY_COLLECTED = "HomeModule_RecentlyCollected";
    static constexpr auto FEATURE_KEY_HM_STORE = "HomeModule_Store";
    static constexpr auto FEATURE_KEY_HM_AWARDS = "HomeModule_Awards";
    static constexpr auto FEATURE_KEY_HM_CAMPAIGNS = "HomeModule_Campaigns";
    static constexpr auto FEATURE_KEY_HM_COLLECTOR_TIMELINE = "HomeModule_CollectorTimeline";
    static constexpr auto FEATURE_KEY_HM_ARTICLES = "HomeModule_Articles";
    static constexpr auto FEATURE_KEY_HM_RATE_AND_REVIEW = "HomeModule_RateAndReview";
    static constexpr auto FEATURE_KEY_SM_REWARDS = "StoreModule_Rewards";

    static FeatureState GetFeatureState(const QString& feature, FeatureState defaultValue = FeatureState::On);
    /// The less available of a feature and the one it is part of.
    static FeatureState GetFeatureState(const QString& feature, const QString& parentFeature,
                                        FeatureState defaultValue = FeatureState::On);

    /// The most available state among the features; the default when there are none.
    static FeatureState GetJointFeaturesState(const QStringList& features,
                                              FeatureState defaultValue = FeatureState::On);
    /// The least available state among the features; the default when there are none.
    static FeatureState GetPendingFeaturesState(const QStringList& features,
                                                FeatureState defaultValue = FeatureState::On);
    /// The least available of the states; On when there are none.
    static FeatureState GetPendingState(const QList<FeatureState>& states);

    /// Shows or hides a section's view. One that is temporarily off stays as it is and shows that state
    /// itself.
    template <class View>
    static void SetStateForSection(const View& view, FeatureState state) {
        if (state != FeatureState::TempOff) {
            view->SetActive(state == FeatureState::On);
        }
    }

    /// The rule of a button that leads into a feature: on, `bind` wires its press; off, it is hidden; paused,
    /// it shows but takes no press. An empty key always binds.
    template <class Button, class Bind>
    static void GateButton(const Button& button, const QString& featureKey, Bind bind) {
        if (!button) {
            return;
        }
        switch (featureKey.isEmpty() ? FeatureState::On : GetFeatureState(featureKey, FeatureState::On)) {
        case FeatureState::On:
            bind();
            break;
        case FeatureState::Off:
            button->SetActive(false);
            break;
        default:
            button->SetInteractable(false);
            break;
        }
    }
};

} // namespace Vexlin
