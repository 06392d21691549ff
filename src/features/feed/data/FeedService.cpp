/*
 * Builds the comment-feed requests, sends them and hands back the payload or nothing. Apart from
 * the unread count, the calls go through Post and then CheckForFeedErrors, which notes the error
 * code, shows any popup and decides whether the answer may be read. The page loads test for
 * cancellation before that check, so a page the user has left raises no popup. FlagPost and
 * DeletePost answer through callbacks and pass on the code the check has just noted in
 * lastErrorNorkaCode.
 */
#include "features/feed/data/FeedService.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"

namespace Vexlin::Feed {
namespace {

/// The titles of the refused-comment popups.
const QHash<int, const char*>& CommentErrorTitles() {
    // The values are localization keys, not display text. A code without an entry here falls
    // through to the general handling in CheckForFeedErrors.
    static const QHash<int, const char*> titles{
        {FeedService::PROFILE_CANNOT_POST_EXCEPTION, "Trades/UNABLE_TO_COMMENT"},
        {FeedService::NAUGHTY_COMMENT_EXCEPTION, "Trades/INAPPROPRIATE_COMMENT"},
        {FeedService::CHARACTER_LIMIT_EXCEPTION, "Trades/COMMENT_TOO_LONG"},
    };
    return titles;
}

// TResponse is the type of the whole answer. Most callers wrap their payload in Response<> and
// read its Data; likes, flags and deletions pass a bare type, whose fields are read straight from
// the answer.
template <class TResponse, class TRequest>
Task<ResponseInfo<TResponse>> Post(const char* endpoint, const TRequest& request, CancellationToken token) {
    return NetworkUtility::CreatePostWebRequest<TResponse>(endpoint, request, Server::Drovel)
        .SendAsync(token);
}

// Empty when the failure did not come with a server error, so the log line then ends after its
// prefix.
QString ReasonOf(const ResponseInfoBase& answer) {
    const Error* error = answer.ServerError();
    return error ? error->Reason : QString();
}

// Drops an entry when its map holds at least one of the fields. Entries that are not maps are
// kept, and the order of the rest does not change.
void RemoveSortsOn(ValueList& sorts, const QStringList& fields) {
    ValueList kept;
    for (const Value& sort : sorts) {
        const ValueMap* entry = sort.AsMap();
        const bool matches =
            entry && std::any_of(fields.cbegin(), fields.cend(),
                                 [entry](const QString& field) { return entry->Find(field); });
        if (!matches) {
            kept.append(sort);
        }
    }
    sorts = std::move(kept);
}

} // namespace

// Ascending creation time puts the oldest feed first, which FeedManager relies on when it takes
// the first definition as the trade feed.
FeedService::FindFeedOptionsRequestData::FindFeedOptionsRequestData(const QString& source) {
    AddFilter(FEED_SOURCE, source);
    AddFilter(FEED_STATUS, FEED_STATE_ENABLED);
    AddAppFilter();
    AddSort(CREATED_AT, true);
}

void FeedService::FindFeedRequestBase::SetCommentSortFilterInfo(
    CommentSortType sortType, const std::optional<QList<CommentFilterType>>& filterTypes) {
    // Both filters are cleared first, so one the user has switched off does not survive from the
    // previous choice. Filters on other fields stay.
    FilterFields->Remove(FOLLOWING);
    FilterFields->Remove(ADMINS);
    for (const CommentFilterType filter : filterTypes.value_or(QList<CommentFilterType>())) {
        switch (filter) {
        case CommentFilterType::FOLLOWED_USERS:
            AddFilter(FOLLOWING, true);
            break;
        case CommentFilterType::ADMINS:
            AddFilter(ADMINS, true);
            break;
        default:
            // An unknown filter is logged and skipped; the others in the list still apply.
            VELog::LogError("invalid filter type");
        }
    }
    // Without this, going from NEWEST to OLDEST would leave the earlier CREATED_AT sort in the
    // request. Sorts on other fields are kept.
    RemoveSortsOn(*Sorts, {CREATED_AT, LIKERS_COUNT});
    switch (sortType) {
    case CommentSortType::NEWEST:
        AddSort(CREATED_AT, false);
        break;
    case CommentSortType::OLDEST:
        AddSort(CREATED_AT, true);
        break;
    case CommentSortType::MOST_LIKED:
        AddSort(LIKERS_COUNT, false);
        // Breaks ties: of two posts with five likes each, the newer comes first.
        AddSort(CREATED_AT, false);
        break;
    default:
        VELog::LogError("invalid sort type");
    }
}

// Names the feed by its definition, so no source filter is needed. When `myPostsOnly` is false the
// filter is left out rather than sent as false.
FeedService::FindFeedRequest::FindFeedRequest(const QString& definitionId, bool myPostsOnly) {
    FeedDefinitionId = definitionId;
    AddAppFilter();
    if (myPostsOnly) {
        AddFilter(MY_POSTS_ONLY, true);
    }
}

// For callers that know what the feed hangs from but not its definition: the source filter and the
// source id together select it.
FeedService::FindFeedRequest::FindFeedRequest(FeedType source, const QString& sourceId) {
    SourceId = sourceId;
    AddFilter(FEED_SOURCE, SourceTypeToString(source));
    AddAppFilter();
}

FeedService::FeedPostRequest::FeedPostRequest(const QString& definitionId) {
    FeedDefinitionId = definitionId;
    AddAppFilter();
}

FeedService::FeedPostRequest::FeedPostRequest(FeedType source, const QString& sourceId) {
    SourceId = sourceId;
    AddFilter(FEED_SOURCE, SourceTypeToString(source));
    AddAppFilter();
}

FeedService::FeedDeleteRequest::FeedDeleteRequest(const QString& postId) {
    PostId = postId;
    AddAppFilter();
}

FeedService::FeedShowThreadRequest::FeedShowThreadRequest(const QString& postId, bool includeSource) {
    PostId = postId;
    IncludeSource = includeSource;
    AddAppFilter();
}

// These are wire names and do not follow one pattern: "article" and "contest" are singular,
// "campaigns" is plural. "trading" has to stay equal to FeedManager::TRADE_FEED_SOURCE_NAME.
QString FeedService::SourceTypeToString(FeedType source) {
    switch (source) {
    case FeedType::Trade:
        return "trading";
    case FeedType::Articles:
        return "article";
    case FeedType::Contests:
        return "contest";
    case FeedType::Campaigns:
        return "campaigns";
    }
    return "";
}

// True means that the error was one of the refused comments and has been dealt with, so the caller
// must not show a second popup.
bool FeedService::CheckForNorkaFeedErrors(const Response<>* response) {
    if (!response || !response->Error) {
        return false;
    }
    const auto title = CommentErrorTitles().constFind(response->Error->NorkaCode);
    if (title == CommentErrorTitles().cend()) {
        return false;
    }
    const QString text = I2Loc::Get(*title);
    // With no translated text there is nothing to show, so the error is left to the general server
    // popup.
    if (text.isEmpty()) {
        return false;
    }
    VELog::LogError(response->Error->Reason);
    if (SessionPorts::Popups) {
        SessionPorts::Popups->ShowMessage(text, {});
    }
    return true;
}

// False is the only result after which callers may read the answer's payload. True means failure,
// whether or not the user was told.
bool FeedService::CheckForFeedErrors(const ResponseInfoBase& result) {
    const Response<>* response = result.Envelope.get();
    // Written on every check, and reset to none when there is no server error, so a code from an
    // earlier call is not reported for this one.
    lastErrorNorkaCode =
        response && response->Error ? std::optional(response->Error->NorkaCode) : std::nullopt;
    if (CheckForNorkaFeedErrors(response)) {
        return true;
    }
    if (result && response && !response->Error && !result.LacksAnswer) {
        return false;
    }
    // A source that has no feed yet counts as failed, but without a popup.
    if (response && response->Error && response->Error->NorkaCode == NO_FEED_FOUND_FOR_SOURCE_ID) {
        return true;
    }
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(result, {});
    }
    return true;
}

