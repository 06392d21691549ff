/*
 * Asks the LoadingManager for a targeted loading screen and keeps the returned overlay, which Hide
 * hands back.
 */
#include "ui/lists/ListLoadingOverlay.h"

#include "ui/loading/LoadingManager.h"

namespace Vexlin::Lists {

void ListLoadingOverlay::Show(const Ref<QObject>& target) {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (!overlay && loading) {
        overlay = loading->ShowTargetedLoadingScreen(target, LoadingScreenType::Default);
    }
}

void ListLoadingOverlay::Hide() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (overlay && loading) {
        loading->HideTargetedLoadingScreen(overlay, LoadingScreenType::Default);
    }
    // Cleared even when there is no manager, since Show does nothing while this is set.
    overlay = nullptr;
}

} // namespace Vexlin::Lists
