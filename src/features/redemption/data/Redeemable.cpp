/*
 * Answers questions about a reward bundle by reading two sources: the record says what is granted,
 * and the pack definitions say how its packs expire, sell out and roll. The constructor narrows
 * the given definitions to the packs in the record. The accessors turn a missing record, map or
 * list into an empty one or null, and the counting, typing and comparing methods build on them.
 * Definitions and record can be replaced separately, and nothing here brings them back in line
 * afterwards.
 */
#include "features/redemption/data/Redeemable.h"

#include "core/logging/ConsoleLog.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace Vexlin::Redemption {
namespace {

constexpr ConsoleLog Log("Redeemable");

// Shared empty values, so that accessors returning a reference have something lasting to refer to
// when the record lacks the field.
const StringMap<int> NoCounts;
const QStringList NoIds;

/// Both absent, or both present with the same ids at the same counts.
bool SameCounts(const std::optional<StringMap<int>>& mine, const std::optional<StringMap<int>>& theirs) {
    if (!mine || !theirs) {
        return !mine && !theirs;
    }
    if (mine->Count() != theirs->Count()) {
        return false;
    }
    // With equal sizes and unique keys, finding each of my entries among theirs proves the maps
    // equal; no second pass the other way is needed.
    return std::ranges::all_of(*mine, [&](const auto& entry) {
        const int* count = theirs->Find(entry.first);
        return count && *count == entry.second;
    });
}

/// Both absent, or both present, of one size, with every id of mine among theirs.
bool SameIds(const std::optional<QStringList>& mine, const std::optional<QStringList>& theirs) {
    if (!mine || !theirs) {
        return !mine && !theirs;
    }
    // Order plays no part: [a, b] matches [b, a].
    return mine->size() == theirs->size() &&
           std::ranges::all_of(*mine, [&](const QString& id) { return theirs->contains(id); });
}

// Compares type by type. A type with an absent list differs from the same type with an empty one,
// because SameIds matches an absent list only with another absent one.
bool SameUnlocks(const CustomizationUnlockMap* mine, const CustomizationUnlockMap* theirs) {
    if (!mine || !theirs) {
        return !mine && !theirs;
    }
    if (mine->Count() != theirs->Count()) {
        return false;
    }
    return std::ranges::all_of(*mine, [&](const auto& entry) {
        const std::optional<QStringList>* ids = theirs->Find(entry.first);
        return ids && SameIds(entry.second, *ids);
    });
}

} // namespace

Redeemable::Redeemable(RedeemableDataPtr record, const std::optional<PackDefinitionMap>& definitions)
    : typeNames{{RedeemableType::Mixed, "Mixed"},
                {RedeemableType::Coins, "Coins"},
                {RedeemableType::Collectible, "Collectible"},
                {RedeemableType::Customization, "Customization"},
                {RedeemableType::Gems, "Gems"},
                {RedeemableType::Pack, "Pack"},
                {RedeemableType::Trophy, "Trophy"}} {
    if (!record) {
        // Leaves packDefinitions absent, so the expiry and stock questions all take their "no
        // definitions" answer.
        return;
    }
    // Must come before the move below, which empties the record pointer that this call
    // dereferences.
    packDefinitions = CreatePackDefinitions(*record, definitions);
    data = std::move(record);
}

PackDefinitionMap Redeemable::CreatePackDefinitions(const RedeemableData& record,
                                                    const std::optional<PackDefinitionMap>& definitions) {
    PackDefinitionMap found;
    if (!definitions || !record.Packs) {
        return found;
    }
    for (const QString& packId : record.Packs->Keys()) {
        if (const Packs::PackDefinitionModel* definition = definitions->Find(packId)) {
            found.Set(packId, *definition);
        } else {
            // The pack stays in the record and still counts as a reward; it only has no say in
            // expiry, stock or buckets.
            Log.Warning("Could not find pack definition for {0}", packId);
        }
    }
    return found;
}

// Refers into the record without copying. SetData can release that record, so a caller should not
// hold the reference across it.
const StringMap<int>& Redeemable::Packs() const {
    return data && data->Packs ? *data->Packs : NoCounts;
}

const StringMap<int>& Redeemable::Collectibles() const {
    return data && data->Collectibles ? *data->Collectibles : NoCounts;
}

