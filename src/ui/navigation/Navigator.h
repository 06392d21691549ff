#pragma once

#include "ui/layout/data/LayoutTemplateData.h"
#include "ui/layout/hosting/ScenePopupData.h"
#include "ui/navigation/FullScreenUrls.h"
#include "ui/navigation/ScreenUrls.h"

namespace Vexlin {

/// The front door of navigation, and the table of screen URLs (`Navigator::StoreMain`).
class Navigator : public ScreenUrls {
public:
    // Each call gives a fresh builder.
    static UrlBuilderPtr Url() { return std::make_shared<UrlBuilder>(); }
    static auto Login() { return std::make_shared<LoginUrl>(); }
    static auto MaintenanceModeUrl() { return std::make_shared<Vexlin::MaintenanceModeUrl>(); }
    static auto ForceUpdateUrl() { return std::make_shared<Vexlin::ForceUpdateUrl>(); }

    /// Goes back one screen, unless the current one refuses. A transition left empty takes its default.
    static Task<bool> TryNavigateBackAsync(const QString& transitionIn = {},
                                           const QString& transitionOut = {});
    static void NavigateBack(const QString& transitionIn = {}, const QString& transitionOut = {});

    // Scene popups over the current screen

    static Task<> ShowScenePopupAsync(const ScenePopupData& data,
                                      const LayoutTemplateDataPtr& layoutTemplateData);
    static Task<> ShowScenePopupAsync(const ScenePopupData& data, const QString& sceneName,
                                      const QString& url, const Value& initializationData);
    static bool IsPopupVisible();
    static Task<bool> ClosePopup();
    /// Starts going back in the popup, and answers true at once.
    static bool NavigatePopupBack();

    static bool isMailScene(const QString& url);
    static std::optional<UrlBuilderSettings> GetUrlBuilderSettings(const QString& url);
};

} // namespace Vexlin
