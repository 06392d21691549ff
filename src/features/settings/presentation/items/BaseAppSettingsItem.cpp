/*
 * Decides from the configuration whether a settings row is offered, and passes changes and presses
 * to analytics as text.
 */
#include "features/settings/presentation/items/BaseAppSettingsItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"

namespace Vexlin::Settings {

bool BaseAppSettingsItem::IsItemEnabled() const {
    const QString key = SwrveParameter();
    // An empty key skips the lookup; `true` is the answer for a key that is not configured.
    return key.isEmpty() || ConfigManager::Get<bool>(ConfigSection::Settings, key, true);
}

void BaseAppSettingsItem::ReportChange(const QString& name, bool value) {
    AnalyticsManager::TrackSettingsChangedEvent(name, value ? "True" : "False");
}

void BaseAppSettingsItem::ReportClick(const QString& name) {
    AnalyticsManager::TrackSettingsChangedEvent(name, ".Clicked");
}

} // namespace Vexlin::Settings
