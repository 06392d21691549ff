#pragma once

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Vexlin::Settings {

/// The logic of one row of the settings screen, found by the row's widget on its own object.
class IAppSettingsItem {
public:
    virtual ~IAppSettingsItem() = default;

    /// Prepares the row and answers whether it is offered at all.
    virtual bool Initialize() = 0;
};

/// A row that is pressed.
class IButtonAppSettingsItem : public virtual IAppSettingsItem {
public:
    /// The result only says how it went; the row reports its own failures.
    virtual Task<bool> TryHandleButtonPressAsync() = 0;
};

/// A row that shows a value of type `T` and takes a new one.
template <class T>
class IValueAppSettingsItem : public virtual IAppSettingsItem {
public:
    /// Values the row changed by itself, without the user.
    virtual Event<T>& ValueUpdated() = 0;
    virtual T Value() const = 0;
    virtual T DefaultValue() const = 0;
    /// True when the row accepted and stored the value; after false, `Value` still holds the old one.
    virtual Task<bool> TryHandleValueChangeAsync(T passedValue) = 0;
};

} // namespace Vexlin::Settings
