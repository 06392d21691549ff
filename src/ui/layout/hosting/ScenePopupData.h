#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/layout/hosting/FloatingPopupData.h"

namespace Vexlin {

/// One screen shown in a scene popup's tray, and how the tray treats it.
struct ScenePopupData : FloatingPopupData<bool> {
    /// The panel that the screen is fitted into; the tray's own when empty.
    Ref<RectTransform> TargetLayoutPanel;
    bool AllowNavigation = false;
    bool ShowCloseButton = false;
    /// Shown when a screen lies below this one.
    bool ShowBackButton = true;
    /// With the close button hidden, leaves room at the bottom.
    bool ShowBottomIndent = false;
    quint32 MinHeight = 0;
    /// Opened over another screen, the tray keeps its settings.
    bool KeepActivePopupSettings = true;
    /// Completing this screen closes the whole tray instead of going back.
    bool ClearNavigationStack = false;
    QString ForwardInAnimationName = "In_Forward";
    QString ForwardOutAnimationName = "Out_Forward";
    QString BackInAnimationName = "In_Back";
    QString BackOutAnimationName = "Out_Back";
    /// The tray's title; none hides it.
    QString TitleText;
    float OpenTransitionOverrideTime = 0;
};

} // namespace Vexlin
