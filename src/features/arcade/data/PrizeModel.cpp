/*
 * Turns a list of prizes into per-slot display kinds and counts. The constructor wraps each prize
 * in a Redeemable and sizes the other lists to match, so one range check covers every list.
 * Queries outside the range give a neutral answer: false, null, an empty list, 0 or Gems.
 * Classification writes its result back into the model, which makes it the one query that changes
 * state.
 */
#include "features/arcade/data/PrizeModel.h"

namespace Vexlin::Arcade {
namespace {

using Redemption::Redeemable;

/// The customization types the reward unlocks, an absent map counting as empty.
int CustomizationTypeCount(const Redemption::RedeemableData* data) {
    return data && data->CustomizationUnlocks ? int(data->CustomizationUnlocks->Keys().size()) : 0;
}

bool HasTitle(const Redeemable& reward) {
    return reward.HasCustomizationOfType(Redeemable::USER_TITLE1_TYPE) ||
           reward.HasCustomizationOfType(Redeemable::USER_TITLE2_TYPE);
}

int SumOf(const StringMap<int>& quantities) {
    int sum = 0;
    for (const int quantity : quantities.Values()) {
        sum += quantity;
    }
    return sum;
}

} // namespace

// Sizes are read from the member because the parameter has already been moved from.
PrizeModel::PrizeModel(QList<PrizeData> prizes) : prizeData(std::move(prizes)) {
    prizeTypes = QList<PrizeType>(prizeData.size(), PrizeType::Gems);
    prizeCounts = QList<int>(prizeData.size(), 0);
    redeemables.reserve(prizeData.size());
    for (const PrizeData& prize : prizeData) {
        redeemables.append(Redeemable(prize.Redeemable, std::nullopt));
    }
}

bool PrizeModel::IsClaimed(int index) const {
    return InRange(index) && prizeData[index].Claimed;
}

const PrizeData* PrizeModel::GetPrizeAt(int index) const {
    return InRange(index) ? &prizeData[index] : nullptr;
}

const Redeemable* PrizeModel::RedeemableAt(int index) const {
    return InRange(index) ? &redeemables[index] : nullptr;
}

bool PrizeModel::IsOnlyAvatarUnlock(int index) const {
    if (!InRange(index)) {
        return false;
    }
    const Redeemable& reward = redeemables[index];
    return reward.UnlockedCustomizationIdsOfType(Redeemable::AVATAR_TYPE).size() == 1 && !HasTitle(reward);
}

QStringList PrizeModel::GetAvatarsFromIndex(int index) const {
    return InRange(index) ? redeemables[index].UnlockedCustomizationIdsOfType(Redeemable::AVATAR_TYPE)
                          : QStringList();
}

// Later checks override earlier ones, and the count decides at the end whether one kind can stand
// for the slot. Gems with coins count 2 and give Multiple; a single card counts 1 and gives Cards.
// The count is a reference into the model, so a second call on a gems-only slot would count 2 and
// answer Multiple.
PrizeType PrizeModel::GetPrizeTypeInSlot(int index) {
    if (!InRange(index)) {
        return PrizeType::Gems;
    }
    const Redeemable& reward = redeemables[index];
    const Redemption::RedeemableData* data = prizeData[index].Redeemable.get();
    const int kinds = CustomizationTypeCount(data);
    const bool hasAvatar = reward.HasCustomizationOfType(Redeemable::AVATAR_TYPE);
    PrizeType type = prizeTypes[index];
    int& count = prizeCounts[index];
    if (reward.HasGems()) {
        ++count;
        type = PrizeType::Gems;
    }
    if (reward.HasCoins()) {
        ++count;
        type = PrizeType::Coins;
    }
    if (reward.HasPacks()) {
        count += SumOf(reward.Packs());
        type = PrizeType::Packs;
    }
    if (data && data->Tickets >= 1) {
        ++count;
        type = PrizeType::Tickets;
    }
    if (hasAvatar && kinds == 1) {
        ++count;
        type = PrizeType::Avatar;
    }
    if (HasTitle(reward) && kinds == 1) {
        ++count;
        type = PrizeType::UserTitles;
    }
    if (kinds >= 2) {
        count += kinds;
        if (HasTitle(reward) && hasAvatar) {
            type = PrizeType::Multiple;
        } else if (HasTitle(reward) || !hasAvatar) {
            type = PrizeType::UserTitles;
        } else {
            type = PrizeType::Avatar;
        }
    }
    if (reward.HasCollectibles()) {
        count += SumOf(reward.Collectibles());
        if (count == 1 && reward.Collectibles().Keys().size() == 1) {
            type = PrizeType::Cards;
        }
    }
    // Several customizations alone keep the type chosen above: two title kinds give kinds 2 and
    // count 2, so UserTitles stays. Gems beside them make the count 3, and the slot becomes
    // Multiple.
    if (count >= 2 && kinds < count) {
        type = PrizeType::Multiple;
    }
    prizeTypes[index] = type;
    return type;
}

} // namespace Vexlin::Arcade
