/*
 * Answers, for the sets feature, what the cards, the feature screens and two deep links ask for,
 * once the wiring step runs the registered function. Cards reach the set collection manager
 * through one shared configuration source. A "sets" link ends in the collection screen or in the
 * manager's set details, depending on its arguments.
 */
#include "app/wiring/Wiring.h"
#include "cards/collectibles/CardPorts.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Sets::SetCollectionManager;
using SetsScreenType = LayoutDefinitions::SetsScreenType;

/// Cards learn the upgrade configuration of their variant from the set collection manager.
class SetUpgradeConfigs : public Collectibles::IUpgradeConfigSource {
public:
    Collectibles::UpgradeFiltersModelPtr GetSetVariantConfig(const QString& variantId) const override {
        return SetCollectionManager::GetSetVariantConfig(variantId);
    }

    Task<Answer> GetGroupedSetVariantConfigAsync(QString variantId, CancellationToken token) override {
        return SetCollectionManager::GetGroupedSetVariantConfigAsync(std::move(variantId), std::move(token));
    }
};

// Asks for the navigation without waiting on it, so true does not tell that the screen has opened.
bool OpenSetsScreen(SetsScreenType tab, bool clearStack) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetSetsScreen(tab),
                                    {.clearStack = clearStack});
    return true;
}

/// "sets" alone opens the set collection; "sets:set[:wave[:variant]]" opens the set at that wave and variant.
Task<bool> HandleSetDeepLink(QStringList args, bool clearStack) {
    if (args.isEmpty()) {
        return Task<bool>::Completed(OpenSetsScreen(SetsScreenType::SETS, clearStack));
    }
    Sets::SetDetailInitializationData data;
    // Each size check guards the index read after it. For "sets:s1:w2" the arguments are {s1, w2}:
    // WaveId becomes w2 and VariantId keeps its default.
    if (args.size() > 1) {
        data.WaveId = args[1];
    }
    if (args.size() > 2) {
        data.VariantId = args[2];
    }
    return SetCollectionManager::OpenSetDetails(data, args[0], clearStack);
}

// The function must stay free of captures, since Wiring stores a plain function pointer.
const Wiring sets([] {
    Collectibles::CardPorts::UpgradeConfigs = std::make_shared<SetUpgradeConfigs>();
    FeatureScreens::Awards = [] { return LayoutDefinitions::GetSetsScreen(SetsScreenType::AWARDS); };
    DeepLinkRoutes::SetAction(DeepLinkConstants::SETS, HandleSetDeepLink);
    DeepLinkRoutes::SetAction(DeepLinkConstants::AWARDS, [](QStringList, bool clearStack) {
        return Task<bool>::Completed(OpenSetsScreen(SetsScreenType::AWARDS, clearStack));
    });
});

} // namespace
} // namespace Vexlin
