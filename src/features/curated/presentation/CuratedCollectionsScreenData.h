#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/profile/business/ProfileViewModel.h"

#include <variant>

namespace Vexlin::Collectibles {
class CollectibleModel;
}

namespace Vexlin::Curated {

/// Whose collections the list shows, and what a tap on one does.
enum class CuratedCollectionsMode {
    INVALID,
    USER_COLLECTIONS,
    ADD_COLLECTIBLE,
    ALL_COLLECTIONS,
    SELECT_COLLECTION
};

/// Picking one of the user's collections that has a featured card, for another feature.
struct SelectCollectionScreenData {
    OwnedCallback<CollectionInfoPtr> onSelected;
    OwnedCallback<> onCancelled;
};

/// Adding a card to one of the user's collections.
struct AddCollectibleScreenData {
    std::shared_ptr<Collectibles::CollectibleModel> collectible;
    OwnedCallback<CollectionDetailedInfoPtr> onAdded;
    OwnedCallback<> onCancelled;
};

struct UserCollectionsByIdScreenData {
    CuratedCollectionsMode mode = CuratedCollectionsMode::USER_COLLECTIONS;
    QString profileId;
};

struct UserCollectionsByProfileScreenData {
    CuratedCollectionsMode mode = CuratedCollectionsMode::USER_COLLECTIONS;
    std::optional<Profile::ProfileViewModel> profile;
};

/// What the collections list opens with, boxed as its screen data.
using CuratedCollectionsScreenData =
    std::variant<SelectCollectionScreenData, AddCollectibleScreenData, UserCollectionsByIdScreenData,
                 UserCollectionsByProfileScreenData>;

/// The collection screen's data: the owner's profile id, the collection's id, and whether it opens on the
/// featured-card picker.
struct CuratedCollectionScreenData {
    QString profileId;
    QString collectionId;
    int initMode = 0;
};

} // namespace Vexlin::Curated
