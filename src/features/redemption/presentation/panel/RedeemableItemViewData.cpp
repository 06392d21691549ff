/*
 * Builds the data for one reward cell and works out its main text. The constructors differ in what
 * the caller holds (a bare count, an id, a pack, odds or parallel buckets, or a finished item),
 * and most of them delegate, so the shared arguments are stored in one place. DisplayText then
 * reads the models kept on the item and falls back to a multiplier or an empty text when one is
 * missing.
 */
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"

#include "ui/utility/UIUtility.h"

namespace Vexlin::Redemption {
namespace {

QString Times(int count) {
    return QString("x%1").arg(count);
}

} // namespace

RedeemableItemViewData::RedeemableItemViewData(Type type, int count, Layers layers, Action info)
    : RedeemableItemData(type, count), OnInfoButtonPressed(std::move(info)),
      CollectibleLayers(std::move(layers)) {}

RedeemableItemViewData::RedeemableItemViewData(Type type, QString id, int count, Layers layers, Action info)
    : RedeemableItemData(type, std::move(id), count), OnInfoButtonPressed(std::move(info)),
      CollectibleLayers(std::move(layers)) {}

RedeemableItemViewData::RedeemableItemViewData(Type type, QString id, Packs::PackDefinitionPtr pack,
                                               int count, Layers layers, Action info)
    : RedeemableItemViewData(type, std::move(id), count, std::move(layers), std::move(info)) {
    // A null pack is skipped, so the item has no pack and DisplayText falls back to the count.
    if (pack) {
        SetPack(std::move(pack));
    }
}

RedeemableItemViewData::RedeemableItemViewData(Type type, QString id, Packs::OddsBucketModel bucket,
                                               Packs::PackDefinitionPtr pack, int count, Layers layers,
                                               Action info)
    : RedeemableItemViewData(type, std::move(id), std::move(pack), count, std::move(layers),
                             std::move(info)) {
    // A delegating constructor cannot have other member initialisers, so the bucket is added here,
    // after the pack overload has run its null check.
    SetOddsBucket(std::move(bucket));
}

// A bucket item is fixed at a count of 1 and has no overlay layers.
RedeemableItemViewData::RedeemableItemViewData(Type type, QString id,
                                               QList<Packs::ParallelBucketModel> buckets, Action info)
    : RedeemableItemViewData(type, std::move(id), 1, {}, std::move(info)) {
    SetParallelBucket(std::move(buckets));
}

// The unnamed flag has no effect on the item; it only takes part in picking this overload.
RedeemableItemViewData::RedeemableItemViewData(QString secondaryText, Type type, int count, Layers layers,
                                               bool /*showParallelTag*/)
    : RedeemableItemViewData(type, count, std::move(layers)) {
    SecondaryDisplayText = std::move(secondaryText);
}

RedeemableItemViewData::RedeemableItemViewData(QString secondaryText, Type type, QString id, int count,
                                               Layers layers, Action info)
    : RedeemableItemViewData(type, std::move(id), count, std::move(layers), std::move(info)) {
    SecondaryDisplayText = std::move(secondaryText);
}

RedeemableItemViewData::RedeemableItemViewData(const RedeemableItemData& item, Layers layers, Action info)
    : RedeemableItemData(item), OnInfoButtonPressed(std::move(info)), CollectibleLayers(std::move(layers)) {}

QString RedeemableItemViewData::DisplayText() const {
    switch (ItemType()) {
    case Type::Coin:
    case Type::Gem:
    case Type::XP:
    case Type::SetTokens:
        return UIUtility::FormatNumber(Count(), 0);
    case Type::Pack:
        // Several packs show the multiplier, so 3 gives "x3"; a single one shows its title, or
        // "x1" when the pack or its title is missing.
        if (Count() > 1) {
            return Times(Count());
        }
        return Pack() && !Pack()->Title.isEmpty() ? Pack()->Title : Times(Count());
    case Type::Collectible:
        // Unlike a pack, a single card without its model shows nothing rather than "x1".
        if (Count() > 1) {
            return Times(Count());
        }
        return Collectible() ? Collectible()->FullName() : QString();
    case Type::Avatar:
        return AvatarDefinition() ? AvatarDefinition()->Name() : QString();
    case Type::Parallel:
        return Count() > 1 ? Times(Count()) : QString();
    case Type::Trophy:
        return Trophy() ? Trophy()->Name() : QString();
    case Type::UserTitle1:
        return UserTitle1Definition() ? UserTitle1Definition()->Title() : QString();
    case Type::UserTitle2:
        return UserTitle2Definition() ? UserTitle2Definition()->Title() : QString();
    // These kinds have no main text and leave the switch for the empty string below.
    case Type::CraftInfo:
    case Type::ParallelBucket:
    case Type::OddsBucket:
    case Type::VIP:
        break;
    }
    return {};
}

} // namespace Vexlin::Redemption
