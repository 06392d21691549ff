/*
 * Forwards article calls to the ArticleService singleton and hands back its tasks, so results,
 * failures and cancellation mean here just what they mean there.
 */
#include "features/articles/business/ArticleManager.h"

namespace Vexlin::Articles {

Task<std::optional<ArticleList>> ArticleManager::FetchArticlesAsync(std::shared_ptr<PagedRequest> request,
                                                                    CancellationToken cancellationToken) {
    // The false keeps the page override off: the service writes 20 into PageCount of the request
    // it is given. That object is shared with the caller, who sees the change; a null request
    // gives null and sends nothing.
    return ArticleService::Instance()->FindArticlesForProfileAsync(std::move(request), false,
                                                                   cancellationToken);
}

Task<std::optional<ArticleList>> ArticleManager::FetchArticlesByIdAsync(QStringList articleIds,
                                                                        CancellationToken cancellationToken) {
    return ArticleService::Instance()->FetchArticleByIdAsync(std::move(articleIds), cancellationToken);
}

Task<std::optional<ArticleList>>
ArticleManager::FetchRecentArticlesAsync(CancellationToken cancellationToken) {
    return ArticleService::Instance()->FetchRecentArticlesAsync(cancellationToken);
}

Task<bool> ArticleManager::LikeArticleAsync(QString articleId, bool like) {
    return ArticleService::Instance()->LikeArticleAsync(std::move(articleId), like);
}

Task<bool> ArticleManager::MarkArticleViewedAsync(QString id) {
    return ArticleService::Instance()->MarkArticleViewedAsync(std::move(id));
}

Task<int> ArticleManager::MarkAllAsReadAsync() {
    return ArticleService::Instance()->MarkAllAsReadAsync();
}

} // namespace Vexlin::Articles
