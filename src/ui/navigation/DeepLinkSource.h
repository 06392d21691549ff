#pragma once

namespace Vexlin {

/// Who sent a deep link. It decides whether popups are closed and the back stack is cleared.
enum class DeepLinkSource {
    NOTIFICATION,
    SWRVE,
    LINK_WIDGET,
    MISSION,
    PRODUCT,
    CAMPAIGNS,
    SINGULAR_LINK,
    UNIVERSAL_LINK,
    APP_LINK,
    FB_APP_LINK,
    TOASTER,
    FUSION
};

} // namespace Vexlin
