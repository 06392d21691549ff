#pragma once

#include "engine/objects/Component.h"
#include "features/settings/presentation/items/IAppSettingsItem.h"

#include <QString>

namespace Vexlin::Settings {

/// The common base of the settings rows: a row is offered unless the configuration's `Settings` section turns
/// its key off.
class BaseAppSettingsItem : public Component, public virtual IAppSettingsItem {
    Q_OBJECT

public:
    using Component::Component;

    /// The row's key in the configuration's `Settings` section; empty for a row that is always offered.
    virtual QString SwrveParameter() const = 0;
    /// Whether the configuration, and for some rows the user's account, allow the row.
    virtual bool IsItemEnabled() const;
    bool Initialize() override { return IsItemEnabled(); }

protected:
    /// Reports a change of the setting `name` to analytics: "True" or "False" for a switch.
    static void ReportChange(const QString& name, bool value);
    /// Reports a press of the row `name`.
    static void ReportClick(const QString& name);
};

/// A row that is pressed.
class BaseButtonAppSettingsItem : public BaseAppSettingsItem, public IButtonAppSettingsItem {
    Q_OBJECT

public:
    using BaseAppSettingsItem::BaseAppSettingsItem;
};

/// A row that shows a value. `value` is what the row shows, `defaultValue` that of the untouched setting.
template <class T>
class BaseValueAppSettingsItem : public BaseAppSettingsItem, public IValueAppSettingsItem<T> {
public:
    using BaseAppSettingsItem::BaseAppSettingsItem;

    Event<T>& ValueUpdated() override { return valueUpdated; }
    T Value() const override { return value; }
    T DefaultValue() const override { return defaultValue; }

    /// For a value that changed without the user: the widget follows.
    void SetValueWithEvent(T newValue) {
        value = newValue;
        if (valueUpdated.HasListeners()) {
            valueUpdated.Raise(newValue);
        }
    }

protected:
    Event<T> valueUpdated;
    T value{};
    T defaultValue{};
};

} // namespace Vexlin::Settings
