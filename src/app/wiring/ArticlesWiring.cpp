/*
 * Connects articles to the feed, the unread badge and the news and article links. An article link
 * fetches by ID and then opens the detail screen, while a feed first fetches a small description
 * and later hands it back to be opened. That description carries the full model with it, so
 * opening from a feed needs no second fetch.
 */
#include "app/wiring/Wiring.h"
#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "features/activity/business/ActivityManager.h"
#include "features/articles/business/ArticleManager.h"
#include "features/articles/data/ArticleService.h"
#include "features/feed/presentation/FeedPorts.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {
namespace {

using namespace Articles;

Task<std::optional<int>> UnreadArticleCount(bool refresh, CancellationToken /*token*/) {
    return ArticleService::Instance()->GetUnreadArticleCount(refresh);
}

/// "news" opens the articles.
Task<bool> OpenNews(QStringList /*args*/, bool clearStack) {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->NavigateToArticles(clearStack);
    }
    // This is not a coroutine, so it wraps its result in a finished task. The link counts as
    // handled even when there is no navigation manager.
    return Task<bool>::Completed(true);
}

/// "article:ID" fetches that article and opens it, and says so when there is none; "article" alone opens the
/// articles.
Task<bool> OpenArticle(QStringList args, bool clearStack) {
    // Both "article" and "article:" end up here, the second with an empty first argument.
    if (args.isEmpty() || args.first().isEmpty()) {
        co_return co_await OpenNews(args, clearStack);
    }
    const auto articles = ArticleManager::Instance();
    if (!articles) {
        co_return false;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto found = co_await articles->FetchArticlesByIdAsync({args.first()});
    // Hidden by hand as soon as the fetch ends, so that the error popup or the article doesn't
    // open while the loading screen is still up.
    loading.Hide();
    // A missing result and an empty list are both treated as not found; this check also keeps
    // first() below from being called on an empty list.
    if (!found || found->isEmpty()) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("News/ARTICLE_NOT_FOUND"), I2Loc::Get("Common/Error"),
                                I2Loc::Get("Common/Ok"));
        }
        co_return false;
    }
    const auto data = std::make_shared<ArticleInitializationData>(found->first(), false);
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                             LayoutDefinitions::GetArticleDetailScreen(Value(data)),
                                             {.clearStack = clearStack});
    co_return true;
}

/// What a feed shows of the article its thread hangs from.
Task<std::optional<Feed::FeedArticle>> FetchFeedArticle(QString articleId, CancellationToken token) {
    const auto articles = ArticleManager::Instance();
    if (!articles) {
        co_return std::nullopt;
    }
    // The caller's token goes into the fetch, so a feed can cancel the request it made.
    const auto found = co_await articles->FetchArticlesByIdAsync({articleId}, token);
    if (!found || found->isEmpty()) {
        co_return std::nullopt;
    }
    const ArticleModelPtr& article = found->first();
    // The last field wraps the model itself, and OpenFeedArticle unwraps it as an ArticleModel, so
    // the type must stay the same in both places.
    co_return Feed::FeedArticle{article->ArticleId(), article->Title(), article->CommentingAllowed(),
                                Value(article)};
}

void OpenFeedArticle(const Feed::FeedArticle& article) {
    const auto model = article.Model.AsObject<ArticleModel>();
    // A description that carries no article model opens nothing.
    if (!model) {
        return;
    }
    // The navigation is started and not awaited, since this function returns nothing to its
    // caller.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticleDetailScreen(
                                        Value(std::make_shared<ArticleInitializationData>(model, false))));
}

const Wiring articles([] {
    Feed::FeedPorts::FetchArticle = FetchFeedArticle;
    Feed::FeedPorts::OpenArticle = OpenFeedArticle;
    Activity::ActivityManager::SetCountSource(ActivityType::Articles, UnreadArticleCount);
    DeepLinkRoutes::SetAction(DeepLinkConstants::NEWS, OpenNews);
    DeepLinkRoutes::SetAction(DeepLinkConstants::ARTICLE, OpenArticle);
});

} // namespace
} // namespace Vexlin
