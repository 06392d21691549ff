#pragma once

#include "engine/records/Value.h"
#include "engine/text/EnumNames.h"

#include <QString>

namespace Vexlin {

/// Logs and reports a text that names no enumerator, and gives the number that stands in for it.
qint64 SubstituteEnumerator(const QString& text, const std::type_info& type, const EnumTable& table);

/// An enumeration whose text form is its name in lower case, and which is read in any letter case. A text
/// that it does not know never fails the caller: it is logged, and the first enumerator stands in.
template <Enumeration E>
class SerializableEnum {
public:
    SerializableEnum() = default;
    SerializableEnum(E value) : raw(value) {}
    SerializableEnum(const QString& text) : raw(FromStr(text)) {}

    static E FromStr(const QString& text) {
        if (const std::optional<E> value = ParseEnum<E>(text, Qt::CaseInsensitive)) {
            return *value;
        }
        return static_cast<E>(SubstituteEnumerator(text, typeid(E), EnumTableOf<E>()));
    }

    E EnumValue() const { return raw; }
    void SetEnumValue(E value) { raw = value; }
    operator E() const { return raw; }
    QString ToString() const { return EnumName(raw).toLower(); }

    static SerializableEnum FromWire(const Value& wire) { return wire.ToString(); }
    Value ToWire() const { return ToString(); }

private:
    E raw{};
};

} // namespace Vexlin
