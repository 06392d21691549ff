#pragma once

#include "engine/text/DateTime.h"
#include "platform/storage/PlayerPrefs.h"

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace Vexlin {

/// How each kind of value lies in the store's three kinds of slot. A stored 64-bit number or date that does
/// not parse throws FormatError.
namespace PrefEncoding {

void Read(const QString& key, QString& value);
void Read(const QString& key, bool& value);
void Read(const QString& key, int& value);
void Read(const QString& key, float& value);
void Read(const QString& key, double& value);
void Read(const QString& key, qint64& value);
void Read(const QString& key, DateTime& value);

void Write(const QString& key, const QString& value);
void Write(const QString& key, bool value);
void Write(const QString& key, int value);
void Write(const QString& key, float value);
void Write(const QString& key, double value);
void Write(const QString& key, qint64 value);
void Write(const QString& key, DateTime value);

template <class E>
    requires std::is_enum_v<E>
void Read(const QString& key, E& value) {
    std::underlying_type_t<E> number{};
    Read(key, number);
    value = static_cast<E>(number);
}

template <class E>
    requires std::is_enum_v<E>
void Write(const QString& key, E value) {
    Write(key, static_cast<std::underlying_type_t<E>>(value));
}

} // namespace PrefEncoding

/// The typed handle on one key of the preference store. It loads on the first read that finds the key and
/// answers from memory afterwards. It never flushes: call `PlayerPrefs::Save` where a value must survive a
/// crash.
template <class T>
class PlayerPrefRecord {
public:
    explicit PlayerPrefRecord(QString storeKey, T defaultValue = {})
        : key(std::move(storeKey)), fallback(std::move(defaultValue)) {}

    const QString& Key() const { return key; }
    bool Exists() const { return PlayerPrefs::HasKey(key); }

    T Value() const {
        if (!cached && Exists()) {
            T stored{};
            PrefEncoding::Read(key, stored);
            cached = std::move(stored);
        }
        return cached.value_or(fallback);
    }

    operator T() const { return Value(); }

    void SetValue(const T& value) {
        PrefEncoding::Write(key, value);
        cached = value;
    }

    void Clear() {
        cached.reset();
        PlayerPrefs::DeleteKey(key);
    }

private:
    QString key;
    T fallback;
    mutable std::optional<T> cached;
};

} // namespace Vexlin
