#include "core/prefs/PlayerPrefRecord.h"

#include "engine/text/FormatError.h"
#include "engine/text/Numbers.h"

namespace Vexlin::PrefEncoding {

void Read(const QString& key, QString& value) {
    value = PlayerPrefs::GetString(key);
}

void Read(const QString& key, bool& value) {
    value = PlayerPrefs::GetInt(key) == 1;
}

void Read(const QString& key, int& value) {
    value = PlayerPrefs::GetInt(key);
}

void Read(const QString& key, float& value) {
    value = PlayerPrefs::GetFloat(key);
}

void Read(const QString& key, double& value) {
    value = PlayerPrefs::GetFloat(key);
}

void Read(const QString& key, qint64& value) {
    const std::optional<qint64> number = ParseInt64(PlayerPrefs::GetString(key));
    if (!number) {
        throw FormatError("The preference '" + key + "' is not a 64-bit number.");
    }
    value = *number;
}

void Read(const QString& key, DateTime& value) {
    qint64 binary = 0;
    Read(key, binary);
    try {
        value = DateTime::FromBinary(binary);
    } catch (const std::out_of_range&) {
        throw FormatError("The preference '" + key + "' is not a date.");
    }
}

void Write(const QString& key, const QString& value) {
    PlayerPrefs::SetString(key, value);
}

void Write(const QString& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void Write(const QString& key, int value) {
    PlayerPrefs::SetInt(key, value);
}

void Write(const QString& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}

void Write(const QString& key, double value) {
    PlayerPrefs::SetFloat(key, static_cast<float>(value));
}

void Write(const QString& key, qint64 value) {
    PlayerPrefs::SetString(key, QString::number(value));
}

void Write(const QString& key, DateTime value) {
    Write(key, value.ToBinary());
}

} // namespace Vexlin::PrefEncoding
