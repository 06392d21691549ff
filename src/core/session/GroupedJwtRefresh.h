#pragma once

#include "core/caching/Cache.h"
#include "core/network/RequestGrouping.h"
#include "core/network/records/Response.h"
#include "core/session/AuthorizationData.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

/// Null when no answer came.
using JwtResponse = ResponsePtr<AuthorizationData::JwtData>;

/// The key of a refresh: the two tokens that it starts from.
struct JwtRequestInfo {
    QString ExpiredJwt;
    QString RefreshJwt;

    bool operator==(const JwtRequestInfo&) const = default;

    friend size_t qHash(const JwtRequestInfo& info, size_t seed = 0) {
        return qHashMulti(seed, info.ExpiredJwt, info.RefreshJwt);
    }
};

struct JwtRefreshResult {
    bool Succeeded() const { return Data && Data->IsSuccessWithData(); }

    JwtResponse Data;
    /// Why it failed: the server's reason, "Cancelled" or "Unknown error".
    QString Message;
};

/// Lets all who want the same tokens refreshed share one call: those of one frame, those who come while it is
/// in flight and, if answers are kept, those of the next nine minutes.
class GroupedJwtRefresh : public LifetimeOwner {
public:
    enum class Answers { Kept, NotKept };
    using RefreshFunction = std::function<Task<JwtResponse>(const JwtRequestInfo&, const CancellationToken&)>;

    GroupedJwtRefresh(RefreshFunction refresh, Answers answers);

    Task<JwtRefreshResult> RefreshAsync(const JwtRequestInfo& requestInfo, const CancellationToken& token);

private:
    struct Ask {
        JwtRequestInfo requestInfo;
        CancellationToken token;
    };
    using Stack = RequestStack<Ask, JwtRefreshResult>;
    using AnswersByKey = QHash<JwtRequestInfo, JwtResponse>;

    Task<> ExecuteGroupedRefreshJwtRequestsAsync(Stack::Group group, Stack::Close close);
    Task<AnswersByKey> CallOncePerKey(Stack::Group group);
    Task<JwtResponse> Call(JwtRequestInfo requestInfo, CancellationToken token);

    RefreshFunction refresh;
    Answers answers;
    Stack refreshJwtRequestStack;
    Cache<JwtRequestInfo, JwtResponse> refreshJwtCache;
};

} // namespace Vexlin
