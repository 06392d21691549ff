#pragma once

#include "core/config/ConfigSection.h"
#include "core/config/IConfig.h"
#include "core/config/IniSettings.h"
#include "engine/records/Value.h"
#include "engine/text/Color.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace Vexlin {

/// The one way to read a setting: a remote value wins over the edition's settings, which win over the
/// default. Remote sources are asked anew on every read. `T` is a truth value, number, enumeration or
/// QString.
class ConfigManager {
public:
    /// Lets a remote source answer from now on, until it is removed; null adds none.
    static void Initialize(const IConfig* remote);
    /// Stops asking a source, which a source that ends does for itself.
    static void Remove(const IConfig* remote);
    static bool Initialized();

    /// A remote source tells of new answers, as they arrive.
    static void SourceChanged();
    /// Counts what may change an answer: each remote source added, removed or telling of new answers, and
    /// each load of the edition's settings. A value read, or worked out from settings, may be kept for as
    /// long as this stays the same.
    static int Generation();

    template <class T>
    static std::optional<T> TryGet(ConfigSection section, const QString& key) {
        T value{};
        const bool isRemote =
            ReadRemote(section, key, typeid(T), [&](const QString& text) { value = Value(text).To<T>(); });
        return isRemote ? value : IniSettings::TryGet<T>(section, key);
    }

    template <class T>
    static T Get(ConfigSection section, const QString& key, T defaultValue = {}) {
        return TryGet<T>(section, key).value_or(defaultValue);
    }

    static QString Get(ConfigSection section, const QString& key, const char* defaultValue) {
        return Get<QString>(section, key, defaultValue);
    }

    /// A remote list that is empty or "null" counts as an answer: the result is then empty, not the default.
    template <class T>
    static QList<T> GetArray(ConfigSection section, const QString& key, const QList<T>& defaultValues = {}) {
        QList<T> values;
        const bool isRemote = ReadRemote(section, key, typeid(QList<T>), [&](const QString& text) {
            values.clear();
            for (const Value& item : ParseRemoteArray(text)) {
                values.append(item.To<T>());
            }
        });
        return isRemote ? values : IniSettings::GetArray<T>(section, key, defaultValues);
    }

    /// Reads a list of three or four bytes: red, green, blue and alpha.
    static std::optional<Color> TryGetColor(ConfigSection section, const QString& key);

private:
    /// Offers each source's text to `accept` until it takes one without throwing FormatError.
    static bool ReadRemote(ConfigSection section, const QString& key, const std::type_info& type,
                           const std::function<void(const QString&)>& accept);
    static ValueList ParseRemoteArray(const QString& text);
};

} // namespace Vexlin
