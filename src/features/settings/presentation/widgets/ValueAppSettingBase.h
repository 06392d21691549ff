#pragma once

#include "engine/objects/Component.h"
#include "features/settings/presentation/items/IAppSettingsItem.h"

namespace Vexlin::Settings {

/// Says that a widget lacks the part `field`, as every settings widget does alike.
void ReportMissingPart(const QObject* widget, const char* field);

/// The base of the widgets that show a settings row's value of type `T`. On its first run it takes the row's
/// item from its own object, shows the object only when the row is offered, and follows the values that the
/// item changes by itself.
template <class T>
class ValueAppSettingBase : public Component {
public:
    using Component::Component;

protected:
    /// The item changed its value by itself.
    virtual void OnValueUpdated(T value) = 0;

    void Start() override {
        settingsItem = GetComponent<IValueAppSettingsItem<T>>();
        if (!settingsItem) {
            ReportMissingPart(this, "settingsItem");
            return;
        }
        initialized = settingsItem->Initialize();
        Object()->SetActive(initialized);
        settingsItem->ValueUpdated().Add(this, [this](T value) { OnValueUpdated(value); });
    }

    Ref<IValueAppSettingsItem<T>> settingsItem;
    bool initialized = false;
};

} // namespace Vexlin::Settings
