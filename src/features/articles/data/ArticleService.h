#pragma once

#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "core/network/records/Response.h"
#include "engine/tasks/Task.h"
#include "features/articles/data/ArticleModel.h"

namespace Vexlin::Articles {

/// The client of the article endpoints: lists and single articles, likes, read marks and the unread count,
/// which is the one value it keeps. Failures are logged and reported through the result; none shows a popup.
class ArticleService : public Service<ArticleService> {
public:
    static constexpr auto FIND_ARTICLES_FOR_PROFILE_ENDPOINT = "articles://articles/for_profile";
    static constexpr auto RECENT_ARTICLE_ENDPOINT = "articles://articles/recent";
    static constexpr auto LIKE_ARTICLE_ENDPOINT = "articles://articles/like";
    static constexpr auto UNLIKE_ARTICLE_ENDPOINT = "articles://articles/unlike";
    static constexpr auto VIEW_ARTICLE_ENDPOINT = "articles://articles/view";
    static constexpr auto UNVIEWED_COUNT_FOR_ARTICLE_ENDPOINT = "articles://articles/count_unread";
    static constexpr auto MARK_ALL_AS_READ_ENDPOINT = "articles://articles/mark_all_read";
    static constexpr int ARTICLE_PAGE_SIZE = 20;

    /// The articles that a find returns.
    struct ArticleFindResponse : Response<> {
        RECORD(ArticleFindResponse, Response<>);
        FIELD(std::optional<QList<ArticleData>>, Articles, "articles");
    };

    /// A page of the user's articles, newest first.
    struct ArticlesRequest : PagedRequest {
        RECORD(ArticlesRequest, PagedRequest);
        ArticlesRequest();
    };

    /// Articles of any of the given type labels, whose title holds the search term when one is given.
    struct ArticleTypeFindRequest : ArticlesRequest {
        RECORD(ArticleTypeFindRequest, ArticlesRequest);
        FIELD(bool, IncludeViews, "include_views");
        ArticleTypeFindRequest() = default;
        ArticleTypeFindRequest(const QStringList& articleTypes, const QString& searchTerm, bool includeViews);
    };

    /// The articles of these ids, in the server's order; a whole article comes with its widgets.
    static Request ArticleRequest(const QStringList& articleIds);

    /// Null on failure or when cancelled. Unless `pageOverride`, a page holds 20 whatever the request says.
    Task<std::optional<ArticleList>> FindArticlesForProfileAsync(std::shared_ptr<PagedRequest> request,
                                                                 bool pageOverride,
                                                                 CancellationToken cancellationToken = {});
    Task<std::optional<ArticleList>> FetchArticleByIdAsync(QStringList articleIds,
                                                           CancellationToken cancellationToken = {});
    Task<std::optional<ArticleList>> FetchRecentArticlesAsync(CancellationToken cancellationToken = {});
    /// True when the server answered with a payload.
    Task<bool> LikeArticleAsync(QString articleId, bool like);
    Task<bool> MarkArticleViewedAsync(QString articleId);
    /// The number newly marked read, or -1.
    Task<int> MarkAllAsReadAsync();
    /// The cached count unless `forceRefresh`; after a failure, the previous one.
    Task<std::optional<int>> GetUnreadArticleCount(bool forceRefresh);

private:
    Task<std::optional<ArticleList>> Find(std::shared_ptr<Request> request, CancellationToken token,
                                          bool byIds);

    std::optional<int> unreadCount;
};

} // namespace Vexlin::Articles
