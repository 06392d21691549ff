#include "core/startup/BackgroundLoading.h"

#include "core/config/ConfigManager.h"
#include "engine/objects/Engine.h"
#include "engine/text/EnumNames.h"

namespace Vexlin::BackgroundLoading {
namespace {

/// While start-up loads, it keeps the main thread for this long between two drawn frames. A software renderer
/// spends longer on a frame than the frame lasts, and the splash's animations are as well seen at 20 frames a
/// second while the work under them finishes sooner. The sign-in pages and the app after start-up draw every
/// change at once, whatever priority their loading has.
constexpr std::chrono::milliseconds StartupFrameSpacing{50};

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

void SetFrameSpacing(std::chrono::milliseconds spacing) {
    if (Engine::Exists()) {
        Engine::Window()->SetFrameSpacing(spacing);
    }
}

} // namespace

void SetStartupBackgroundLoadingPriority() {
    SetBackgroundLoadingPriorityByIndex(
        ConfiguredIndex("StartupBackgroundLoadingPriority", WorkerPriority::High));
    SetFrameSpacing(StartupFrameSpacing);
}

void SetLoginBackgroundLoadingPriority() {
    SetBackgroundLoadingPriorityByIndex(
        ConfiguredIndex("LoginBackgroundLoadingPriority", WorkerPriority::Low));
    SetFrameSpacing({});
}

void SetNormalBackgroundLoadingPriority(WorkerPriority initialPriority) {
    const int index = ConfiguredIndex("NormalBackgroundLoadingPriority", WorkerPriority::BelowNormal);
    SetBackgroundLoadingPriorityByIndex(index < 0 ? static_cast<int>(initialPriority) : index);
    SetFrameSpacing({});
}

void SetOpeningFirstScreen(bool opening) {
    if (Engine::Exists()) {
        Engine::Window()->SetWaitsForDrawnFrame(opening);
    }
}

} // namespace Vexlin::BackgroundLoading
