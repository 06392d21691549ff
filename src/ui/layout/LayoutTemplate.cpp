#include "ui/layout/LayoutTemplate.h"

#include "core/config/ConfigManager.h"

namespace Vexlin {

bool LayoutTemplate::IsNewNavigation() {
    return ConfigManager::Get(ConfigSection::UI, "NewNavigation", false);
}

DisplayMode LayoutTemplate::NewNavigationTopSectionHiddenOverride() {
    return IsNewNavigation() ? DisplayMode::Small : DisplayMode::Hidden;
}

} // namespace Vexlin
