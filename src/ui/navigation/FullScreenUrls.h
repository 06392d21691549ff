#pragma once

#include "core/config/SceneNames.h"
#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {

/// The URL of a screen that covers both bars: `Navigator::Login()->Scripts()->Navigate(data, true)`.
class FullScreenUrl : public UrlBuilder {
public:
    /// Extends the URL from the scene to the screen's object.
    UrlBuilderPtr Scripts() {
        url += ScriptsUrl;
        return shared_from_this();
    }

    std::optional<UrlBuilderSettings> GetUrlBuilderSettings(const QString&) const override {
        return UrlBuilderSettings{.ShowTopNavBar = false, .ShowBottomNavBar = false};
    }

protected:
    // Its first component is the scene, as in a parsed URL, so that what logs the scene name names it.
    explicit FullScreenUrl(const QString& editionScene) {
        sceneName = editionScene;
        scene = editionScene;
        url = ForwardSlash + editionScene;
    }
};

struct LoginUrl : FullScreenUrl {
    LoginUrl() : FullScreenUrl(SceneNames::Login()) {}
};

struct MaintenanceModeUrl : FullScreenUrl {
    MaintenanceModeUrl() : FullScreenUrl(SceneNames::MaintenanceMode()) {}
};

struct ForceUpdateUrl : FullScreenUrl {
    ForceUpdateUrl() : FullScreenUrl(SceneNames::ForceUpdate()) {}
};

} // namespace Vexlin
