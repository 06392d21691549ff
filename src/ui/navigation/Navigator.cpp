#include "ui/navigation/Navigator.h"

#include "core/config/GameConfig.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {

Task<bool> Navigator::TryNavigateBackAsync(const QString& transitionIn, const QString& transitionOut) {
    return NavigationManager::Instance()->TryNavigateBackAsync(transitionIn, transitionOut);
}

void Navigator::NavigateBack(const QString& transitionIn, const QString& transitionOut) {
    TryNavigateBackAsync(transitionIn, transitionOut);
}

bool Navigator::isMailScene(const QString& url) {
    return url.contains(NotificationsMain) || url.contains(ThreadsInbox) ||
           (GameConfig::HasArticlesInMailFor(GameConfig::Bundle()) && url.contains(Articles));
}

std::optional<UrlBuilderSettings> Navigator::GetUrlBuilderSettings(const QString& url) {
    if (url == HomeMain) {
        return UrlBuilderSettings{.ShowTopNavBar = true, .ShowBottomNavBar = false};
    }
    return std::nullopt;
}

} // namespace Vexlin
