#pragma once

#include "engine/records/JsonText.h"
#include "engine/records/Mapper.h"
#include "engine/records/Record.h"

#include <QByteArray>
#include <QString>

// What can be done with a record, or with any list, map, optional or pointer of records and plain values.
// Nothing here touches shared state, so it may run on a worker.
namespace Vexlin {

/// Throws JsonError, naming the field that does not fit.
template <class T>
T FromValue(const Value& value) {
    T result{};
    Records::Read(Records::JsonCursor(value), result);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    return Records::Write(source);
}

/// Throws JsonError, naming the offset or the field at fault. Gives what FromValue<T>(ParseJson(json)) gives,
/// without a Value made for every part of the text.
template <class T>
T FromJson(const QByteArray& json) {
    const Records::JsonTape tape(json);
    T result{};
    Records::Read(Records::JsonCursor(tape), result);
    return result;
}

template <class T, std::same_as<QString> Text>
T FromJson(const Text& json) {
    return FromJson<T>(json.toUtf8());
}

/// As FromJson, but a text that does not fit gives nothing.
template <class T, class Text>
std::optional<T> TryFromJson(const Text& json) {
    try {
        return FromJson<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
QByteArray ToJsonBytes(const T& source) {
    return WriteJson(ToValue(source));
}

template <class T>
QString ToJson(const T& source) {
    return QString::fromUtf8(ToJsonBytes(source));
}

/// The fields of a form body: each under its own name, not its wire key, in its text form. Null ones are left
/// out.
template <Record T>
StringMap<QString> FormFields(const T& record) {
    StringMap<QString> form;
    const auto add = [&](const Records::FieldInfo& field, const auto& member) {
        if (const Value value = ToValue(member); !value.IsNull()) {
            form.Set(QString::fromUtf16(field.name), value.ToString());
        }
    };
    Records::VisitFields(record, add);
    return form;
}

/// The wire keys of a record in declaration order, without its computed fields.
template <Record T>
ValueList SelectFields() {
    ValueList keys;
    const auto add = [&](const Records::FieldInfo& field, const auto&) {
        if (field.role != Records::FieldRole::Computed) {
            keys.append(QString::fromUtf16(field.key));
        }
    };
    const T blank{};
    Records::VisitFields(blank, add);
    return keys;
}

/// A copy of the record's own class that shares whatever the record points to.
template <class T>
std::shared_ptr<T> ShallowCopyOf(const T& record) {
    return Records::CopyOf(record);
}

/// A copy whose fields share nothing with `source`. What `source` reaches twice, the copy reaches twice too.
/// Members that are not fields are copied as they are.
template <class T>
T DeepClone(const T& source) {
    T copy = source;
    Records::Copies copies;
    Records::Unshare(copy, copies);
    return copy;
}

} // namespace Vexlin
