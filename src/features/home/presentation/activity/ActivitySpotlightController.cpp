/*
 * Builds home's activity tiles and routes taps on them. Start reads the module flag, prepares the
 * view and has FetchActivities make one record for each type that IsFeatureOn accepts. A tap on a
 * tile comes back through the record's callback to OnViewActivity, which asks the feature's gate
 * again before it opens a screen. Count updates and a return of focus go through UpdateSection,
 * which hands the view one existing record again instead of rebuilding the list.
 */
#include "features/home/presentation/activity/ActivitySpotlightController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "features/activity/business/ActivityManager.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/login/business/LoginNavigation.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"

namespace Vexlin::Home {
namespace {

using Settings = FeatureStateSettings;

// Any state but Off counts, so a feature that is not On can still have a tile. OnViewActivity is
// stricter and wants On.
bool Exists(const QString& feature) {
    return Settings::GetFeatureState(feature, FeatureState::On) != FeatureState::Off;
}

/// Every activity screen opens with the back stack cleared.
void Open(const LayoutTemplateDataPtr& screen) {
    if (screen) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = true});
    }
}

// The screen is a callable that may be empty, so it is tested before the call; the template it
// returns is tested in the other overload.
void Open(const FeatureScreens::Screen& screen) {
    if (screen) {
        Open(screen());
    }
}

bool HasUpgradeables() {
    return GameConfig::HasUpgradeablesFor(GameConfig::Bundle());
}

} // namespace

// A type's position here becomes its record's Index, by which the tile picks its heading, icons
// and colours. A new order therefore needs the same change in those lists: Spin at 4 takes
// "NavMenu/WHEEL", the fifth default title.
const QList<ActivityType> ActivitySpotlightController::DefaultActivityTypeOrder = {
    ActivityType::Missions, ActivityType::Trade, ActivityType::Crafting,
    ActivityType::Fusion,   ActivityType::Spin,
};

QVariantList ActivitySpotlightController::ActivityTypeOrderList() const {
    QVariantList types;
    for (const ActivityType type : activityTypeOrder) {
        types.append(static_cast<int>(type));
    }
    return types;
}

// Replaces the order only. Tiles already built stay as they are until FetchActivities runs again.
void ActivitySpotlightController::SetActivityTypeOrderList(const QVariantList& types) {
    activityTypeOrder.clear();
    for (const QVariant& type : types) {
        activityTypeOrder.append(static_cast<ActivityType>(type.toInt()));
    }
}

FeatureState ActivitySpotlightController::GateState(const QString& feature) {
    return Settings::GetFeatureState(Settings::FEATURE_KEY_HM_ACTIVITIES, feature);
}

// The flag is read first because the focus and count handlers depend on it; until then
// featureState is Off and they do nothing. The view gets its heading and item count before any
// records.
void ActivitySpotlightController::Start() {
    featureState = Settings::GetFeatureState(Settings::FEATURE_KEY_HM_ACTIVITIES, FeatureState::On);
    view->Init(I2Loc::Get("Home/SPOTLIGHT_ACTIVITY"), VisibleItemCount, {}, featureState);
    if (featureState == FeatureState::On) {
        FetchActivities();
    }
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->CountsUpdated.Add(this, &ActivitySpotlightController::UpdateSection);
    }
    Settings::SetStateForSection(view, featureState);
}

// Badges may be out of date after time in the background, so every tile is refreshed on return;
// losing focus does nothing.
void ActivitySpotlightController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && featureState == FeatureState::On) {
        UpdateAllSections();
    }
}

bool ActivitySpotlightController::IsFeatureOn(ActivityType type) {
    switch (type) {
    case ActivityType::Spin:
        return Exists(Settings::FEATURE_KEY_SPIN);
    case ActivityType::Missions:
        return Exists(Settings::FEATURE_KEY_MISSIONS);
    case ActivityType::Trade:
        return Exists(Settings::FEATURE_KEY_TRADE);
    case ActivityType::Crafting:
        return Exists(Settings::FEATURE_KEY_FUSION);
    // Either feature is enough for this tile, but upgrades count only where the bundle has
    // upgradeables. With fusion Off and upgrades On in such a bundle, the Crafting tile is absent
    // and this one stays.
    case ActivityType::Fusion:
        return Exists(Settings::FEATURE_KEY_FUSION) ||
               (HasUpgradeables() && Exists(Settings::FEATURE_KEY_UPGRADES));
    default:
        return false;
    }
}

