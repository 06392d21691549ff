#include "core/utility/DebugManager.h"

#include "core/prefs/ExtendedPlayerPrefs.h"
#include "engine/events/EngineLog.h"
#include "engine/objects/Application.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

constexpr auto IsDebugModeName = "isDebugMode";
constexpr auto IsDebugMenuVisibleName = "isDebugMenuVisible";

} // namespace

bool DebugManager::IsDebugMode() {
    return ExtendedPlayerPrefs::GetBool(IsDebugModeName, false);
}

void DebugManager::SetIsDebugMode(bool isOn) {
    if (isOn != IsDebugMode()) {
        ExtendedPlayerPrefs::SetBool(IsDebugModeName, isOn);
        EngineLog::Info(Format("DebugManager {0} debug mode", isOn ? "enabled" : "disabled"));
    }
}

bool DebugManager::IsDebugMenuVisible() {
    return ExtendedPlayerPrefs::GetBool(IsDebugMenuVisibleName, false);
}

bool DebugManager::ApplicationQuitting() {
    return Application::IsQuitting();
}

} // namespace Vexlin
