#include "ui/navigation/deeplinks/SingularDeeplinkManager.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {

Task<bool> SingularDeeplinkManager::StartupAsync() {
    AttributionLinks::RegisterHandler(this, this);
    co_return true;
}

void SingularDeeplinkManager::OnSingularLinkResolved(const SingularLinkParams* params) {
    if (!params || params->Deeplink.isEmpty()) {
        return;
    }
    EngineLog::Info("OnSingularLinkResolved(" + params->Deeplink + ") processing...");
    // Already a deep link, not an address, so it skips the address patterns.
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->SetDeepLink(params->Deeplink, DeepLinkSource::SINGULAR_LINK);
    }
}

} // namespace Vexlin
