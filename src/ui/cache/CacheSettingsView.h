#pragma once

#include "core/prefs/AppSettingsPlayerPref.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class TextItem;
class Toggle;

/// The controls of the image-cache panel: a switch between the medium and the high cache size, the size
/// label, and the button that empties the cache.
class CacheSettingsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> ClearCacheButtonClicked;
    /// Raised with the switch's new state.
    Event<bool> PerformanceToggleSelected;

    /// Medium turns the switch off and High on, without telling the listeners.
    void SelectToggle(CacheMode cacheMode);
    /// In megabytes.
    void SetCacheSize(float cacheSize);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, cacheLabel);
    AUTHORED_REQUIRED(Button, clearCacheButton);
    AUTHORED_REQUIRED(Toggle, performanceToggle);
};

/// Connects the image-cache panel to the disk cache. The mode chosen holds until the stored setting is read
/// again, at the next run or when the remote configuration arrives.
class CacheSettingsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto HttpCacheFolder = "HTTPCache";

    void OnPerformanceToggleSelected(bool isOn);
    void UpdateCacheOption(CacheMode cacheMode);
    void ClearCacheClicked();
    /// Empties the downloaded images and the web cache, covering the screen meanwhile.
    static Task<> ClearCache();

    CacheMode CurrentMode() const { return currentMode; }

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(CacheSettingsView, cacheSettingsView);
    CacheMode currentMode = CacheMode::Medium;
};

} // namespace Vexlin
