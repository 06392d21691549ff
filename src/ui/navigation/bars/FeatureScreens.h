#pragma once

#include "ui/layout/data/LayoutTemplateData.h"

#include <functional>

namespace Vexlin {

/// The main screens of features whose screen data lies above navigation. Each feature fills in its own when
/// it is built; until then the buttons that open it stay hidden.
struct FeatureScreens {
    using Screen = std::function<LayoutTemplateDataPtr()>;

    static inline Screen Store;
    /// The user's own collection, on its first tab.
    static inline Screen LocalUserCollection;
    static inline Screen Trade;
    static inline Screen Upgrades;
    /// The fusion hub, for no particular group.
    static inline Screen FusionHub;
    /// The sets screen on its awards tab.
    static inline Screen Awards;
    /// The user's own profile.
    static inline Screen LocalUserProfile;
    /// The current user's trophy case.
    static inline Screen Trophies;
    /// The progression screen, for no particular progression.
    static inline Screen Progression;
};

} // namespace Vexlin
