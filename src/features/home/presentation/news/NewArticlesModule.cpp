/*
 * Shows the recent articles as panels on home and replaces the whole set on each fetch. Awake
 * connects the view-all buttons, starts the first fetch and subscribes to the home refresh event,
 * whose handler fetches again. FetchArticles builds the panels from the template and connects
 * their clicks to OnArticle; RemovePanels undoes both, using the articles list as the record of
 * what was made.
 */
#include "features/home/presentation/news/NewArticlesModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/tasks/Tasks.h"
#include "features/articles/business/ArticleManager.h"
#include "features/articles/presentation/ArticlePanel.h"
#include "features/home/business/HomeEvents.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Home {

FeatureState NewArticlesModule::GetFeatureState() const {
    return FeatureStateSettings::GetFeatureState("HomeModule_Announcements", "News", FeatureState::On);
}

void NewArticlesModule::Awake() {
    ClaimableModuleBase::Awake();
    for (const Ref<ButtonPresenter>& button : viewAllButtons) {
        if (button) {
            button->OnClick.Add(this, &NewArticlesModule::OnViewAll);
        }
    }
    if (GetFeatureState() == FeatureState::On) {
        FetchArticles();
    }
    // Subscribed whatever the feature state is, because the handler checks it again at each
    // refresh; a feature that turns on later gets its articles then.
    GlobalEventDispatcher::Dispatcher().AddListener(this, &NewArticlesModule::OnHomeScreenRefreshed);
}

void NewArticlesModule::OnHomeScreenRefreshed(const HomeScreenRefreshedEvent& /*event*/) {
    if (GetFeatureState() == FeatureState::On) {
        FetchArticles();
    }
}

Task<> NewArticlesModule::FetchArticles() {
    if (loadingScreen) {
        loadingScreen->Show(true);
    }
    const std::optional<Articles::ArticleList> recent =
        co_await Articles::ArticleManager::Instance()->FetchRecentArticlesAsync();
    // Old panels go only after the new result has arrived, so they stay up during the wait.
    // Nothing below waits again, so when two fetches overlap, the last to finish replaces the
    // other's panels instead of adding to them.
    RemovePanels();
    if (recent && !recent->isEmpty()) {
        emptyRoot.SetActive(false);
        for (const Articles::ArticleModelPtr& article : *recent) {
            const auto panel = articleTemplate.Instantiate<Articles::ArticlePanel>(articleParent.GetRef());
            if (!panel) {
                continue;
            }
            panel->Initialize(article);
            panel->OnClick.Add(this, &NewArticlesModule::OnArticle);
            articles.append(panel);
        }
    } else {
        // Reached for a failed fetch as well as an empty one; the old panels are already gone by
        // then.
        emptyRoot.SetActive(true);
    }
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

void NewArticlesModule::RemovePanels() {
    for (const Ref<Articles::ArticlePanel>& panel : std::as_const(articles)) {
        if (panel) {
            panel->OnClick.Remove(this, &NewArticlesModule::OnArticle);
            Destroy(Ref<QObject>(panel->Object().Get()));
        }
    }
    articles.clear();
}

void NewArticlesModule::OnArticle(const Articles::ArticleInitializationDataPtr& data) {
    if (!data || !data->Model) {
        return;
    }
    AnalyticsManager::TrackHomescreen_ArticleViewed(data->Model->ArticleId());
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetArticleDetailScreen(Value(data)));
}

void NewArticlesModule::OnViewAll() {
    AnalyticsManager::TrackEvent("homescreen.article.view_all");
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetArticlesScreen({}));
}

} // namespace Vexlin::Home
