/*
 * Turns the screens' requests into FeedService calls and the answers into post models. FindFeed
 * chooses the server call by the request's run-time type, and its plain feed branch alone replaces
 * currentFeedDefinition, which the current definition and the cool-down are later read from.
 * Thread pages start with rootComment, so SetRootComment has to come before the first page is
 * asked for. Posting, replying and deleting hand their result to the caller and leave that shared
 * state as it was.
 */
#include "features/feed/business/FeedManager.h"

#include "core/config/ConfigManager.h"
#include "core/logging/VELog.h"

#include <cmath>

namespace Vexlin::Feed {
namespace {

constexpr double DefaultSpamTimerSeconds = 30;
constexpr auto SubmissionFailed = "Comment submission failed.";

} // namespace

Task<bool> FeedManager::StartupAsync() {
    co_return true;
}

// Empty before the first load, after a failed one, and when the loaded page came without a
// definition.
QString FeedManager::CurrentDefinitionId() const {
    const auto definition = CurrentDefinition();
    return definition ? definition->DefinitionId() : QString();
}

std::optional<FeedDefinitionModel> FeedManager::CurrentDefinition() const {
    return currentFeedDefinition ? currentFeedDefinition->FeedDefinitionModel : std::nullopt;
}

// Two levels can be empty: the pointer, when the request carries no slot for a definition, and the
// slot itself, when FindFeed has not filled it or the load failed. The model gets its own copy of
// the data, so a later page load does not change it.
std::optional<FeedDefinitionModel> FeedManager::DefinitionOf(const FeedService::FindFeedRequest& request) {
    if (!request.LoadedDefinition || !*request.LoadedDefinition) {
        return std::nullopt;
    }
    return FeedDefinitionModel(**request.LoadedDefinition);
}

Task<std::optional<FeedManager::PostModels>>
FeedManager::FindFeed(std::shared_ptr<FeedService::FindFeedRequestBase> request, CancellationToken token) {
    if (!request) {
        co_return std::nullopt;
    }
    const CancellationToken combined = request->GetCorrelatedToken(token);
    FeedService* const service = FeedService::Instance();

    const FeedService::FindFeedRequestBase& asked = *request;
    // The cast alone would also accept a class derived from FindFeedRequest; the typeid test
    // limits this branch to the exact type and lets derived requests go on to the branches below.
    if (const auto feedRequest = std::dynamic_pointer_cast<FeedService::FindFeedRequest>(request);
        feedRequest && typeid(asked) == typeid(FeedService::FindFeedRequest)) {
        const auto answer = co_await service->GetFeedAsync(*feedRequest, combined);
        // Tested before any member is written, so a cancelled load leaves the previous definition
        // in place.
        if (combined.IsCancelled()) {
            co_return std::nullopt;
        }
        // A failed load stores an empty model here. Keeping the old one would let
        // CurrentDefinitionId name a feed that is no longer the last one asked for.
        currentFeedDefinition = std::make_shared<FeedModel>(answer ? answer->FeedData : std::nullopt,
                                                            answer ? answer->FeedDefinition : std::nullopt);
        if (feedRequest->LoadedDefinition) {
            *feedRequest->LoadedDefinition = answer ? answer->FeedDefinition : std::nullopt;
        }
        // None tells the caller that the load failed; a feed without posts gives an empty list
        // instead.
        if (!answer) {
            co_return std::nullopt;
        }
        co_return currentFeedDefinition->FeedPosts;
    }

    if (const auto threads = std::dynamic_pointer_cast<FeedService::FeedThreadsForProfileRequest>(request)) {
        const auto answer = co_await service->GetThreadsForProfileAsync(*threads, combined);
        if (combined.IsCancelled()) {
            co_return std::nullopt;
        }
        PostModels posts;
        // A failed answer, or one without profiles, ends as an empty list and not as none. With
        // three posts of which one has no profile in the map, two models are returned.
        if (answer && answer->Profiles) {
            for (const FeedPostData& post : answer->FeedPosts) {
                if (answer->Profiles->Find(post.ProfileId)) {
                    posts.append(MakePostModel(post, answer->Profiles));
                }
            }
        }
        co_return posts;
    }

    const auto thread = std::dynamic_pointer_cast<FeedService::FeedShowThreadRequest>(request);
    if (!thread) {
        VELog::LogError("A feed page was asked for with a request of no known kind.");
        co_return std::nullopt;
    }
    const auto answer = co_await service->ShowThreadAsync(*thread, combined);
    if (combined.IsCancelled()) {
        co_return std::nullopt;
    }
    PostModels posts;
    // Only the first page begins with the root; the later ones continue its replies.
    if (rootComment && thread->Page <= 1) {
        posts.append(rootComment);
    }
    // When the answer failed, a first page still shows the root alone, and a later page is empty.
    if (answer) {
        for (const FeedPostData& post : answer->FeedPosts) {
            posts.append(MakePostModel(post, answer->Profiles));
        }
    }
    co_return posts;
}

// The request filters on enabled feeds of this source and sorts by creation time ascending, which
// is why the first definition is the oldest.
Task<std::optional<FeedDefinitionModel>> FeedManager::GetTradeFeedDefinition(CancellationToken token) {
    const FeedService::FindFeedOptionsRequestData request(TRADE_FEED_SOURCE_NAME);
    const auto answer = co_await FeedService::Instance()->GetFeedOptionsAsync(request, token);
    if (!answer || token.IsCancelled() || answer->FeedDefinitions.isEmpty()) {
        co_return std::nullopt;
    }
    co_return FeedDefinitionModel(answer->FeedDefinitions.first());
}

Task<QString> FeedManager::GetTradeFeedDefinitionId(CancellationToken token) {
    if (!tradeFeedDefinitionId.isEmpty()) {
        co_return tradeFeedDefinitionId;
    }
    const auto definition = co_await GetTradeFeedDefinition(token);
    // A failure stores an empty id, which the test above reads as not yet known, so the next call
    // asks the server again.
    tradeFeedDefinitionId = definition ? definition->DefinitionId() : QString();
    co_return tradeFeedDefinitionId;
}

Task<FeedModelPtr> FeedManager::SubmitCommentAsync(FeedService::FeedPostRequest request, QString comment) {
    request.Comment = comment;
    const auto answer = co_await FeedService::Instance()->PostCommentAsync(request);
    // An answer that succeeded but carried no payload also ends up here. The caller gets the
    // returned feed only through the result, as currentFeedDefinition is not updated.
    if (!answer) {
        VELog::LogWarning(SubmissionFailed);
        co_return nullptr;
    }
    co_return std::make_shared<FeedModel>(answer->FeedData, answer->FeedDefinition);
}

// Unlike a new comment, a reply whose answer has no payload still counts as sent: the service then
// supplies an empty response, and none means failure.
Task<std::optional<FeedService::FeedReplyResponse>>
FeedManager::ReplyToComment(FeedService::FeedReplyRequest request, QString comment) {
    request.Comment = comment;
    const auto answer = co_await FeedService::Instance()->ReplyToCommentAsync(request);
    if (!answer) {
        VELog::LogWarning(SubmissionFailed);
    }
    co_return answer;
}

void FeedManager::DeleteComment(const QString& postId, const FeedPostModelPtr& feedPostModel,
                                OwnedCallback<FeedModelPtr, FeedPostModelPtr> cb,
                                OwnedCallback<std::optional<int>> onFail) {
    // The task is not awaited, so this returns without waiting for the server, and the outcome
    // arrives through `cb` or `onFail`.
    Delete(FeedService::FeedDeleteRequest(postId), feedPostModel, std::move(cb), std::move(onFail));
}

// The parameters are taken by value because they must outlive the suspension, while
// DeleteComment's references may be gone by then.
Task<> FeedManager::Delete(FeedService::FeedDeleteRequest request, FeedPostModelPtr post,
                           OwnedCallback<FeedModelPtr, FeedPostModelPtr> cb,
                           OwnedCallback<std::optional<int>> onFail) {
    // Stays empty unless the service reports success, which separates a failed deletion from a
    // delivered feed. The lambda may hold a reference to it because this coroutine waits for
    // DeletePost to finish.
    std::optional<FeedModelPtr> remaining;
    co_await FeedService::Instance()->DeletePost(
        request, {this, [&remaining](const FeedModelPtr& feed) { remaining = feed; }}, std::move(onFail));
    if (remaining) {
        cb(*remaining, post);
    }
}

// A definition wins even when its cool-down is 0. Otherwise the configured seconds lose their
// fraction: 30.9 becomes 30.
int FeedManager::CooldownOf(const std::optional<FeedDefinitionModel>& definition) {
    if (definition) {
        return definition->PostCooldownTime();
    }
    return static_cast<int>(
        std::trunc(ConfigManager::Get(ConfigSection::UI, "FeedSpamTimer", DefaultSpamTimerSeconds)));
}

int FeedManager::GetCooldownTimerForFeed() const {
    return CooldownOf(CurrentDefinition());
}

PlayerPrefRecord<DateTime>* FeedManager::GetLastCommentTimePlayerPrefsFor(FeedType feedType) {
    // Built once and kept for the life of the program, so the returned pointers stay valid and may
    // be stored. A feed type without an entry gives null.
    static std::map<FeedType, PlayerPrefRecord<DateTime>> lastCommentTimePlayerPrefs{
        {FeedType::Trade, PlayerPrefRecord<DateTime>("last_trade_post")},
        {FeedType::Articles, PlayerPrefRecord<DateTime>("last_news_post")},
        {FeedType::Contests, PlayerPrefRecord<DateTime>("last_contests_post")},
        {FeedType::Campaigns, PlayerPrefRecord<DateTime>("last_campaigns_post")},
    };
    const auto found = lastCommentTimePlayerPrefs.find(feedType);
    return found == lastCommentTimePlayerPrefs.end() ? nullptr : &found->second;
}

} // namespace Vexlin::Feed
