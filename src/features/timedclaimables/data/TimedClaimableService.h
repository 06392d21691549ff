#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Task.h"
#include "features/timedclaimables/data/TimedClaimableRecords.h"

#include <optional>

namespace Vexlin::TimedClaimables {

/// Asks which timed rewards the user is offered, with the user's claims of them, and claims one.
class TimedClaimableService : public Service<TimedClaimableService> {
public:
    static constexpr auto FetchTimedClaimableEndpoint = "minigames://timed_claimables/find_available";
    static constexpr auto ClaimEndpoint = "minigames://timed_claimables/claim";
    /// The server's refusal of a reward whose period has not rolled over yet.
    static constexpr int NotClaimableYetCode = 13301;

    /// Numbered as the timed rewards' own, not as the app's other result codes.
    enum class ClaimResultCode {
        SUCCESS = 0,
        NOT_CLAIMABLE_YET = 1,
        INVALID_REQUEST_DATA = 2,
        UNKNOWN_ERROR = 3
    };

    struct ClaimResult {
        std::shared_ptr<TimedClaimResponse> response;
        ClaimResultCode code = ClaimResultCode::UNKNOWN_ERROR;
        QString message;
    };

    /// None when there was no answer or no envelope; the user is told nothing.
    Task<std::optional<TimedClaimableResponse>> FetchTimedClaimablesAsync(QString profileId);
    Task<ClaimResult> ClaimAsync(QString profileId, QString claimableId);
};

} // namespace Vexlin::TimedClaimables
