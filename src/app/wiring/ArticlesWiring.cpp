#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "features/articles/data/ArticleService.h"

namespace Vexlin {
namespace {

Task<std::optional<int>> UnreadArticleCount(bool refresh, CancellationToken /*token*/) {
    return Articles::ArticleService::Instance()->GetUnreadArticleCount(refresh);
}

const Wiring articles([] {
    Activity::ActivityManager::SetCountSource(ActivityType::Articles, UnreadArticleCount);
});

} // namespace
} // namespace Vexlin
