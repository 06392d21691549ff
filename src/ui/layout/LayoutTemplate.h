#pragma once

#include "ui/layout/data/LayoutModes.h"

namespace Vexlin {

/// The three stacked panels of the screen: the profile bar, the screen's content and the bottom bar.
class LayoutTemplate {
public:
    using PanelType = Vexlin::PanelType;
    using DisplayMode = Vexlin::DisplayMode;
    using HeaderMode = Vexlin::HeaderMode;

    /// The app-wide switch to the newer navigation layout.
    static bool IsNewNavigation();
    /// The top mode of screens whose profile bar the older layout hides.
    static DisplayMode NewNavigationTopSectionHiddenOverride();
};

} // namespace Vexlin
