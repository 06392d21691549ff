#include "features/fusion/presentation/upgrades/UpgradesScreens.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Combinators.h"
#include "features/fusion/business/FusionManager.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Upgradeables {

using Collectibles::CollectibleModelPtr;

namespace {

QString SignedInProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

LayoutTemplateDataPtr UpgradesTab(const UpgradeablesCollectionInitializationData& data) {
    return LayoutDefinitions::GetCraftingScreen(LayoutDefinitions::CraftingScreenTab::UPGREADEABLES,
                                                Value::Box(data), {});
}

Task<UpgradeableSetInfoPtr> FindSet(QString setId) {
    const auto manager = Fusion::FusionManager::Instance();
    if (!manager) {
        co_return nullptr;
    }
    const auto answer =
        co_await manager->GetUpgradeableSetsAsync(1, 0, QString(), {}, ValueMap{{"collection_id", setId}});
    if (answer.Data) {
        for (const UpgradeableSetInfoPtr& set : answer.Data->sets) {
            if (set && set->Id() == setId) {
                co_return set;
            }
        }
    }
    co_return nullptr;
}

} // namespace

LayoutTemplateDataPtr UpgradesScreens::GetUpgradesScreen() {
    return UpgradesTab(UpgradeablesCollectionInitializationData(SignedInProfileId()));
}

LayoutTemplateDataPtr UpgradesScreens::GetUpgradesScreen(const QString& setId, const QString& variantId) {
    return UpgradesTab(UpgradeablesCollectionInitializationData(SignedInProfileId(), setId, variantId));
}

LayoutTemplateDataPtr
UpgradesScreens::GetUpgradesScreen(const QString& setId, const QString& variantId,
                                   std::optional<UpgradingType> upgradingType,
                                   const CollectibleModelPtr& selectedCollectibleModel) {
    UpgradeablesCollectionInitializationData data(SignedInProfileId(), setId, variantId);
    data.UpgradingType = upgradingType;
    data.SelectedCollectibleModel = selectedCollectibleModel;
    return UpgradesTab(data);
}

Task<bool> UpgradesScreens::HandleUpgradesDeepLink(QStringList args, bool clearStack) {
    if (!GameConfig::HasUpgradeablesFor(GameConfig::Bundle()) ||
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_UPGRADES) !=
            FeatureState::On) {
        co_return false;
    }
    const QString first = args.value(0).toLower();
    LayoutTemplateDataPtr screen;
    if (first.isEmpty()) {
        screen = GetUpgradesScreen();
    } else if (first == "set" || first == "collection") {
        const QString setId = args.value(1);
        std::optional<UpgradingType> mode;
        QString cardId;
        const QString action = args.value(2).toLower();
        if (!setId.isEmpty() && (action == "upgrade" || action == "burn")) {
            mode = action == "upgrade" ? UpgradingType::UPGRADE : UpgradingType::BURN;
            cardId = args.value(3);
        }
        if (!setId.isEmpty() && !cardId.isEmpty()) {
            UpgradeableSetInfoPtr set;
            std::optional<Collectibles::CollectibleManager::CollectibleMap> cards;
            {
                const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
                Task<UpgradeableSetInfoPtr> finding = FindSet(setId);
                const auto manager = Collectibles::CollectibleManager::Instance();
                Task<std::optional<Collectibles::CollectibleManager::CollectibleMap>> fetching =
                    manager
                        ? manager->GetGroupedCollectiblesByIdAsync({cardId}, QString())
                        : Task<std::optional<Collectibles::CollectibleManager::CollectibleMap>>::Completed(
                              std::nullopt);
                co_await WhenAll(finding, fetching);
                set = finding.Result();
                cards = fetching.Result();
            }
            if (set) {
                CollectibleModelPtr card;
                if (cards) {
                    if (const CollectibleModelPtr* found = cards->Find(cardId); found && *found) {
                        const auto association = (*found)->GetUpgradeAssociation();
                        if ((*found)->OwnedCount() >= 1 && association && association->SetId == set->Id()) {
                            card = *found;
                        }
                    }
                }
                screen = GetUpgradesScreen(set->Id(), set->VariantId(), mode, card);
            }
        } else if (!setId.isEmpty()) {
            UpgradeableSetInfoPtr set;
            {
                const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
                set = co_await FindSet(setId);
            }
            if (set) {
                screen = GetUpgradesScreen(set->Id(), set->VariantId(), mode, nullptr);
            }
        }
    }
    if (!screen) {
        VELog::LogError(QString("Bad upgrades deeplink arguments received: '%1'").arg(args.join('/')));
        co_return false;
    }
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = clearStack});
    co_return true;
}

} // namespace Vexlin::Upgradeables
