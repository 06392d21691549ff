#pragma once

#include "features/redemption/data/RedemptionResponseData.h"

#include <QHash>

namespace Vexlin::Redemption {

/// What something would grant: a store item, a level, a mission, a mail, a prize. Features embed it in their
/// own definitions.
struct RedeemableData {
    RECORD(RedeemableData);
    FIELD(int, XP, "xp");
    FIELD(int, VIP, "vip");
    FIELD(int, Gems, "gems");
    FIELD(int, Coins, "coins");
    /// Pack definition id to number of packs.
    FIELD(std::optional<StringMap<int>>, Packs, "packs");
    /// Card definition id to number of copies.
    FIELD(std::optional<StringMap<int>>, Collectibles, "collectibles");
    FIELD(int, Tickets, "tickets");
    FIELD(std::optional<QStringList>, ProfileTagsAdded, "profile_tags_added");
    FIELD(std::optional<QStringList>, ProfileTagsRemoved, "profile_tags_removed");
    FIELD(std::optional<CustomizationUnlockMap>, CustomizationUnlocks, "customization_unlocks");
    FIELD(std::optional<QStringList>, TrophyDefinitionIDs, "trophies");
    /// Set id to token count. A claim answer reports set tokens in another shape.
    FIELD(std::optional<StringMap<int>>, SetTokens, "set_tokens");
};

using RedeemableDataPtr = std::shared_ptr<const RedeemableData>;
using PackDefinitionMap = StringMap<Packs::PackDefinitionModel>;

/// A reward bundle together with the definitions of the packs it names: answers every question that screens
/// ask of it. Its maps and lists are the record's own; callers read them and leave them as they are.
class Redeemable {
public:
    enum class RedeemableType {
        Mixed = 0,
        Coins = 1,
        Collectible = 2,
        Customization = 3,
        Gems = 4,
        Pack = 5,
        Trophy = 6
    };

    static constexpr auto AVATAR_TYPE = "avatar";
    static constexpr auto USER_TITLE1_TYPE = "user_title1";
    static constexpr auto USER_TITLE2_TYPE = "user_title2";

    /// Without a record the bundle grants nothing, and has no pack definitions.
    Redeemable(RedeemableDataPtr record, const std::optional<PackDefinitionMap>& packDefinitions);

    const RedeemableDataPtr& Data() const { return data; }
    void SetData(RedeemableDataPtr value) { data = std::move(value); }
    const std::optional<PackDefinitionMap>& PackDefinitions() const { return packDefinitions; }
    void SetPackDefinitions(std::optional<PackDefinitionMap> value) { packDefinitions = std::move(value); }

    int Coins() const { return data ? data->Coins : 0; }
    int Gems() const { return data ? data->Gems : 0; }
    int XP() const { return data ? data->XP : 0; }
    int VIP() const { return data ? data->VIP : 0; }
    bool HasCoins() const { return Coins() > 0; }
    bool HasGems() const { return Gems() > 0; }
    bool HasXP() const { return XP() > 0; }
    bool HasVIP() const { return VIP() > 0; }

    const StringMap<int>& Packs() const;
    const StringMap<int>& Collectibles() const;
    bool HasPacks() const { return !Packs().IsEmpty(); }
    bool HasCollectibles() const { return !Collectibles().IsEmpty(); }
    /// Null without a record or a set-token map.
    const StringMap<int>* SetTokens() const;
    bool HasSetTokens() const { return SetTokens() && !SetTokens()->IsEmpty(); }
    const QStringList& Trophies() const;
    bool HasTrophies() const { return !Trophies().isEmpty(); }

    bool HasCustomizationOfType(const QString& type) const;
    const QStringList& UnlockedCustomizationIdsOfType(const QString& type) const;
    bool HasCustomizations() const;

    bool HasPackDefinitions() const { return packDefinitions && !packDefinitions->IsEmpty(); }
    bool HasParallelBucket() const;
    bool HasOddsBuckets() const;

    /// Counted once each: XP, gems, coins, every pack id, card id, avatar, title and trophy.
    int NumUniqueItems() const;
    /// VIP points, tickets and set tokens alone grant nothing that shows.
    bool HasAny() const;

    // Expiry and stock come from the pack definitions alone.
    bool DoesExpire() const;
    bool IsExpired() const;
    /// The earliest expiry, or the minimum date when none of the packs expires.
    DateTime ExpirationDate() const;
    bool ShowCount() const;
    bool IsSoldOut() const;
    /// The fewest packs left among those whose count shows; -1 when none shows it.
    int RemainingCount() const;

    /// `Mixed` for more than one kind of reward.
    RedeemableType CurrentRedeemableType() const;
    /// How many of the single kind; -1 for a mixed bundle. Counts ids, not copies.
    int QuantityOfSingleRedeemable() const;
    QString AnalyticsType() const;

    /// Compares gems, coins, packs, cards, customizations and trophies; XP, VIP, tickets, tags and set tokens
    /// take no part.
    bool Equals(const Redeemable* other) const;

private:
    /// The given definitions of the bundle's packs, in the bundle's order; a pack without one is skipped.
    static PackDefinitionMap CreatePackDefinitions(const RedeemableData& record,
                                                   const std::optional<PackDefinitionMap>& definitions);
    const CustomizationUnlockMap* CustomizationUnlocks() const;
    int UnlockCount(const QString& type) const;

    QHash<RedeemableType, QString> typeNames;
    RedeemableDataPtr data;
    std::optional<PackDefinitionMap> packDefinitions;
};

using RedeemablePtr = std::shared_ptr<Redeemable>;

} // namespace Vexlin::Redemption
