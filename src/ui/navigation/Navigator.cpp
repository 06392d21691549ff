/*
 * Static entry points that forward to the shared NavigationManager, plus two lookups that compare
 * a URL with the screen table. The popup calls first take a reference to the manager and fall back
 * to a neutral result when there is none, so callers need no check of their own.
 */
#include "ui/navigation/Navigator.h"

#include "core/config/GameConfig.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {

Task<bool> Navigator::TryNavigateBackAsync(const QString& transitionIn, const QString& transitionOut) {
    return NavigationManager::Instance()->TryNavigateBackAsync(transitionIn, transitionOut);
}

void Navigator::NavigateBack(const QString& transitionIn, const QString& transitionOut) {
    // The returned task is dropped, so a caller that must know whether the screen changed needs
    // TryNavigateBackAsync.
    TryNavigateBackAsync(transitionIn, transitionOut);
}

Task<> Navigator::ShowScenePopupAsync(const ScenePopupData& data,
                                      const LayoutTemplateDataPtr& layoutTemplateData) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    return navigation ? navigation->ShowScenePopupAsync(data, layoutTemplateData) : Task<>::Completed();
}

Task<> Navigator::ShowScenePopupAsync(const ScenePopupData& data, const QString& sceneName,
                                      const QString& url, const Value& initializationData) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    return navigation ? navigation->ShowScenePopupAsync(data, sceneName, url, initializationData)
                      : Task<>::Completed();
}

bool Navigator::IsPopupVisible() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    return navigation && navigation->IsPopupVisible();
}

Task<bool> Navigator::ClosePopup() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // Without a manager the task is already finished with false, so awaiting it does not suspend
    // for long work.
    return navigation ? navigation->ClosePopup() : Task<bool>::Completed(false);
}

bool Navigator::NavigatePopupBack() {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->NavigatePopupBack();
    }
    return true;
}

bool Navigator::isMailScene(const QString& url) {
    // Matching by containment accepts a URL whose scene has an edition prefix or whose path goes
    // deeper, such as "ThreadsInbox/Canvas/Item". Articles count only for bundles that show them
    // in mail.
    return url.contains(NotificationsMain) || url.contains(ThreadsInbox) ||
           (GameConfig::HasArticlesInMailFor(GameConfig::Bundle()) && url.contains(Articles));
}

std::optional<UrlBuilderSettings> Navigator::GetUrlBuilderSettings(const QString& url) {
    // Equality is exact here, so a prefixed scene name gets no settings.
    if (url == HomeMain) {
        return UrlBuilderSettings{.ShowTopNavBar = true, .ShowBottomNavBar = false};
    }
    return std::nullopt;
}

} // namespace Vexlin