Task<std::optional<FeedService::FindFeedOptionsResponseData>>
FeedService::GetFeedOptionsAsync(FindFeedOptionsRequestData request, CancellationToken token) {
    const auto answer =
        co_await Post<Response<FindFeedOptionsResponseData>>(FIND_DEFINITIONS_ENDPOINT, request, token);
    // The tests run left to right: a cancelled call never reaches CheckForFeedErrors, so it shows
    // no popup and leaves lastErrorNorkaCode alone.
    if (token.IsCancelled() || answer.IsCancelled || CheckForFeedErrors(answer)) {
        co_return std::nullopt;
    }
    co_return answer.Response->Data;
}

Task<std::optional<FeedService::FindFeedResponse>> FeedService::GetFeedAsync(FindFeedRequest request,
                                                                             CancellationToken token) {
    const auto answer = co_await Post<Response<FindFeedResponse>>(FIND_FEED_ENDPOINT, request, token);
    if ((token.CanBeCancelled() && token.IsCancelled()) || answer.IsCancelled || CheckForFeedErrors(answer)) {
        co_return std::nullopt;
    }
    co_return answer.Response->Data;
}

// Sent with an empty token, so the caller has no way to cancel a comment once it is submitted. The
// result is also none when the server accepts it but sends no payload.
Task<std::optional<FeedService::FeedPostResponse>> FeedService::PostCommentAsync(FeedPostRequest request) {
    const auto answer = co_await Post<Response<FeedPostResponse>>(POST_ENDPOINT, request, {});
    if (CheckForFeedErrors(answer)) {
        VELog::LogError("Failed to post comment! " + ReasonOf(answer));
        co_return std::nullopt;
    }
    co_return answer.Response->Data;
}

Task<std::optional<FeedService::FeedReplyResponse>>
FeedService::ReplyToCommentAsync(FeedReplyRequest request) {
    const auto answer = co_await Post<Response<FeedReplyResponse>>(REPLY_ENDPOINT, request, {});
    if (CheckForFeedErrors(answer)) {
        VELog::LogError("Failed to post comment! " + ReasonOf(answer));
        co_return std::nullopt;
    }
    // The server answers a reply with no payload; the envelope is the result.
    co_return answer.Response->Data.value_or(FeedReplyResponse{});
}

