#pragma once

#include "engine/records/Value.h"

#include <QString>

#include <typeinfo>

namespace Vexlin {

/// How much of the device's storage the image cache may use.
enum class CacheMode { Medium, High };

/// One of the user's app settings: a truth value, a number or a CacheMode, with an enabled flag. It counts as
/// enabled only while its parent setting does.
class AppSettingsPlayerPref {
public:
    static constexpr auto APP_SETTING_PREFIX = "ASPP_";

    /// Loads the stored state, or stores the default. The kind of `defaultValue` is the setting's kind.
    AppSettingsPlayerPref(const QString& name, Value defaultValue, QString parentName = {});

    template <class T>
    T GetValue() const {
        return ConvertValue<T>("GetValue", value);
    }

    template <class T>
    T GetDefaultValue() const {
        return ConvertValue<T>("GetDefaultValue", myDefaultValue);
    }

    /// Refuses a value of another kind than the setting's.
    bool SetValue(const Value& newValue);
    void ResetSetting();

    bool GetIsEnabled() const;
    void SetIsEnabled(bool state, bool saveState);

private:
    template <class T>
    T ConvertValue(const char* operation, const Value& source) const {
        const bool isConvertible = !std::is_enum_v<T> || source.GetKind() == Value::Kind::Enum;
        if (const std::optional<T> converted = source.TryTo<T>(); converted && isConvertible) {
            return *converted;
        }
        LogConversionFailure(operation, typeid(T), T{});
        return T{};
    }

    void LogConversionFailure(const char* operation, const std::type_info& target,
                              const Value& fallback) const;
    void SetSavedObject(const QString& oldPlayerPrefKey);
    void LoadStoredState();
    void Save() const;

    QString myPlayerPrefsKey;
    Value myDefaultValue;
    QString myParentKey;
    Value value;
    bool isEnabled = true;
};

} // namespace Vexlin
