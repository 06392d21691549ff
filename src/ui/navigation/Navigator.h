#pragma once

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

    static bool isMailScene(const QString& url);
    static std::optional<UrlBuilderSettings> GetUrlBuilderSettings(const QString& url);
};

} // namespace Vexlin