const StringMap<int>* Redeemable::SetTokens() const {
    return data && data->SetTokens ? &*data->SetTokens : nullptr;
}

const QStringList& Redeemable::Trophies() const {
    return data && data->TrophyDefinitionIDs ? *data->TrophyDefinitionIDs : NoIds;
}

const CustomizationUnlockMap* Redeemable::CustomizationUnlocks() const {
    return data && data->CustomizationUnlocks ? &*data->CustomizationUnlocks : nullptr;
}

bool Redeemable::HasCustomizationOfType(const QString& type) const {
    const CustomizationUnlockMap* unlocks = CustomizationUnlocks();
    if (!unlocks) {
        return false;
    }
    const std::optional<QStringList>* ids = unlocks->Find(type);
    // Three things must hold: the type is listed, its list is present, and the list has an id.
    return ids && *ids && !(*ids)->isEmpty();
}

const QStringList& Redeemable::UnlockedCustomizationIdsOfType(const QString& type) const {
    if (!HasCustomizationOfType(type)) {
        return NoIds;
    }
    // The check above has established that the map, the entry and its list exist, so both
    // dereferences have a target.
    return **CustomizationUnlocks()->Find(type);
}

int Redeemable::UnlockCount(const QString& type) const {
    return static_cast<int>(UnlockedCustomizationIdsOfType(type).size());
}

// Accepts an unlock of any type, while NumUniqueItems counts only avatars and the two title types.
bool Redeemable::HasCustomizations() const {
    return data && RedemptionResponseData::ValidateCustomizationUnlocks(data->CustomizationUnlocks);
}

// One pack with a non-empty bucket list is enough; an absent list counts like an empty one.
bool Redeemable::HasParallelBucket() const {
    return HasPackDefinitions() && std::ranges::any_of(packDefinitions->Values(), [](const auto& definition) {
               return definition.ParallelBuckets && !definition.ParallelBuckets->isEmpty();
           });
}

bool Redeemable::HasOddsBuckets() const {
    return HasPackDefinitions() && std::ranges::any_of(packDefinitions->Values(), [](const auto& definition) {
               return definition.OddsBuckets && !definition.OddsBuckets->isEmpty();
           });
}

int Redeemable::NumUniqueItems() const {
    // Amounts and copies do not add up here: 500 coins, 3 copies of one pack and 2 different cards
    // make 1 + 1 + 2 = 4.
    return (HasXP() ? 1 : 0) + (HasGems() ? 1 : 0) + (HasCoins() ? 1 : 0) + Packs().Count() +
           Collectibles().Count() + UnlockCount(AVATAR_TYPE) + UnlockCount(USER_TITLE1_TYPE) +
           UnlockCount(USER_TITLE2_TYPE) + static_cast<int>(Trophies().size());
}

bool Redeemable::HasAny() const {
    return HasCoins() || HasCollectibles() || HasCustomizations() || HasGems() || HasPacks() ||
           HasTrophies() || HasPackDefinitions() || HasXP();
}

bool Redeemable::DoesExpire() const {
    return packDefinitions &&
           std::ranges::any_of(packDefinitions->Values(), &Packs::PackDefinitionModel::DoesExpire);
}

// One expired pack makes the whole bundle expired. A pack that is marked as expiring but carries
// the minimum date is passed over, and an expiry equal to the current time already counts as past.
bool Redeemable::IsExpired() const {
    if (!packDefinitions) {
        return false;
    }
    // Read once, so that all packs are measured against the same moment.
    const DateTime now = Clock::UtcNow();
    return std::ranges::any_of(packDefinitions->Values(), [&](const Packs::PackDefinitionModel& definition) {
        return definition.DoesExpire() && !definition.ExpirationDate().IsMinValue() &&
               definition.ExpirationDate() <= now;
    });
}

DateTime Redeemable::ExpirationDate() const {
    std::optional<DateTime> earliest;
    for (const Packs::PackDefinitionModel& definition :
         packDefinitions.value_or(PackDefinitionMap()).Values()) {
        // Without this skip the minimum date would win every comparison below and hide the real
        // expiries.
        if (!definition.DoesExpire() || definition.ExpirationDate().IsMinValue()) {
            continue;
        }
        if (!earliest || definition.ExpirationDate() < *earliest) {
            earliest = definition.ExpirationDate();
        }
    }
    return earliest.value_or(DateTime());
}

