#include "app/wiring/Wiring.h"
#include "features/collection/presentation/detail/CuratedCollectionPorts.h"
#include "features/curated/presentation/CuratedCollectionLinks.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/curated/presentation/CuratedCollectionsPorts.h"
#include "features/curated/presentation/list/CuratedCollectionsController.h"
#include "features/profile/presentation/ProfilePorts.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Curated::CuratedCollectionScreens;

/// A collection's likers, in the user list of the profile screens.
void OpenLikers(const Profile::ProfileViewModel& owner, const QStringList& likerIds) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Profile::ProfileScreens::GetFollowUsersScreen(
            Profile::ProfileFollowInitializationData(owner, ListType::Likers, likerIds), DisplayMode::Small,
            QString("Social/LIKERS")));
}

using CardPorts = CollectibleDetail::CuratedCollectionPorts;

/// Card detail's "add to an existing showcase": the user's collections, to pick one for the card.
void AddToExisting(const Collectibles::CollectibleModelPtr& card, CardPorts::Added onAdded) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    CuratedCollectionScreens::AddCollectibleToExistingCuratedCollectionScreen(
                                        card,
                                        OwnedCallback<Curated::CollectionDetailedInfoPtr>(
                                            Lifetime::Forever(),
                                            [onAdded](const Curated::CollectionDetailedInfoPtr& collection) {
                                                onAdded(collection ? collection->Id() : QString(),
                                                        collection ? collection->Name() : QString());
                                            }),
                                        {}));
}

/// Card detail's "add to a new showcase": a collection of the card alone, featuring it, with no local limit.
void AddToNew(const Collectibles::CollectibleModelPtr& card, CardPorts::Added onCreated,
              std::function<void()> onCancel, CardPorts::Failed onError) {
    Curated::CuratedCollectionsController::CreateCollection(
        std::nullopt, std::nullopt, card->Id(), {card->Id()},
        [onError](Curated::CreateCollectionResultCode code, QString title, QString description,
                  QString message) { onError(static_cast<int>(code), title, description, message); },
        std::move(onCancel),
        [onCreated](const Curated::CollectionInfoPtr& collection) {
            onCreated(collection ? collection->Id() : QString(), collection ? collection->Name() : QString());
        });
}

const Wiring curatedCollections([] {
    CardPorts::AddToExisting = AddToExisting;
    CardPorts::AddToNew = AddToNew;
    LayoutDefinitions::CuratedCollectionsTabData = CuratedCollectionScreens::CuratedCollectionsTabData;
    Curated::CuratedCollectionsPorts::OpenLikers = OpenLikers;
    Profile::ProfilePorts::OpenUserCuratedCollections = [](const Profile::ProfileViewModel& profile) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        CuratedCollectionScreens::GetUserCuratedCollectionsScreen(profile));
    };
    DeepLinkRoutes::SetAction(DeepLinkConstants::CURATED_COLLECTIONS, [](QStringList args, bool clearStack) {
        return Curated::CuratedCollectionLinks::HandleCuratedCollectionsDeepLink(std::move(args), clearStack);
    });
});

} // namespace
} // namespace Vexlin
