#pragma once

#include "engine/records/Value.h"
#include "engine/tasks/Task.h"
#include "ui/layout/hosting/ScenePopupData.h"

#include <QString>

#include <functional>

namespace Vexlin {

class PopupPanel;
class TextLookup;

/// What the popups call in the layers above them. Each owner fills its port in; an empty one is left out.
struct PopupPorts {
    /// Opens the store of currency on a page, such as "do_not_change_gems".
    static inline std::function<void(const QString& page)> OpenCurrencyStore;
    /// The store's two ways of earning coins: a rewarded video, and the offer wall of partner apps.
    static inline std::function<void()> AdvertiseWithVideos;
    static inline std::function<void()> AdvertiseWithAppDownloads;

    /// Shows the object at `url` of a scene in a scene popup, and hands it `initializationData`.
    static inline std::function<Task<>(const ScenePopupData& data, const QString& sceneName,
                                       const QString& url, const Value& initializationData)>
        ShowScenePopup;
    /// Closes the scene popup on top.
    static inline std::function<Task<>()> ClosePopup;
    /// Tells the scene popup that its text input gained or lost the keyboard.
    static inline std::function<void(bool selected)> PopupKeyboardSelected;
    /// Opens the user's own profile on a screen of its own.
    static inline std::function<void()> OpenOwnProfile;
    /// The words of a popup's deep-link buttons, named after where each link leads.
    static inline std::function<TextLookup*()> DeepLinkTextLookup;
    /// Has a popup with deep-link buttons step aside while a reward is celebrated, and come back after it
    /// (`PopupPanel::OnCelebrationStarted` and `OnCelebrationCompleted`).
    static inline std::function<void(PopupPanel& popup)> ListenToCelebrations;
};

} // namespace Vexlin