bool Redeemable::ShowCount() const {
    return packDefinitions &&
           std::ranges::any_of(packDefinitions->Values(), &Packs::PackDefinitionModel::ShowCount);
}

bool Redeemable::IsSoldOut() const {
    return packDefinitions && std::ranges::any_of(packDefinitions->Values(), [](const auto& definition) {
               // A single pack with none left is enough, provided its count shows: 10 allowed and
               // 10 sold leaves 0, which is below 1.
               return definition.ShowCount && definition.MaxPurchaseCount - definition.SoldCount < 1;
           });
}

int Redeemable::RemainingCount() const {
    std::optional<int> fewest;
    for (const Packs::PackDefinitionModel& definition :
         packDefinitions.value_or(PackDefinitionMap()).Values()) {
        if (definition.ShowCount) {
            // Overselling is held at zero: 10 allowed and 12 sold gives 0, not -2, so the result
            // cannot be confused with the -1 for "no count shown".
            const int left = std::max(0, definition.MaxPurchaseCount - definition.SoldCount);
            // The first pack is compared with itself; after that the smaller number stays, so 7
            // left and then 4 left gives 4.
            fewest = std::min(left, fewest.value_or(left));
        }
    }
    return fewest.value_or(-1);
}

// After the first test at most one counted item remains, so the order of the others matters only
// for unlocks of a type that NumUniqueItems leaves out. Testing customizations last lets a counted
// reward decide the type.
Redeemable::RedeemableType Redeemable::CurrentRedeemableType() const {
    if (NumUniqueItems() > 1) {
        return RedeemableType::Mixed;
    }
    if (HasCoins()) {
        return RedeemableType::Coins;
    }
    if (HasCollectibles()) {
        return RedeemableType::Collectible;
    }
    if (HasGems()) {
        return RedeemableType::Gems;
    }
    if (HasPacks()) {
        return RedeemableType::Pack;
    }
    if (HasTrophies()) {
        return RedeemableType::Trophy;
    }
    if (HasCustomizations()) {
        return RedeemableType::Customization;
    }
    // Reached by a bundle that grants nothing, and by one whose only reward is XP, which has no
    // type of its own.
    Log.Error("BAD REDEEMABLE!");
    return RedeemableType::Mixed;
}

int Redeemable::QuantityOfSingleRedeemable() const {
    switch (CurrentRedeemableType()) {
    case RedeemableType::Coins:
        // Coins and gems give their amount, so 500 coins return 500, whereas one card with 3
        // copies returns 1.
        return Coins();
    case RedeemableType::Collectible:
        return Collectibles().Count();
    case RedeemableType::Customization:
        return UnlockCount(AVATAR_TYPE);
    case RedeemableType::Gems:
        return Gems();
    case RedeemableType::Pack:
        return Packs().Count();
    case RedeemableType::Trophy:
        return static_cast<int>(Trophies().size());
    case RedeemableType::Mixed:
        break;
    }
    return -1;
}

QString Redeemable::AnalyticsType() const {
    // The constructor names every enum value, so the lookup finds an entry for each result.
    return typeNames.value(CurrentRedeemableType());
}

bool Redeemable::Equals(const Redeemable* other) const {
    if (!other) {
        return false;
    }
    if (Gems() != other->Gems() || Coins() != other->Coins()) {
        return false;
    }
    // Packs are compared as maps, whether the bundles list them or not.
    if (!SameCounts(Packs(), other->Packs())) {
        return false;
    }
    // Cards keep their optional here, unlike packs: a bundle without a card map differs from one
    // whose map is empty. Trophies below follow the same rule.
    const auto cards = [](const Redeemable* bundle) {
        return bundle->data ? bundle->data->Collectibles : std::nullopt;
    };
    if (!SameCounts(cards(this), cards(other)) ||
        !SameUnlocks(CustomizationUnlocks(), other->CustomizationUnlocks())) {
        return false;
    }
    const auto trophies = [](const Redeemable* bundle) {
        return bundle->data ? bundle->data->TrophyDefinitionIDs : std::nullopt;
    };
    return SameIds(trophies(this), trophies(other));
}

} // namespace Vexlin::Redemption
