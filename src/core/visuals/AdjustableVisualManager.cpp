/*
 * Holds one stored setting per switchable group, filled in at startup and looked up by type
 * afterwards. A change is stored first, then reported to analytics, then raised to listeners.
 */
#include "core/visuals/AdjustableVisualManager.h"

#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

Task<bool> AdjustableVisualManager::StartupAsync() {
    for (const KeyType type : EnumValues<KeyType>()) {
        if (type != KeyType::None) {
            // Groups are on until the user switches them off.
            visualSettings[type] =
                std::make_unique<AppSettingsPlayerPref>(GetPlayerPrefKey(type), Value(true));
        }
    }
    co_return true;
}

QString AdjustableVisualManager::GetPlayerPrefKey(KeyType type) {
    // The enum name is part of the stored key, as in "AdjustableVisualEnabled_Ambient", so
    // renaming a value loses the users' choice for it.
    return "AdjustableVisualEnabled_" + EnumName(type);
}

bool AdjustableVisualManager::GetValue(KeyType type) const {
    const auto setting = visualSettings.find(type);
    return setting != visualSettings.end() && setting->second->GetValue<bool>();
}

bool AdjustableVisualManager::GetDefaultValue(KeyType type) const {
    const auto setting = visualSettings.find(type);
    return setting != visualSettings.end() && setting->second->GetDefaultValue<bool>();
}

void AdjustableVisualManager::SetValue(KeyType type, bool value) {
    const auto setting = visualSettings.find(type);
    // Setting the present value again sends no analytics and raises no event.
    if (setting == visualSettings.end() || setting->second->GetValue<bool>() == value) {
        return;
    }
    setting->second->SetValue(Value(value));
    AnalyticsManager::TrackSettingsChangedEvent(AnalyticsConstants::GetVisualSettingsKey(type),
                                                Value(QString(value ? "True" : "False")));
    OnValueChanged.Raise(type, value);
}

} // namespace Vexlin
