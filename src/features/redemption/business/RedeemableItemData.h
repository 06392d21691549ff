#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/packs/data/PackDefinitionModel.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/trophies/business/TrophyModel.h"

namespace Vexlin::Redemption {

/// One reward as a reward item panel lists it: its kind, its id and count, and the model of that kind once
/// it has been fetched.
class RedeemableItemData {
public:
    enum class Type {
        Coin = 0,
        Gem = 1,
        Pack = 2,
        Collectible = 3,
        Avatar = 4,
        Parallel = 5,
        Trophy = 6,
        CraftInfo = 7,
        UserTitle1 = 8,
        UserTitle2 = 9,
        XP = 10,
        ParallelBucket = 11,
        OddsBucket = 12,
        SetTokens = 13,
        VIP = 14,
    };

    RedeemableItemData(Type type, QString id, int count) : itemType(type), id(std::move(id)), count(count) {}
    RedeemableItemData(Type type, int count) : itemType(type), count(count) {}
    RedeemableItemData(Collectibles::CollectibleModelPtr card, int count);
    RedeemableItemData(Customization::AvatarDefinitionPtr avatar, int count);
    RedeemableItemData(Trophies::TrophyModelPtr trophy, int count);

    Type ItemType() const { return itemType; }
    void SetItemType(Type value) { itemType = value; }
    const QString& Id() const { return id; }
    void SetId(QString value) { id = std::move(value); }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }

    // Setting a model also takes its id; clearing one leaves the id.
    const Collectibles::CollectibleModelPtr& Collectible() const { return collectible; }
    void SetCollectible(Collectibles::CollectibleModelPtr value);
    const Customization::AvatarDefinitionPtr& AvatarDefinition() const { return avatarDefinition; }
    void SetAvatarDefinition(Customization::AvatarDefinitionPtr value);
    const std::optional<Sets::SetCollectionManager::SetInfo>& SetTokensInfo() const { return setTokensInfo; }
    void SetSetTokensInfo(std::optional<Sets::SetCollectionManager::SetInfo> value);
    const Customization::UserTitleDefinitionPtr& UserTitle1Definition() const { return userTitle1Definition; }
    void SetUserTitle1Definition(Customization::UserTitleDefinitionPtr value);
    const Customization::UserTitleDefinitionPtr& UserTitle2Definition() const { return userTitle2Definition; }
    void SetUserTitle2Definition(Customization::UserTitleDefinitionPtr value);
    const Trophies::TrophyModelPtr& Trophy() const { return trophy; }
    void SetTrophy(Trophies::TrophyModelPtr value);
    const Packs::PackDefinitionPtr& Pack() const { return pack; }
    void SetPack(Packs::PackDefinitionPtr value);

    const std::optional<Packs::OddsBucketModel>& OddsBucket() const { return oddsBucket; }
    void SetOddsBucket(std::optional<Packs::OddsBucketModel> value) { oddsBucket = std::move(value); }
    /// A list of parallel buckets has no id of its own: setting one clears the id.
    const std::optional<QList<Packs::ParallelBucketModel>>& ParallelBucket() const { return parallelBucket; }
    void SetParallelBucket(std::optional<QList<Packs::ParallelBucketModel>> value);

    /// The same kind, count and thing; currencies, parallels, craft info, XP, odds buckets, set tokens and
    /// VIP points never compare equal.
    bool Compare(const RedeemableItemData& other) const;

private:
    Type itemType;
    QString id;
    int count = 1;
    Collectibles::CollectibleModelPtr collectible;
    Customization::AvatarDefinitionPtr avatarDefinition;
    std::optional<Sets::SetCollectionManager::SetInfo> setTokensInfo;
    Customization::UserTitleDefinitionPtr userTitle1Definition;
    Customization::UserTitleDefinitionPtr userTitle2Definition;
    Trophies::TrophyModelPtr trophy;
    std::optional<Packs::OddsBucketModel> oddsBucket;
    Packs::PackDefinitionPtr pack;
    std::optional<QList<Packs::ParallelBucketModel>> parallelBucket;
};

using RedeemableItemDataPtr = std::shared_ptr<RedeemableItemData>;

} // namespace Vexlin::Redemption
