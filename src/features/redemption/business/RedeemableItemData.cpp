/*
 * Holds one reward's kind, id and count beside the fetched model of that kind, and decides whether
 * two rewards are the same. The model setters share the one id field, so the last model set names
 * the item, while the kind is changed separately and no setter here touches it. Compare rests on
 * that id, so an item needs its id or its model set before it can match another.
 */
#include "features/redemption/business/RedeemableItemData.h"

namespace Vexlin::Redemption {

// Going through the setter fills the id as well; a null card leaves it empty, and such an item
// matches nothing in Compare.
RedeemableItemData::RedeemableItemData(Collectibles::CollectibleModelPtr card, int count)
    : itemType(Type::Collectible), count(count) {
    SetCollectible(std::move(card));
}

RedeemableItemData::RedeemableItemData(Customization::AvatarDefinitionPtr avatar, int count)
    : itemType(Type::Avatar), count(count) {
    SetAvatarDefinition(std::move(avatar));
}

RedeemableItemData::RedeemableItemData(Trophies::TrophyModelPtr trophy, int count)
    : itemType(Type::Trophy), count(count) {
    SetTrophy(std::move(trophy));
}

void RedeemableItemData::SetCollectible(Collectibles::CollectibleModelPtr value) {
    if (value) {
        // Read before the move below, which hands the model over and would leave nothing to take
        // the id from.
        id = value->Id();
    }
    collectible = std::move(value);
}

void RedeemableItemData::SetAvatarDefinition(Customization::AvatarDefinitionPtr value) {
    if (value) {
        id = value->Id();
    }
    avatarDefinition = std::move(value);
}

void RedeemableItemData::SetSetTokensInfo(std::optional<Sets::SetCollectionManager::SetInfo> value) {
    if (value) {
        id = value->Id;
    }
    setTokensInfo = std::move(value);
}

void RedeemableItemData::SetUserTitle1Definition(Customization::UserTitleDefinitionPtr value) {
    if (value) {
        id = value->Id();
    }
    userTitle1Definition = std::move(value);
}

void RedeemableItemData::SetUserTitle2Definition(Customization::UserTitleDefinitionPtr value) {
    if (value) {
        id = value->Id();
    }
    userTitle2Definition = std::move(value);
}

void RedeemableItemData::SetTrophy(Trophies::TrophyModelPtr value) {
    if (value) {
        // Takes the definition's id, so two trophies of one definition count as the same thing in
        // Compare.
        id = value->DefinitionId();
    }
    trophy = std::move(value);
}

void RedeemableItemData::SetPack(Packs::PackDefinitionPtr value) {
    if (value) {
        id = value->id;
    }
    pack = std::move(value);
}

void RedeemableItemData::SetParallelBucket(std::optional<QList<Packs::ParallelBucketModel>> value) {
    id.clear();
    parallelBucket = std::move(value);
}

bool RedeemableItemData::Compare(const RedeemableItemData& other) const {
    if (itemType != other.itemType || count != other.count) {
        return false;
    }
    // Two empty ids do not count as the same, so items that never got an id stay distinct.
    const bool sameId = !id.isEmpty() && id == other.id;
    switch (itemType) {
    case Type::Collectible:
    case Type::Avatar:
    case Type::Trophy:
    case Type::UserTitle1:
    case Type::UserTitle2:
    case Type::ParallelBucket:
        return sameId;
    case Type::Pack:
        // A definition's stock changes what the item shows.
        if (!pack) {
            // Without a pack on this side the id alone decides; with one, `other` must hold a pack
            // with equal stock figures too.
            return sameId;
        }
        return sameId && other.pack && pack->ShowCount == other.pack->ShowCount &&
               pack->MaxPurchaseCount == other.pack->MaxPurchaseCount &&
               pack->SoldCount == other.pack->SoldCount;
    default:
        return false;
    }
}

} // namespace Vexlin::Redemption
