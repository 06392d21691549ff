#include "core/startup/BackgroundLoading.h"

#include "core/config/ConfigManager.h"
#include "engine/objects/Engine.h"
#include "engine/text/EnumNames.h"

namespace Vexlin::BackgroundLoading {
namespace {

/// At the highest priority, loading keeps the main thread for this long between two drawn frames. A software
/// renderer spends longer on a frame than the frame lasts, and the splash's animations are as well seen at
/// 20 frames a second while the work under them finishes sooner.
constexpr std::chrono::milliseconds LoadingFrameSpacing{50};

int ConfiguredIndex(const char* key, WorkerPriority fallback) {
    return ConfigManager::Get(ConfigSection::Config, key, static_cast<int>(fallback));
}

void SetBackgroundLoadingPriorityByIndex(int index) {
    if (!ConfigManager::Get(ConfigSection::Config, "ControlBackgroundLoadingPriority", true)) {
        return;
    }
    const auto priority =
        static_cast<WorkerPriority>(std::clamp(index, 0, static_cast<int>(WorkerPriority::High)));
    const WorkerPriority chosen = IsDefined(priority) ? priority : WorkerPriority::Normal;
    SetWorkerPriority(chosen);
    if (Engine::Exists()) {
        Engine::Window()->SetFrameSpacing(chosen == WorkerPriority::High ? LoadingFrameSpacing
                                                                         : std::chrono::milliseconds(0));
    }
}

} // namespace

void SetStartupBackgroundLoadingPriority() {
    SetBackgroundLoadingPriorityByIndex(
        ConfiguredIndex("StartupBackgroundLoadingPriority", WorkerPriority::High));
}

void SetLoginBackgroundLoadingPriority() {
    SetBackgroundLoadingPriorityByIndex(
        ConfiguredIndex("LoginBackgroundLoadingPriority", WorkerPriority::Low));
}

void SetNormalBackgroundLoadingPriority(WorkerPriority initialPriority) {
    const int index = ConfiguredIndex("NormalBackgroundLoadingPriority", WorkerPriority::BelowNormal);
    SetBackgroundLoadingPriorityByIndex(index < 0 ? static_cast<int>(initialPriority) : index);
}

} // namespace Vexlin::BackgroundLoading