void ActivitySpotlightController::FetchActivities() {
    QList<std::shared_ptr<ActivitySpotlightData>> records;
    const OwnedCallback<ActivityType> onActivity(this, &ActivitySpotlightController::OnViewActivity);
    for (int index = 0; index < activityTypeOrder.size(); ++index) {
        const ActivityType type = activityTypeOrder[index];
        if (IsFeatureOn(type)) {
            // The index counts skipped types too. If only Trade is Off, Spin is fourth in the
            // list, at position 3, yet keeps Index 4 and so its own heading.
            records.append(std::make_shared<ActivitySpotlightData>(type, onActivity, index));
        }
    }
    data = records;
    view->SetData(data);
}

void ActivitySpotlightController::UpdateSection(ActivityType type) {
    if (featureState != FeatureState::On) {
        return;
    }
    // The view wants the position among the tiles shown, which can differ from the record's Index,
    // so the type is searched for. A type without a tile, such as Mail, finds no match and is
    // ignored.
    for (int position = 0; position < data.size(); ++position) {
        if (data[position]->ActivityType == type) {
            view->SetData(data[position], position, true);
            return;
        }
    }
}

void ActivitySpotlightController::UpdateAllSections() {
    for (const ActivityType type : activityTypeOrder) {
        UpdateSection(type);
    }
}

// Shared by the Crafting and Fusion taps: the upgrades screen wins when the bundle has
// upgradeables and the feature is On, otherwise the crafting screen opens at its fusion tab.
void ActivitySpotlightController::OpenCraftingTarget() {
    if (HasUpgradeables() && Settings::GetFeatureState(Settings::FEATURE_KEY_UPGRADES) == FeatureState::On) {
        Open(FeatureScreens::Upgrades);
    } else {
        Open(LayoutDefinitions::GetCraftingScreen(LayoutDefinitions::CraftingScreenTab::FUSION, {}, {}));
    }
}

void ActivitySpotlightController::OnViewActivity(ActivityType type) {
    switch (type) {
    case ActivityType::Spin:
        if (GateState(Settings::FEATURE_KEY_SPIN) == FeatureState::On) {
            AnalyticsManager::TrackEvent("homescreen.prize_wheel.view");
            Open(LayoutDefinitions::GetArcadeScreen());
        }
        return;
    case ActivityType::Missions:
        if (GateState(Settings::FEATURE_KEY_MISSIONS) == FeatureState::On) {
            AnalyticsManager::TrackEvent("homescreen.missions.view");
            Open(LayoutDefinitions::GetMissionsScreen());
        }
        return;
    case ActivityType::Trade:
        // The gate is tested first, so a feature that is not On never reaches the guest popup.
        // When ShowGuestPopup returns true the tap ends there, with no event and no navigation.
        if (GateState(Settings::FEATURE_KEY_TRADE) != FeatureState::On ||
            Login::LoginNavigationHandler::ShowGuestPopup("homescreen_trade_section_clicked")) {
            return;
        }
        AnalyticsManager::TrackEvent("homescreen.trades.view");
        Open(FeatureScreens::Trade);
        return;
    case ActivityType::Crafting:
        if (GateState(Settings::FEATURE_KEY_FUSION) == FeatureState::On) {
            OpenCraftingTarget();
        }
        AnalyticsManager::TrackEvent("homescreen.fusion.view");
        return;
    case ActivityType::Fusion:
        if (GateState(Settings::FEATURE_KEY_FUSION) == FeatureState::On ||
            GateState(Settings::FEATURE_KEY_UPGRADES) == FeatureState::On) {
            OpenCraftingTarget();
            AnalyticsManager::TrackEvent("homescreen.fusion.view");
        }
        return;
    default:
        return;
    }
}

} // namespace Vexlin::Home
