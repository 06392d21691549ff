/*
 * Sends the article requests and turns the answers into models or plain values. Requests go
 * through Get or Post to one server, and an answer is then opened layer by layer: the response may
 * be missing, then its data, then the list inside the data. Finds by page and by id share Find,
 * while recent articles have an endpoint of their own. The unread count is the only state held
 * between calls.
 */
#include "features/articles/data/ArticleService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/text/Format.h"

namespace Vexlin::Articles {
namespace {

struct MarkAllAsReadResponse : Response<> {
    RECORD(MarkAllAsReadResponse, Response<>);
    FIELD(int, Count, "count");
};

struct ArticleViewResponse : Response<> {
    RECORD(ArticleViewResponse, Response<>);
    FIELD(bool, Viewed, "viewed");
};

struct UnviewedCountForArticleResponse : Response<> {
    RECORD(UnviewedCountForArticleResponse, Response<>);
    // Arrives under "num", not under "count" as in the answer to marking all read.
    FIELD(int, Count, "num");
};

// Serves both liking and unliking; the endpoint alone tells them apart.
struct ArticleLikeRequest : Request {
    RECORD(ArticleLikeRequest, Request);
    FIELD(QString, ArticleId, "article_id");
};

template <class T>
using Answer = ResponseInfo<Response<T>>;

template <class T>
Task<Answer<T>> Get(const char* endpoint, CancellationToken token = {}) {
    return NetworkUtility::CreateGetWebRequest<Response<T>>(endpoint, Server::Drovel).SendAsync(token);
}

template <class T, class TRequest>
Task<Answer<T>> Post(const QString& endpoint, const TRequest& request, CancellationToken token = {}) {
    return NetworkUtility::CreatePostWebRequest<Response<T>>(endpoint, request, Server::Drovel)
        .SendAsync(token);
}

} // namespace

ArticleService::ArticlesRequest::ArticlesRequest() {
    PageCount = ARTICLE_PAGE_SIZE;
    // The false asks for descending order, which puts the newest date first.
    AddSort("calculated_date", false);
}

// The base constructor has already set the page size and the sort. Types are joined by OR, so two
// of them match articles of either; an empty type list or search term adds nothing to the request.
ArticleService::ArticleTypeFindRequest::ArticleTypeFindRequest(const QStringList& articleTypes,
                                                               const QString& searchTerm, bool includeViews)
    : IncludeViews(includeViews) {
    for (const QString& type : articleTypes) {
        AddOrFilter("type", type);
    }
    if (!searchTerm.isEmpty()) {
        AddSearchTerm("title", searchTerm);
    }
}

// Ids are joined by OR, since no article could match two at once; an empty list leaves the request
// without an id filter.
Request ArticleService::ArticleRequest(const QStringList& articleIds) {
    Request request;
    for (const QString& id : articleIds) {
        request.AddOrFilter("id", id);
    }
    return request;
}

// `byIds` changes nothing but the log text for a missing list. An empty list from the server is a
// success and gives an empty result, not null.
Task<std::optional<ArticleList>> ArticleService::Find(std::shared_ptr<Request> request,
                                                      CancellationToken token, bool byIds) {
    const Answer<ArticleFindResponse> answer =
        co_await Post<ArticleFindResponse>(FIND_ARTICLES_FOR_PROFILE_ENDPOINT, request, token);
    // Tested before the null checks, so that a cancelled call ends quietly instead of being logged
    // as an error. Asking the token too drops an answer that arrives after the caller has
    // cancelled.
    if (token.IsCancelled() || answer.IsCancelled) {
        co_return std::nullopt;
    }
    if (!answer.Response) {
        VELog::LogError("Find articles returned null");
        co_return std::nullopt;
    }
    if (!answer.Response->Data) {
        VELog::LogError("Find articles returned null data");
        co_return std::nullopt;
    }
    if (!answer.Response->Data->Articles) {
        VELog::LogError(byIds ? "Find articles returned null data"
                              : "Find articles returned a null article list");
        co_return std::nullopt;
    }
    co_return ToModels(*answer.Response->Data->Articles);
}

Task<std::optional<ArticleList>>
ArticleService::FindArticlesForProfileAsync(std::shared_ptr<PagedRequest> request, bool pageOverride,
                                            CancellationToken cancellationToken) {
    if (!request) {
        co_return std::nullopt;
    }
    if (!pageOverride) {
        // Overwrites the caller's own object: a request for 50 goes out as 20 and still reads 20
        // afterwards.
        request->PageCount = ARTICLE_PAGE_SIZE;
    }
    co_return co_await Find(request, cancellationToken, false);
}

Task<std::optional<ArticleList>> ArticleService::FetchArticleByIdAsync(QStringList articleIds,
                                                                       CancellationToken cancellationToken) {
    co_return co_await Find(std::make_shared<Request>(ArticleRequest(articleIds)), cancellationToken, true);
}

Task<std::optional<ArticleList>>
ArticleService::FetchRecentArticlesAsync(CancellationToken cancellationToken) {
    const Answer<ArticleFindResponse> answer =
        co_await Get<ArticleFindResponse>(RECENT_ARTICLE_ENDPOINT, cancellationToken);
    if (cancellationToken.IsCancelled() || answer.IsCancelled) {
        co_return std::nullopt;
    }
    if (!answer.Response || !answer.Response->Data || !answer.Response->Data->Articles) {
        const QString error =
            answer.Response && answer.Response->Error ? answer.Response->Error->ToString() : QString();
        VELog::LogError(Format("ArticlesService.GetRecentArticleAsync Response Invalid! error={0}", error));
        co_return std::nullopt;
    }
    co_return ToModels(*answer.Response->Data->Articles);
}

Task<bool> ArticleService::LikeArticleAsync(QString articleId, bool like) {
    ArticleLikeRequest request;
    request.ArticleId = articleId;
    // The payload is typed as a find answer, but only its presence counts; its articles are not
    // read.
    const auto answer =
        co_await Post<ArticleFindResponse>(like ? LIKE_ARTICLE_ENDPOINT : UNLIKE_ARTICLE_ENDPOINT, request);
    if (!answer.Response) {
        VELog::LogError("Like article returned null");
        co_return false;
    }
    if (!answer.Response->Data) {
        VELog::LogError("Like article returned null data");
        co_return false;
    }
    co_return true;
}

// False means either a failed call or an answer that says not viewed; only the failure is logged.
Task<bool> ArticleService::MarkArticleViewedAsync(QString articleId) {
    Request request;
    request.AddFilter("id", articleId);
    const auto answer = co_await Post<ArticleViewResponse>(VIEW_ARTICLE_ENDPOINT, request);
    if (!answer.Response) {
        VELog::LogError("View article returned null");
        co_return false;
    }
    if (!answer.Response->Data) {
        VELog::LogError("View article returned null data");
        co_return false;
    }
    co_return answer.Response->Data->Viewed;
}

// Zero is a valid count, so a failure needs a value that no count can have.
Task<int> ArticleService::MarkAllAsReadAsync() {
    const auto answer = co_await Get<MarkAllAsReadResponse>(MARK_ALL_AS_READ_ENDPOINT);
    if (!answer.Response) {
        VELog::LogError("Mark all as read returned null");
        co_return -1;
    }
    if (!answer.Response->Data) {
        VELog::LogError("Mark all as read returned null data");
        co_return -1;
    }
    co_return answer.Response->Data->Count;
}

// Only an answer with data and no error replaces the kept count. With 5 kept, a failed refresh
// returns 5; null comes back only while no fetch has succeeded. Read marks do not touch the kept
// value, so a caller who wants their effect passes `forceRefresh`.
Task<std::optional<int>> ArticleService::GetUnreadArticleCount(bool forceRefresh) {
    if (!forceRefresh && unreadCount) {
        co_return unreadCount;
    }
    const auto answer = co_await Get<UnviewedCountForArticleResponse>(UNVIEWED_COUNT_FOR_ARTICLE_ENDPOINT);
    if (answer.Response && !answer.Response->Error && answer.Response->Data) {
        unreadCount = answer.Response->Data->Count;
    }
    co_return unreadCount;
}

} // namespace Vexlin::Articles
