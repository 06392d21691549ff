#pragma once

#include "core/config/ConfigSection.h"
#include "engine/records/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <any>
#include <optional>
#include <typeinfo>

namespace Vexlin {

/// The edition's packaged settings, with the launch's settings file laid over them. Every answer, misses
/// included, is worked out once. Read through ConfigManager unless the remote configuration must have no say.
class IniSettings {
public:
    static constexpr auto RESOURCE_NAME = "VexlinSettings";

    template <class T>
    static std::optional<T> TryGet(ConfigSection section, const QString& key) {
        return Read<T>(section, key, &ConvertScalar<T>);
    }

    template <class T>
    static T Get(ConfigSection section, const QString& key, const T& defaultValue = {}) {
        return TryGet<T>(section, key).value_or(defaultValue);
    }

    /// Reads a list written "[a, b, c]".
    template <class T>
    static QList<T> GetArray(ConfigSection section, const QString& key, const QList<T>& defaultArray = {}) {
        return Read<QList<T>>(section, key, &ConvertArray<T>).value_or(defaultArray);
    }

    static QStringList GetKeys(ConfigSection section);

    /// Reads the settings that LaunchOptions::Current() names, forgetting every earlier answer. The first
    /// look-up does this by itself.
    static bool LoadData();
    /// Counts the loads, so that what is worked out from the settings can tell when to work it out again.
    static int Generation();

private:
    template <class T>
    static std::optional<T> Read(ConfigSection section, const QString& key,
                                 std::optional<T> (*convert)(const QString&)) {
        if (key.isEmpty() || !ValidateReady(section, key)) {
            return std::nullopt;
        }
        if (!CacheEntry(section, key, typeid(T)).has_value()) {
            const std::optional<QString> text = Text(section, key);
            // Converting may log, and the logger reads settings: no entry is held across it.
            const std::optional<T> value = text ? convert(*text) : std::nullopt;
            CacheEntry(section, key, typeid(T)) = value;
        }
        return std::any_cast<std::optional<T>>(CacheEntry(section, key, typeid(T)));
    }

    template <class T>
    static std::optional<T> ConvertScalar(const QString& text) {
        const std::optional<T> value = Value(text).TryTo<T>();
        if (!value) {
            ReportBadScalar(text, typeid(T));
        }
        return value;
    }

    template <class T>
    static std::optional<QList<T>> ConvertArray(const QString& text) {
        if (!text.contains('[')) {
            return std::nullopt;
        }
        QList<T> values;
        for (const QString& piece : SplitArray(text)) {
            const std::optional<T> value = Value(piece).TryTo<T>();
            if (!value) {
                ReportBadElement(piece, typeid(T));
                return std::nullopt;
            }
            values.append(*value);
        }
        return values;
    }

    static bool ValidateReady(ConfigSection section, const QString& key);
    static std::optional<QString> Text(ConfigSection section, const QString& key);
    static std::any& CacheEntry(ConfigSection section, const QString& key, const std::type_info& type);
    static QStringList SplitArray(const QString& text);
    static void ReportBadScalar(const QString& text, const std::type_info& type);
    static void ReportBadElement(const QString& piece, const std::type_info& type);
};

} // namespace Vexlin
