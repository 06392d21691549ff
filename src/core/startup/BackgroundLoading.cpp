#include "core/startup/BackgroundLoading.h"

#include "core/config/ConfigManager.h"
#include "engine/text/EnumNames.h"

namespace Vexlin::BackgroundLoading {
namespace {

int ConfiguredIndex(const char* key, WorkerPriority fallback) {
    return ConfigManager::Get(ConfigSection::Config, key, static_cast<int>(fallback));
}

void SetBackgroundLoadingPriorityByIndex(int index) {
    if (!ConfigManager::Get(ConfigSection::Config, "ControlBackgroundLoadingPriority", true)) {
        return;
    }
    const auto priority =
        static_cast<WorkerPriority>(std::clamp(index, 0, static_cast<int>(WorkerPriority::High)));
    SetWorkerPriority(IsDefined(priority) ? priority : WorkerPriority::Normal);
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
