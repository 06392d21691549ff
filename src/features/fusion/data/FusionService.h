#pragma once

#include "core/network/GeneralResponseCode.h"
#include "core/network/ResponseInfo.h"
#include "core/network/Service.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/fusion/data/FusionRecords.h"
#include "features/fusion/data/UpgradeableSetInfo.h"

namespace Vexlin::Fusion {

enum class UpgradingType { UPGRADE = 0, BURN = 1 };

/// The server's side of fusion, the timed recipes that turn cards into rewards, and of set upgrades, which
/// spend set tokens on a card's next level or earn them by burning copies.
class FusionService : public Service<FusionService> {
public:
    static constexpr auto MY_CRAFTS_ENDPOINT = "fusion://crafting/my_crafts";
    static constexpr auto START_ENDPOINT = "fusion://crafting/start";
    static constexpr auto CLAIM_ENDPOINT = "fusion://crafting/claim";
    static constexpr auto SKIP_ENDPOINT = "fusion://crafting/skip";
    static constexpr auto CLAIMABLE_CRAFTS_ENDPOINT = "fusion://crafting/claimable_count";
    static constexpr auto UpgradeableSetsEndpoint = "fusion://crafting/my_upgrade_sets";
    static constexpr auto UpgradeEndpoint = "fusion://crafting/upgrade";
    static constexpr auto BurnEndpoint = "fusion://crafting/burn";
    static constexpr auto MySetTokensEndpoint = "fusion://crafting_currency_instances/my_set_tokens";

    static constexpr int FUSION_LOCKED_CARDS = 13008;
    static constexpr int FUSION_NOT_ENOUGH_COLLECTIBLES = 13009;
    static constexpr int FUSION_NOT_ENOUGH_COLLECTIBLES_BECAUSE_LOCKS = 13010;
    static constexpr int FUSION_GLOBAL_LIMIT = 13011;
    static constexpr int FUSION_USER_LIMIT = 13012;

    struct StartResult {
        std::shared_ptr<FusionInstanceDTO> fusionInstanceDto;
        std::optional<FusionProgressMap> progress;
    };

    struct UpgradeableSetsPage {
        QList<Upgradeables::UpgradeableSetInfoPtr> sets;
        int totalCount = 0;
    };

    template <class T>
    struct Result {
        T Data{};
        GeneralResponseCode Code = GeneralResponseCode::UNKNOWN_ERROR;
        QString Error;
    };

    /// Nothing when it fails or is cancelled.
    Task<std::shared_ptr<FusionHubResponse>> FetchFusionHubAsync(std::optional<CancellationToken> token = {});
    /// Both empty on failure, which has shown its popup.
    Task<StartResult> StartFusionAsync(QString fusionId, QList<StringMap<int>> inputs);
    Task<std::shared_ptr<FusionClaimResponse>> ClaimFusionAsync(QString fusionId);
    Task<bool> SkipCraftAsync(QString definitionId, QString instanceId, int skipCost);
    /// No value, unlike a count of 0, when the server did not say.
    Task<std::optional<int>> GetClaimableCraftsCountOnly();

    Task<Result<std::optional<UpgradeableSetsPage>>>
    GetUpgradeableSetsAsync(int page, int pageCount, QString search, ValueList sorts, ValueMap filter,
                            std::optional<CancellationToken> token = {});
    Task<Result<int>> GetSetTokensAsync(QString setId, std::optional<CancellationToken> token = {});
    Task<Result<std::shared_ptr<UpgradingResponse>>> UpgradeAsync(QString setId,
                                                                  StringMap<int> collectibleIdList);
    Task<Result<std::shared_ptr<UpgradingResponse>>> BurnAsync(QString setId,
                                                               StringMap<int> collectibleIdList);

    /// The message key of a refused start's code; empty for other codes.
    static QString StartErrorKey(int code);

private:
    Task<Result<std::shared_ptr<UpgradingResponse>>> ExecUpgradingAsync(UpgradingType type, QString setId,
                                                                        StringMap<int> collectibleIdList);
    /// Shows what went wrong with a start, and tells whether it did.
    static bool CheckForFusionErrors(const ResponseInfo<Response<FusionStartResponse>>& result);
};

} // namespace Vexlin::Fusion