Task<std::optional<FeedService::FeedLikeResponse>> FeedService::LikePostAsync(QString postId, bool liked) {
    const auto answer = co_await Post<FeedLikeResponse>(LIKE_ENDPOINT, FeedLikeRequest{postId, liked}, {});
    if (CheckForFeedErrors(answer)) {
        VELog::LogError("Failed to like post! " + ReasonOf(answer));
        co_return std::nullopt;
    }
    // The response has no Data layer here; the check above has to come before this dereference.
    co_return *answer.Response;
}

// `feedPost` takes no part in the request; it is handed back to `cb` so that the caller knows
// which post was flagged.
Task<> FeedService::FlagPost(QString postId, FeedPostModelPtr feedPost, OwnedCallback<FeedPostModelPtr> cb,
                             OwnedCallback<std::optional<int>> onFail) {
    const auto answer = co_await Post<FeedFlagResponse>(FLAG_ENDPOINT, FeedFlagRequest{postId, true}, {});
    if (!CheckForFeedErrors(answer)) {
        cb(feedPost);
    } else {
        // Nothing is awaited between the check and this read, so the code belongs to this answer.
        // It is none when the failure carried no server error.
        onFail(lastErrorNorkaCode);
    }
}

Task<> FeedService::DeletePost(FeedDeleteRequest request, OwnedCallback<FeedModelPtr> cb,
                               OwnedCallback<std::optional<int>> onFail) {
    const auto answer = co_await Post<FeedDeleteResponse>(DELETE_ENDPOINT, request, {});
    if (CheckForFeedErrors(answer)) {
        onFail(lastErrorNorkaCode);
        co_return;
    }
    // The deletion answer brings posts and profiles but no definition. They are repacked as
    // FeedData so that FeedModel can join the authors, and the model passed to `cb` has no
    // definition.
    FeedData remaining;
    remaining.FeedPosts = answer.Response->FeedPosts;
    remaining.ProfileDataDictionary = answer.Response->ProfileDataDictionary;
    cb(std::make_shared<FeedModel>(remaining, std::nullopt));
}

Task<std::optional<FeedService::FeedShowThreadResponse>>
FeedService::ShowThreadAsync(FeedShowThreadRequest request, CancellationToken token) {
    // Replaces any sorts the caller had set, so replies come oldest first. Assigning a new list,
    // instead of clearing the one behind the pointer, leaves other holders of that list
    // unaffected.
    request.Sorts = std::make_shared<ValueList>();
    request.AddSort(CREATED_AT, true);
    const auto answer = co_await Post<Response<FeedShowThreadResponse>>(SHOW_THREAD_ENDPOINT, request, token);
    if ((token.CanBeCancelled() && token.IsCancelled()) || answer.IsCancelled) {
        co_return std::nullopt;
    }
    if (CheckForFeedErrors(answer)) {
        VELog::LogError("Failed to show thread! " + ReasonOf(answer));
        co_return std::nullopt;
    }
    co_return answer.Response->Data;
}

Task<std::optional<FeedService::FeedThreadsForProfileResponse>>
FeedService::GetThreadsForProfileAsync(FeedThreadsForProfileRequest request, CancellationToken token) {
    // As in ShowThreadAsync, the caller's sorts give way to a fixed one: the threads with the
    // latest activity come first.
    request.Sorts = std::make_shared<ValueList>();
    request.AddSort(LAST_ACTIVITY_AT, false);
    // The models read these parts. Without activity a thread would count as viewed, and without
    // article or journey its title would be empty.
    request.IncludeActivity = true;
    request.IncludeArticle = true;
    request.IncludeJourney = true;
    const auto answer =
        co_await Post<Response<FeedThreadsForProfileResponse>>(THREADS_ENDPOINT, request, token);
    if ((token.CanBeCancelled() && token.IsCancelled()) || answer.IsCancelled) {
        co_return std::nullopt;
    }
    if (CheckForFeedErrors(answer)) {
        VELog::LogError("Failed to get threads for profile! " + ReasonOf(answer));
        co_return std::nullopt;
    }
    co_return answer.Response->Data;
}

Task<std::optional<int>> FeedService::GetUnreadThreadCount(bool forceRefresh) {
    // A stored count of 0 is a valid answer too, since only an empty optional leads to a request.
    if (!forceRefresh && unreadCount) {
        co_return unreadCount;
    }
    const auto answer =
        co_await NetworkUtility::CreateGetWebRequest<Response<UnviewedCountForProfileResponse>>(
            UNVIEWED_COUNT_ENDPOINT, Server::Drovel)
            .SendAsync({});
    // Checked here and not through CheckForFeedErrors, so a failure shows no popup. The last known
    // count survives it: with 3 stored, a failed refresh still returns 3, and with nothing stored
    // the result is none.
    if (answer && answer.Response && !answer.Response->Error && answer.Response->Data) {
        unreadCount = answer.Response->Data->Count;
    }
    co_return unreadCount;
}

} // namespace Vexlin::Feed
