#pragma once

#include "core/prefs/AppSettingsPlayerPref.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "core/visuals/AdjustableVisuals.h"
#include "engine/events/Event.h"

#include <map>
#include <memory>

namespace Vexlin {

/// Keeps the user's stored on/off switch of each group of decorative visuals, and tells the scenes and
/// analytics when one changes.
class AdjustableVisualManager : public StartupSingleton<AdjustableVisualManager>, public IStartupSystemAsync {
public:
    using KeyType = AdjustableVisuals::KeyType;

    Event<KeyType, bool> OnValueChanged;

    Task<bool> StartupAsync() override;

    static QString GetPlayerPrefKey(KeyType type);
    /// False for a group without a switch.
    bool GetValue(KeyType type) const;
    bool GetDefaultValue(KeyType type) const;
    void SetValue(KeyType type, bool value);

private:
    std::map<KeyType, std::unique_ptr<AppSettingsPlayerPref>> visualSettings;
};

} // namespace Vexlin
