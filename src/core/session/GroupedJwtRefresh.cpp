#include "core/session/GroupedJwtRefresh.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {
namespace {

constexpr quint32 CacheSeconds = 600;
constexpr quint32 MinimumSecondsLeft = 60;
constexpr quint32 CacheMaxCount = 50;
constexpr quint32 CacheCountSlack = 5;

JwtRefreshResult ResultFor(const CancellationToken& token, const JwtResponse& answer) {
    if (token.IsCancelled()) {
        return {nullptr, "Cancelled"};
    }
    if (!answer) {
        return {nullptr, "Unknown error"};
    }
    return {answer, answer->Error ? answer->Error->Reason : QString()};
}

} // namespace

GroupedJwtRefresh::GroupedJwtRefresh(RefreshFunction refresh, Answers answers)
    : refresh(std::move(refresh)), answers(answers),
      refreshJwtCache(CacheSeconds, CacheMaxCount, CacheCountSlack) {}

Task<JwtRefreshResult> GroupedJwtRefresh::RefreshAsync(const JwtRequestInfo& requestInfo,
                                                       const CancellationToken& token) {
    if (const auto kept = refreshJwtCache.TryGetValue(requestInfo, MinimumSecondsLeft)) {
        return Task<JwtRefreshResult>::Completed({*kept, {}});
    }
    const auto isCovered = [](const Ask& ask, const QList<Ask>& group) {
        return std::ranges::any_of(group, [&](const Ask& other) {
            return other.requestInfo == ask.requestInfo && !other.token.IsCancelled();
        });
    };
    const TaskCompletionSource<JwtRefreshResult> completion;
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        {requestInfo, token}, refreshJwtRequestStack, isCovered,
        std::bind_front(&GroupedJwtRefresh::ExecuteGroupedRefreshJwtRequestsAsync, this),
        [completion](const JwtRefreshResult& result) { completion.TrySetResult(result); });
    return completion.GetTask();
}

Task<> GroupedJwtRefresh::ExecuteGroupedRefreshJwtRequestsAsync(Stack::Group group, Stack::Close close) {
    const AnswersByKey answersByKey = co_await CallOncePerKey(group);
    close();
    for (const auto& [key, answer] : answersByKey.asKeyValueRange()) {
        if (answers == Answers::Kept && answer && answer->IsSuccessWithData()) {
            refreshJwtCache.Add(key, answer);
        }
    }
    for (const auto& [ask, onCompleted] : *group) {
        onCompleted(ResultFor(ask.token, answersByKey.value(ask.requestInfo)));
    }
}

Task<GroupedJwtRefresh::AnswersByKey> GroupedJwtRefresh::CallOncePerKey(Stack::Group group) {
    OrderedMap<JwtRequestInfo, QList<CancellationToken>> waiters;
    for (const auto& [ask, onCompleted] : *group) {
        if (!ask.token.IsCancelled()) {
            waiters[ask.requestInfo].append(ask.token);
        }
    }
    OrderedMap<JwtRequestInfo, Task<JwtResponse>> calls;
    for (const auto& [key, tokens] : waiters) {
        // A call that several wait for is not for one of them to cancel.
        calls.Set(key, Call(key, tokens.size() == 1 ? tokens.first() : CancellationToken()));
    }
    AnswersByKey answersByKey;
    for (const auto& [key, call] : calls) {
        answersByKey.insert(key, co_await call);
    }
    co_return answersByKey;
}

/// Never throws, so that the group is always closed and its waiters answered.
Task<JwtResponse> GroupedJwtRefresh::Call(JwtRequestInfo requestInfo, CancellationToken token) {
    try {
        co_return co_await refresh(requestInfo, token);
    } catch (...) {
        ReportException();
    }
    co_return nullptr;
}

} // namespace Vexlin
