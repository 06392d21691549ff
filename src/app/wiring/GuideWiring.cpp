#include "app/wiring/Wiring.h"
#include "core/startup/StartupPorts.h"
#include "features/guide/business/GuideManager.h"
#include "ui/scrolltools/ScrollPorts.h"

namespace Vexlin {
namespace {

using Guide::GuideManager;

bool GuideInProgress() {
    const SingletonRef<GuideManager> guides = GuideManager::Instance();
    return guides && guides->InProgress();
}

const Wiring guides([] {
    Guide::GuidePorts::Guides = []() -> Guide::IGuideProgress* { return GuideManager::Instance().Get(); };
    ScrollPorts::GuideInProgress = GuideInProgress;

    // Notifications wait while a first-time guide is pending; without a guide manager they need not.
    StartupPorts::NotificationsCanBeActivated = [] {
        const SingletonRef<GuideManager> guides = GuideManager::Instance();
        return !guides || guides->NotificationsCanBeActivated();
    };
    GuideManager::NotificationsCanBeActivatedChanged.Add(
        Lifetime::Forever(), [] { StartupPorts::NotificationsCanBeActivatedChanged.Raise(); });
});

} // namespace
} // namespace Vexlin
