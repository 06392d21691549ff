#pragma once

#include "features/redemption/business/RedemptionSequenceData.h"
#include "features/redemption/data/RedemptionResponseData.h"

namespace Vexlin::Redemption {

/// Where every claim ends: opens the packs the answer created, fetches its loose cards, plays the
/// celebration and then announces what was acquired. It leaves the profile and the progression to the
/// caller.
class RedemptionAcquisitionHelper {
public:
    /// How a claim ended, for callers that must tell leaving the celebration from a failure.
    enum class AcquireOutcome {
        /// Nothing came with the claim; nothing was shown or announced.
        NothingDelivered,
        /// Delivered and celebrated; the caller carries on.
        Continue,
        /// Delivered, but the user left the celebration for another screen (a set link).
        LeftCelebration
    };

    RedemptionAcquisitionHelper() = delete;

    /// The celebration's result: true when the caller carries on, false when the user left for another
    /// screen, and false when there was nothing to deliver. `showOnlySummary` has no effect.
    static Task<bool> AcquireAsync(RedemptionResponseDataPtr data, bool showOnlySummary,
                                   std::shared_ptr<Fields::IPropertyFieldWrapper> theme);
    static Task<AcquireOutcome> Acquire(RedemptionResponseDataPtr data, bool showOnlySummary,
                                        std::shared_ptr<Fields::IPropertyFieldWrapper> theme);
    /// One container per opened pack; none when the opening failed.
    static Task<std::optional<QList<ContainerDataPtr>>> Open(RedemptionResponseDataPtr data);
    /// The loose cards as one container; none when no card was found or the fetch failed.
    static Task<ContainerDataPtr>
    GetCardInstanceCollectibleContainer(QList<Collectibles::CollectibleInstanceModel> instances);

private:
    static void Track(const RedemptionResponseData& data);
};

} // namespace Vexlin::Redemption
