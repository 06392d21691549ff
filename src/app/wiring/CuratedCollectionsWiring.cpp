/*
 * Joins curated collections to the feed, card detail, the profile screens and the deep links. Each
 * of those areas has its own slots and its own small data types, so most of the functions
 * translate between collection objects and what the asking side understands. Callbacks given to
 * the collection screens are registered with an endless lifetime, because the functions here have
 * no object to own them. Whether an answer still matters is left to the callback wrapped inside.
 * Screens open on the main middle layout.
 */
#include "app/wiring/Wiring.h"
#include "engine/text/EnumNames.h"
#include "features/collection/presentation/detail/CuratedCollectionPorts.h"
#include "features/curated/presentation/CuratedCollectionLinks.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/curated/presentation/CuratedCollectionsPorts.h"
#include "features/curated/presentation/list/CuratedCollectionsController.h"
#include "features/feed/presentation/FeedPorts.h"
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
    // The owner goes into the list data together with the IDs, and the likers list type tells the
    // shared user list what it is showing.
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        Profile::ProfileScreens::GetFollowUsersScreen(
            Profile::ProfileFollowInitializationData(owner, ListType::Likers, likerIds), DisplayMode::Small,
            QString("Social/LIKERS")));
}

using CardPorts = CollectibleDetail::CuratedCollectionPorts;

/// Card detail's "add to an existing showcase": the user's collections, to pick one for the card.
void AddToExisting(const Collectibles::CollectibleModelPtr& card, CardPorts::Added onAdded) {
    // The screen answers with a full collection, but card detail takes only an ID and a name, so
    // the callback in between reduces one to the other.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    CuratedCollectionScreens::AddCollectibleToExistingCuratedCollectionScreen(
                                        card,
                                        OwnedCallback<Curated::CollectionDetailedInfoPtr>(
                                            Lifetime::Forever(),
                                            [onAdded](const Curated::CollectionDetailedInfoPtr& collection) {
                                                // A null collection is still reported, as two empty
                                                // strings, so the receiver has to check for an empty
                                                // ID.
                                                onAdded(collection ? collection->Id() : QString(),
                                                        collection ? collection->Name() : QString());
                                            }),
                                        {}));
}

/// Card detail's "add to a new showcase": a collection of the card alone, featuring it, with no local limit.
/// The answers go on to card detail's own callbacks, which stay silent once card detail has gone.
void AddToNew(const Collectibles::CollectibleModelPtr& card, CardPorts::Added onCreated,
              OwnedCallback<> onCancel, CardPorts::Failed onError) {
    // The card's ID is passed twice, once as the featured card and once as the only entry of the
    // list. The result code is cast to an int for the error callback, which spares card detail the
    // collection enum but ties it to the numeric values.
    Curated::CuratedCollectionsController::CreateCollection(
        std::nullopt, std::nullopt, card->Id(), {card->Id()},
        {Lifetime::Forever(),
         [onError](Curated::CreateCollectionResultCode code, QString title, QString description,
                   QString message) { onError(static_cast<int>(code), title, description, message); }},
        std::move(onCancel), {Lifetime::Forever(), [onCreated](const Curated::CollectionInfoPtr& collection) {
                                  // As with an existing collection, a null result arrives as an
                                  // empty ID and name.
                                  onCreated(collection ? collection->Id() : QString(),
                                            collection ? collection->Name() : QString());
                              }});
}

/// What a timeline post shows of a collection.
Feed::FeedCuratedCollection ForFeed(const Curated::ICollectionInfo& collection, QStringList cards = {}) {
    // The card list is empty unless the caller supplies one: picks from the list go without cards,
    // and the detailed lookup adds them.
    return {collection.Id(), collection.Name(), collection.FeaturedCollectibleId(), std::move(cards)};
}

/// The timeline's pick of one of the user's collections: the first pick goes to the caller, and leaving
/// without one says none.
void SelectForFeed(std::function<void(std::optional<Feed::FeedCuratedCollection>)> onSelected) {
    // Both callbacks outlive this function and must see the same flag, so it sits in a shared
    // pointer that each of them copies.
    auto answered = std::make_shared<bool>(false);
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        CuratedCollectionScreens::SelectExistingCuratedCollectionScreen(
            {Lifetime::Forever(),
             [onSelected, answered](const Curated::CollectionInfoPtr& collection) {
                 // std::exchange returns the old value while setting the new one. The first answer
                 // reads false and goes through; a later one, such as leaving the screen after a
                 // pick, reads true and is ignored.
                 if (!std::exchange(*answered, true)) {
                     onSelected(collection ? std::optional(ForFeed(*collection)) : std::nullopt);
                 }
             }},
            {Lifetime::Forever(), [onSelected, answered] {
                 // The same flag guards the way out, so a cancel after a pick cannot overwrite it
                 // with nothing.
                 if (!std::exchange(*answered, true)) {
                     onSelected(std::nullopt);
                 }
             }}));
}

Task<Feed::FeedCuratedCollectionAnswer> CollectionForFeed(QString collectionId) {
    // The service takes a list of IDs, so a single collection is asked for as a list of one and
    // read back as the first entry.
    const auto result = co_await Curated::CuratedCollectionsService::Instance()->GetCollectionsDetailedInfo(
        {collectionId}, {});
    // The code goes out as its enum name, so the feed gets text and needs no collection enum. The
    // collection stays empty until the checks below pass.
    Feed::FeedCuratedCollectionAnswer answer{EnumName(result.Code), std::nullopt};
    // The order counts: the value must exist before its list is looked at, and the list must have
    // an entry before first() may be called. The entry itself can be null.
    if (result.Value && !result.Value->isEmpty() && result.Value->first()) {
        const Curated::CollectionDetailedInfoPtr& collection = result.Value->first();
        // A collection without a card list is sent with an empty one, not treated as a failure.
        answer.Collection = ForFeed(*collection, collection->CollectibleIdList().value_or(QStringList()));
    }
    co_return answer;
}

const Wiring curatedCollections([] {
    // Opened in view mode, for whichever profile the feed names, not just the user's own.
    Feed::FeedPorts::OpenCuratedCollection = [](const QString& profileId, const QString& collectionId) {
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            CuratedCollectionScreens::GetUserCuratedCollectionScreen(
                profileId, collectionId, LayoutDefinitions::CuratedCollectionScreenInitMode::VIEW));
    };
    Feed::FeedPorts::SelectCuratedCollection = SelectForFeed;
    Feed::FeedPorts::GetCuratedCollectionsInfo = CollectionForFeed;
    CardPorts::AddToExisting = AddToExisting;
    CardPorts::AddToNew = AddToNew;
    LayoutDefinitions::CuratedCollectionsTabData = CuratedCollectionScreens::CuratedCollectionsTabData;
    Curated::CuratedCollectionsPorts::OpenLikers = OpenLikers;
    Profile::ProfilePorts::OpenUserCuratedCollections = [](const Profile::ProfileViewModel& profile) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        CuratedCollectionScreens::GetUserCuratedCollectionsScreen(profile));
    };
    // The arguments are the lambda's own copy and are moved into the handler, whose task is
    // returned directly.
    DeepLinkRoutes::SetAction(DeepLinkConstants::CURATED_COLLECTIONS, [](QStringList args, bool clearStack) {
        return Curated::CuratedCollectionLinks::HandleCuratedCollectionsDeepLink(std::move(args), clearStack);
    });
});

} // namespace
} // namespace Vexlin
