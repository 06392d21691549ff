/*
 * Answers the screens' questions about an award from the records the server sent. The id, the
 * status and the earned and claimed dates are looked up in the user's instance first, so replacing
 * the instance after a claim changes these answers at once. Title, expiry, give-out time and
 * variant come from the definition alone. Dates stay text in the records, and the minimum date
 * stands for a missing one.
 */
#include "features/awards/data/AwardModel.h"

#include "core/logging/VELog.h"

namespace Vexlin::Awards {
namespace {

/// "granted" and "claimed" are the two states of an instance; anything else says nothing.
std::optional<AwardStatus> InstanceStatusOf(const QString& status) {
    if (status == AwardModel::GRANTED_STATUS) {
        return AwardStatus::Claimable;
    }
    if (status == AwardModel::CLAIMED_STATUS) {
        return AwardStatus::Claimed;
    }
    return std::nullopt;
}

} // namespace

AwardModel::AwardModel(AwardData data) {
    TakeData(std::move(data));
}

AwardModel::AwardModel(SetAwardInstance instance) {
    if (instance.AwardsData.isEmpty()) {
        VELog::LogError("Invalid award data!");
    } else {
        // The definition is copied out here, before the instance itself is moved from below.
        TakeData(instance.AwardsData.first());
    }
    setAwardInstance = std::make_shared<const SetAwardInstance>(std::move(instance));
}

void AwardModel::TakeData(AwardData data) {
    if (data.Redeemable) {
        // Built while `data` still holds the definition, which the move below takes away.
        redeemable = std::make_shared<Redemption::Redeemable>(data.Redeemable, std::nullopt);
    }
    awardData = std::move(data);
}

QString AwardModel::InstanceId() const {
    if (setAwardInstance) {
        return setAwardInstance->Id;
    }
    return awardData ? awardData->InstanceId : QString();
}

DateTime AwardModel::DateOf(const QString& text) {
    return text.isEmpty() ? DateTime::MinValue() : DateTime::ParseOrMin(text);
}

DateTime AwardModel::CachedDate(const QString& text, DateTime& cache) {
    // The minimum date also means "not parsed yet", so a text is parsed on the first call and
    // again only if it gave the minimum.
    if (!text.isEmpty() && cache.IsMinValue()) {
        cache = DateOf(text);
    }
    return cache;
}

DateTime AwardModel::ExpirationTime() const {
    return awardData ? CachedDate(awardData->ExpirationTime, expirationTime) : expirationTime;
}

DateTime AwardModel::GiveOutTime() const {
    return awardData ? CachedDate(awardData->TimedGiveoutTime, giveOutTime) : giveOutTime;
}

// A known state of the instance decides. Otherwise the definition's fields do: an instance status
// of "granted" there gives Claimable, an unknown word gives Expired, and none at all with a
// definition status of "available" gives Available.
AwardStatus AwardModel::Status() const {
    if (setAwardInstance) {
        if (const auto status = InstanceStatusOf(setAwardInstance->InstanceStatus)) {
            return *status;
        }
    }
    if (!awardData) {
        return AwardStatus::Expired;
    }
    if (!awardData->InstanceStatus.isNull()) {
        return InstanceStatusOf(awardData->InstanceStatus).value_or(AwardStatus::Expired);
    }
    return awardData->DefinitionStatus == AVAILABLE_STATUS ? AwardStatus::Available : AwardStatus::Expired;
}

DateTime AwardModel::EarnedAt() const {
    if (setAwardInstance) {
        // An instance without this date gives the minimum; the definition's date is not tried.
        return DateOf(setAwardInstance->EarnedAt);
    }
    return awardData ? DateOf(awardData->EarnedAt) : DateTime::MinValue();
}

DateTime AwardModel::ClaimedAt() const {
    if (setAwardInstance) {
        return DateOf(setAwardInstance->ClaimedAt);
    }
    return awardData ? DateOf(awardData->ClaimedAt) : DateTime::MinValue();
}

int AwardModel::CollectibleCount() const {
    return awardData && awardData->VariantData ? awardData->VariantData->CollectibleCount : 0;
}

QString AwardModel::WaveId() const {
    return awardData && awardData->VariantData ? awardData->VariantData->WaveId : QString();
}

QString AwardModel::VariantId() const {
    return awardData && awardData->VariantData ? awardData->VariantData->Id : QString();
}

AwardProgressModel::AwardProgressModel(AwardProgressData data) : awardProgressData(std::move(data)) {
    if (!awardProgressData.AwardsData.isEmpty()) {
        Award = std::make_shared<AwardModel>(awardProgressData.AwardsData.first());
    }
}

std::pair<int, int> AwardProgressModel::Count() const {
    // With 3 cards owned of 10 this is (3, 10), and without a definition (3, 0), so check the
    // second number before dividing by it.
    return {awardProgressData.Progress, Award ? Award->CollectibleCount() : 0};
}

void GrantedAwardsModel::AddGrantedAwardData(const GrantedAwardData& award) {
    // Ids are kept once each, so two awards in one variant add 1 to the number of variants.
    SetIds.insert(award.SetId);
    WaveIds.insert(award.WaveId);
    VariantIds.insert(award.VariantId);
}

void GrantedAwardsModel::AddGrantedAwardData(const QList<GrantedAwardData>& awards) {
    for (const GrantedAwardData& award : awards) {
        AddGrantedAwardData(award);
    }
}

} // namespace Vexlin::Awards
