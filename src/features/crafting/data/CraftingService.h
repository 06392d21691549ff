#pragma once

#include "core/network/ResponseInfo.h"
#include "core/network/Service.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/crafting/data/CraftingRecords.h"

namespace Vexlin::Crafting {

/// The server's side of the crafting hub: sets of recipes that take cards and, after a wait, give rewards.
class CraftingService : public Service<CraftingService> {
public:
    static constexpr auto CRAFTING_FIND_ENDPOINT = "crafting://v2/crafting_hub_instance/find_my_hub";
    static constexpr auto CRAFTING_START_ENDPOINT = "crafting://v2/crafting_hub_instance/start";
    static constexpr auto CRAFTING_SKIP_ENDPOINT = "crafting://v2/crafting_hub_instance/skip";
    static constexpr auto CRAFTING_CLAIM_ENDPOINT = "crafting://v2/crafting_hub_instance/claim";
    static constexpr auto CRAFTING_COUNT_ENDPOINT = "crafting://crafting_hub_instance/claimable_count";
    static constexpr auto FUSION_COUNT_ENDPOINT = "fusion://crafting/claimable_count";

    static constexpr int UNKNOWN_CRAFT_ERROR = 13000;
    static constexpr int CRAFTING_LOCKED_CARDS = 13008;
    static constexpr int CRAFT_NOT_ENOUGH_COLLECTIBLES = 13009;
    static constexpr int CRAFT_NOT_ENOUGH_COLLECTIBLES_BECAUSE_LOCKS = 13010;

    struct Hub {
        std::shared_ptr<CraftingHubInstanceData> hubInstanceData;
        std::shared_ptr<CraftingProgressMap> craftingProgressData;
    };

    struct Started {
        std::shared_ptr<CurrentCraftData> craftData;
        std::shared_ptr<CraftingProgressMap> craftingProgressData;
    };

    struct Claimed {
        std::shared_ptr<CurrentCraftData> currentCraft;
        std::shared_ptr<CraftingProgressMap> craftingProgressData;
        Redemption::RedemptionResponseDataPtr redemptionResponseData;
        /// The server accepted the claim, whatever it sent back.
        bool answered = false;
    };

    Task<Hub> FetchCraftingHubAsync(std::optional<CancellationToken> cancellationToken = {});
    /// Empty on failure, which has been shown.
    Task<Started> StartCraftAsync(QString craftId, StringMap<int> parallelDict);
    /// None on failure; also none when the server accepted but sent no run.
    Task<std::optional<std::shared_ptr<CurrentCraftData>>> SkipCraftAsync(QString craftId, int skipCost);
    Task<Claimed> ClaimCraftAsync(QString craftId);
    Task<std::optional<int>> GetClaimableCraftsCountOnly();
    Task<std::optional<int>> GetClaimableFusionsCountOnly();

    /// True when the start failed; the user has been told.
    static bool CheckForCraftingErrors(const ResponseInfo<Response<CraftingStartResponse>>& result);
};

} // namespace Vexlin::Crafting
