/*
 * Fills the list's cells and runs the control that marks all articles as read. The control's
 * visibility is worked out after each refresh, and marking everything read is passed on to the
 * cells by event.
 */
#include "features/articles/presentation/ArticleListController.h"

#include "core/events/GlobalEventDispatcher.h"
#include "features/activity/business/ActivityManager.h"
#include "features/articles/business/ArticleEvents.h"

namespace Vexlin::Articles {

void ArticleListController::Awake() {
    ListenToView();
    view->OnMarkAllAsRead.Add(this, &ArticleListController::MarkAllNow);
}

Task<> ArticleListController::AfterRefresh() {
    const auto activity = Activity::ActivityManager::Instance();
    // Stays empty without an activity manager. An unknown count and a count of zero both hide the
    // control.
    std::optional<int> unread;
    if (activity) {
        unread = co_await activity->GetRoosterCount(ActivityType::Articles, true, CancellationToken());
    }
    view->SetMarkAllAsReadActive(unread && *unread > 0);
}

void ArticleListController::OnCellAdded(const Ref<ArticleListItem>& item, const ArticleModelPtr& model) {
    item->Initialize(model);
    item->CellAdded({this, &ArticleListController::NavigateToNewsDetail});
}

void ArticleListController::OnCellRemoved(const Ref<ArticleListItem>& item) {
    item->CellRemoved();
}

Task<> ArticleListController::MarkAllAsRead() {
    const int count = co_await ArticleManager::Instance()->MarkAllAsReadAsync();
    // Nothing was marked, so the control and the cells stay as they are.
    if (count <= 0) {
        co_return;
    }
    view->SetMarkAllAsReadActive(false);
    // No single article is named. The true flag makes each listening cell mark its own model as
    // viewed and redraw, without loading the list again.
    GlobalEventDispatcher::Dispatcher().Dispatch(ArticleDataUpdatedEvent(nullptr, true));
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Articles);
    }
}

} // namespace Vexlin::Articles
