#pragma once

#include "engine/records/Value.h"
#include "engine/text/FormatError.h"

#include <QList>
#include <QString>

#include <optional>

namespace Vexlin {

/// Reads typed values out of the attribute maps that the server sends with card effects and layers. A missing
/// key gives nothing; so does a value that does not convert, which is also logged.
class ConvertUtility {
public:
    static constexpr char STRING_TO_ARRAY_DELIMITER = ',';

    template <class T>
    static std::optional<T> TryConvertValue(const ValueMap& attributes, const QString& key) {
        return Convert<T>("TryConvertValue", attributes, key,
                          [](const Value& entry) { return entry.To<T>(); });
    }

    /// Reads a text such as "1,0.5,2".
    template <class T>
    static std::optional<QList<T>> TryConvertStringToArray(const ValueMap& attributes, const QString& key) {
        return Convert<QList<T>>("TryConvertStringToArray", attributes, key, [](const Value& entry) {
            QList<T> values;
            for (const QString& piece : entry.To<QString>().split(STRING_TO_ARRAY_DELIMITER)) {
                values.append(Value(piece).To<T>());
            }
            return values;
        });
    }

private:
    template <class T>
    static std::optional<T> Convert(const char* operation, const ValueMap& attributes, const QString& key,
                                    T (*convert)(const Value&)) {
        const Value* entry = key.isEmpty() ? nullptr : attributes.Find(key);
        try {
            return entry ? std::optional(convert(*entry)) : std::nullopt;
        } catch (const FormatError& failure) {
            Report(operation, key, typeid(T), *entry, failure);
            return std::nullopt;
        }
    }

    static void Report(const char* operation, const QString& key, const std::type_info& type,
                       const Value& entry, const FormatError& failure);
};

} // namespace Vexlin
