/*
 * Holds one setting in memory and mirrors it to the preference store as JSON. The constructor
 * takes the state from an older bare entry, from the JSON or from the default, in that order of
 * preference. Later reads come from memory and changed values are written through; only the
 * enabled state looks further, by asking the parent through AppSettings.
 */
#include "core/prefs/AppSettingsPlayerPref.h"

#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

struct SavedObject {
    RECORD(SavedObject);
    FIELD(Value, mySaveSavedValue);
    FIELD(bool, isEnabled, "isEnabled", true);
};

/// Calls `read` with a value of the C++ type that settings of this kind have.
Value ReadAsKind(Value::Kind kind, const auto& read) {
    switch (kind) {
    case Value::Kind::Bool:
        return read(bool{});
    case Value::Kind::Enum:
        return read(CacheMode{});
    default:
        return read(double{});
    }
}

} // namespace

AppSettingsPlayerPref::AppSettingsPlayerPref(const QString& name, Value defaultValue, QString parentName)
    : myPlayerPrefsKey(APP_SETTING_PREFIX + name), myDefaultValue(defaultValue),
      myParentKey(std::move(parentName)), value(defaultValue) {
    // Needs the key and the default value in place, as it reads stored data in the kind of that
    // default.
    SetSavedObject(name);
}

bool AppSettingsPlayerPref::SetValue(const Value& newValue) {
    // The kind thus never changes: a setting made with 1.0 refuses true, and keeps and stores its
    // old number.
    if (newValue.GetKind() != value.GetKind()) {
        VELog::LogError(
            Format(" Type Miss Match {0} cannot be saved as {1}", value.GetKind(), newValue.GetKind()));
        return false;
    }
    value = newValue;
    Save();
    return true;
}

void AppSettingsPlayerPref::ResetSetting() {
    // Leaves the enabled flag alone.
    SetValue(myDefaultValue);
}

bool AppSettingsPlayerPref::GetIsEnabled() const {
    return isEnabled && (myParentKey.isEmpty() || AppSettings::GetEnabledForSetting(myParentKey));
}

void AppSettingsPlayerPref::SetIsEnabled(bool state, bool saveState) {
    isEnabled = state;
    if (saveState) {
        Save();
    }
}

void AppSettingsPlayerPref::LogConversionFailure(const char* operation, const std::type_info& target,
                                                 const Value& fallback) const {
    VELog::LogError(
        Format("{0} Unable to convert type={1} to type={2}! Return default value={3} exception={4}",
               Format("AppSettingsPlayerPref.{0}()", operation), TypeName(target), value.GetKind(), fallback,
               "Invalid cast"));
}

void AppSettingsPlayerPref::SetSavedObject(const QString& oldPlayerPrefKey) {
    if (PlayerPrefs::HasKey(oldPlayerPrefKey)) {
        // Earlier versions stored the bare value under the bare name.
        value = ReadAsKind(value.GetKind(),
                           [&](auto zero) { return PlayerPrefRecord(oldPlayerPrefKey, zero).Value(); });
        // Deleting the old entry makes the move happen once; until then it takes precedence over
        // the JSON.
        PlayerPrefs::DeleteKey(oldPlayerPrefKey);
        Save();
    } else if (PlayerPrefs::HasKey(myPlayerPrefsKey)) {
        LoadStoredState();
    } else {
        Save();
    }
}

void AppSettingsPlayerPref::LoadStoredState() {
    try {
        const auto saved = FromJson<SavedObject>(PlayerPrefs::GetString(myPlayerPrefsKey));
        // Both fields are assigned after the text has been parsed, so a FormatError there leaves
        // the default and the enabled flag untouched.
        value = ReadAsKind(value.GetKind(), [&]<class T>(T) { return saved.mySaveSavedValue.To<T>(); });
        isEnabled = saved.isEnabled;
    } catch (const FormatError& error) {
        VELog::LogError(
            Format("The setting {0} is unreadable and has its default: {1}", myPlayerPrefsKey, error.what()));
    }
}

void AppSettingsPlayerPref::Save() const {
    // The order must match the fields of SavedObject.
    PlayerPrefs::SetString(myPlayerPrefsKey, ToJson(SavedObject{value, isEnabled}));
    PlayerPrefs::Save();
}

} // namespace Vexlin
