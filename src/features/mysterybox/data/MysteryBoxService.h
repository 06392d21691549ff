#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/mysterybox/data/MysteryBoxModels.h"

#include <optional>

namespace Vexlin::MysteryBox {

/// Asks when the next box can be claimed, and claims it.
class MysteryBoxService : public Service<MysteryBoxService> {
public:
    static constexpr auto GET_NEXT_MYSTERY_BOX_TIME_ENDPOINT = "dispensary://mystery_box_instances/info";
    static constexpr auto CLAIM_MYSTERY_BOX_ENDPOINT = "dispensary://mystery_box_instances/claim";
    /// The one server error that a claim tells apart.
    static constexpr int NOT_CLAIMABLE_YET_CODE = 13400;

    /// Numbered as the box's own, not as the app's other result codes.
    enum class ClaimResultCode { SUCCESS = 0, NOT_CLAIMABLE_YET = 1, UNKNOWN_ERROR = 2 };

    struct ClaimResult {
        std::shared_ptr<MysteryBoxClaimModel> model;
        ClaimResultCode code = ClaimResultCode::UNKNOWN_ERROR;
        QString message;
    };

    /// None, logged, when anything is missing or wrong.
    Task<std::shared_ptr<MysteryBoxInfoModel>>
    FetchMysteryBoxAsync(std::optional<CancellationToken> token = {});
    /// Claiming is a GET as well.
    Task<ClaimResult> ClaimAsync();
};

/// Asks what the next box can hold.
class MysteryBoxDetailService : public Service<MysteryBoxDetailService> {
public:
    static constexpr auto GET_MYSTERY_BOX_DEFINITION_DETAILS =
        "dispensary://mystery_box_definitions/get_details";

    enum class FetchDetailsResultCode { SUCCESS = 0, UNKNOWN_ERROR = 1, CANCELLED = 2 };

    struct FetchDetailsResult {
        MysteryBoxDetailModelPtr model;
        FetchDetailsResultCode code = FetchDetailsResultCode::UNKNOWN_ERROR;
        QString message;
    };

    Task<FetchDetailsResult> FetchMysteryBoxDetailAsync(std::optional<CancellationToken> token = {});
};

} // namespace Vexlin::MysteryBox
