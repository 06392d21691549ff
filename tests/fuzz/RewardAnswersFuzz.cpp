// Server answers that grant rewards: claims and purchases, awards claimed, granted, claimable and in
// progress.

#include "features/awards/data/AwardsService.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Awards;
using namespace Vexlin::Redemption;
using namespace Vexlin::Fuzzing;

namespace {

/// What the acquire path asks of a grant before it celebrates it.
void LookAt(const RedemptionResponseData& granted) {
    // The answers are dropped; what counts is that each question can be asked of any grant that
    // was read.
    granted.ToString();
    granted.HasCustomizationUnlocks();
    granted.HasValidCustomization();
    granted.HasSetTokens();
}

void ReadGrant(const QByteArray& answer) {
    // An answer can be well formed and still carry no Data, so both are tested before the grant is
    // looked at.
    if (const auto read = ReadAnswer<RedemptionResponseData>(answer); read && read->Data) {
        LookAt(*read->Data);
    }
}

void ReadClaimedAward(const QByteArray& answer) {
    const auto read = ReadAnswer<AwardsService::ClaimAwardResponseData>(answer);
    // The grant sits one level deeper here and may be absent by itself.
    if (read && read->Data && read->Data->RedemptionResponseData) {
        LookAt(*read->Data->RedemptionResponseData);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Five readers, chosen by the first byte modulo 5: 7 gives 2, the granted awards. An empty
    // input goes to ReadGrant with empty bytes.
    static const Reader readers[] = {
        ReadGrant,
        ReadClaimedAward,
        [](const QByteArray& answer) { ReadAnswer<AwardsService::GrantedAwardResponseData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<AwardsService::ClaimableAwardResponseData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<AwardsService::AwardProgressResponseData>(answer); },
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
