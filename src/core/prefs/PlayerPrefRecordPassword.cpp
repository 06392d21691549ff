#include "core/prefs/PlayerPrefRecordPassword.h"

#include "core/logging/VELog.h"
#include "core/prefs/StringEncrypt.h"

namespace Vexlin {

PlayerPrefRecordPassword::PlayerPrefRecordPassword(const QString& key, const QString& defaultValue)
    : stored(key, defaultValue) {}

QString PlayerPrefRecordPassword::Value() {
    const QString text = stored.Value();
    // All password records share the flag, so it only says that this one may be encrypted.
    if (hasBeenEncrypted.Value()) {
        if (const std::optional<QString> plain = StringEncrypt::TryDecrypt(text)) {
            return *plain;
        }
    }
    if (!text.isNull()) {
        SetValue(text);
    }
    return text;
}

bool PlayerPrefRecordPassword::SetValue(const QString& value) {
    const std::optional<QString> cipher = StringEncrypt::TryEncrypt(value);
    if (!cipher) {
        VELog::LogError("The preference '" + stored.Key() + "' could not be encrypted and was not stored.");
        return false;
    }
    hasBeenEncrypted.SetValue(true);
    stored.SetValue(*cipher);
    return true;
}

} // namespace Vexlin
