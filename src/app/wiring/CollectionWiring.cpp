/*
 * Connects the user's own collection and the card detail screen to the places that open them. The
 * collection screen is built by one function, used both by the screen slot and by the deep link.
 * The three card detail slots lead to the same opening function and differ in the start index,
 * mode and owner they pass.
 */
#include "app/wiring/Wiring.h"
#include "cards/panels/CollectiblePanel.h"
#include "features/collection/presentation/UserCollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

LayoutTemplateDataPtr LocalUserCollection() {
    const auto profiles = Profile::ProfileManager::Instance();
    // Without a profile manager the screen data is still built, with an empty profile ID.
    const QString profileId = profiles ? profiles->ProfileId() : QString();
    return LayoutDefinitions::GetLocalUserCollectionScreen(
        Value::Box(Collection::UserCollectionInitializationData(profileId)));
}

/// "collection" opens the user's own collection.
Task<bool> OpenCollection(QStringList, bool clearStack) {
    // The link reports success only after the navigation has finished, and its arguments play no
    // part.
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LocalUserCollection(),
                                             {.clearStack = clearStack});
    co_return true;
}

const Wiring collection([] {
    FeatureScreens::LocalUserCollection = LocalUserCollection;
    DeepLinkRoutes::SetAction(DeepLinkConstants::USER_COLLECTION, OpenCollection);

    // Card lists elsewhere open the card detail screen on the cards they show.
    Collectibles::CollectiblePanel::OpenCardDetail = [](QList<Collectibles::CollectibleModelPtr> cards,
                                                        int startIndex) {
        // The list arrives by value, so it can be moved on without touching the caller's own list.
        CollectibleDetail::OpenLocalCollectibleDetail(std::move(cards), startIndex);
    };
    Redemption::RedeemableItemPanel::OpenCollectibleDetail =
        [](QList<Collectibles::CollectibleModelPtr> cards, int index) {
            CollectibleDetail::OpenLocalCollectibleDetail(std::move(cards), index);
        };
    Collection::CollectiblesSelectionPorts::OpenCollectibleDetail =
        [](QList<Collectibles::CollectibleModelPtr> cards,
           CollectibleDetail::CollectibleDetailModeDataPtr mode, QString ownerProfileId) {
            // This slot has no index to offer, so detail starts at the first card. Mode and owner
            // are passed on here, while the two slots above leave them to their defaults.
            CollectibleDetail::OpenLocalCollectibleDetail(std::move(cards), 0, std::move(mode),
                                                          std::move(ownerProfileId));
        };
});

} // namespace
} // namespace Vexlin
