#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/articles/data/ArticleService.h"

namespace Vexlin::Articles {

/// The one way in to the articles for screens and other features: fetching, liking and read marks. It
/// keeps nothing; every call goes to the server.
class ArticleManager : public StartupSingleton<ArticleManager>, public IStartupSystemAsync {
public:
    std::optional<bool> Enabled() const override { return true; }
    /// Sends nothing.
    Task<bool> StartupAsync() override { return Task<bool>::Completed(true); }

    /// The page source of the article lists: a page never holds more than 20.
    Task<std::optional<ArticleList>> FetchArticlesAsync(std::shared_ptr<PagedRequest> request,
                                                        CancellationToken cancellationToken = {});
    Task<std::optional<ArticleList>> FetchArticlesByIdAsync(QStringList articleIds,
                                                            CancellationToken cancellationToken = {});
    Task<std::optional<ArticleList>> FetchRecentArticlesAsync(CancellationToken cancellationToken = {});
    Task<bool> LikeArticleAsync(QString articleId, bool like);
    Task<bool> MarkArticleViewedAsync(QString id);
    Task<int> MarkAllAsReadAsync();
};

} // namespace Vexlin::Articles
