#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

/// Enumerators from -16 to 127 are found without help. Write this after an enumeration (with `friend` in
/// front inside a class) whose other numbers need their names too: `ENUM_RANGE(ErrorCodes, 10000, 10099);`
#define ENUM_RANGE(Enum, First, Last)                                                                        \
    __attribute__((unused)) constexpr ::Vexlin::EnumRange<First, Last> ExtraEnumRange(Enum) {                \
        return {};                                                                                           \
    }                                                                                                        \
    static_assert((First) <= (Last))

namespace Vexlin {

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// The names and numbers of one enumeration, in ascending order of the numbers.
class EnumTable {
public:
    struct Entry {
        qint64 number;
        QString name;
    };

    /// Adds the named values among those that `signature` lists; they stand for `first`, `first + 1`...
    void AddListed(const char* signature, qint64 first);

    const QList<Entry>& Entries() const { return entries; }
    bool Contains(qint64 number) const;
    QString NameOf(qint64 number) const;
    std::optional<qint64> Parse(const QString& text, Qt::CaseSensitivity sensitivity) const;

private:
    std::optional<qint64> NumberOf(const QString& name, Qt::CaseSensitivity sensitivity) const;

    QList<Entry> entries;
};

/// Finds the enumerators among the numbers First to Last. The compiler spells a function's template arguments
/// out in its signature, by name where they have one, so one instantiation yields them all.
template <qint64 First, qint64 Last>
struct EnumRange {
    template <class E>
    static void AddTo(EnumTable& table) {
        using Number = std::underlying_type_t<E>;
        constexpr qint64 Start = std::is_unsigned_v<Number> && First < 0 ? 0 : First;
// Most of the numbers tried lie outside an enumeration without a fixed type; they are only ever printed.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wenum-constexpr-conversion"
        [&]<qint64... Offsets>(std::integer_sequence<qint64, Offsets...>) {
            table.AddListed(Signature<static_cast<E>(static_cast<Number>(Start + Offsets))...>(), Start);
        }(std::make_integer_sequence<qint64, Last - Start + 1>{});
#pragma clang diagnostic pop
    }

    template <auto... Values>
    static consteval const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
};

template <Enumeration E>
const EnumTable& EnumTableOf() {
    static const EnumTable table = [] {
        EnumTable found;
        EnumRange<-16, 127>::AddTo<E>(found);
        if constexpr (requires { ExtraEnumRange(E{}); }) {
            decltype(ExtraEnumRange(E{}))::template AddTo<E>(found);
        }
        return found;
    }();
    return table;
}

/// The enumerator's name as it is written in the code, or the number of a value that has none.
template <Enumeration E>
QString EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<qint64>(value));
}

template <Enumeration E>
bool IsDefined(E value) {
    return EnumTableOf<E>().Contains(static_cast<qint64>(value));
}

/// Reads a name, a decimal number, or names joined by commas (as their bitwise combination).
template <Enumeration E>
std::optional<E> ParseEnum(const QString& text, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    const std::optional<qint64> number = EnumTableOf<E>().Parse(text, sensitivity);
    if (!number || !std::in_range<std::underlying_type_t<E>>(*number)) {
        return std::nullopt;
    }
    return static_cast<E>(*number);
}

/// Every enumerator, in ascending order.
template <Enumeration E>
QList<E> EnumValues() {
    QList<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) {
        values.append(static_cast<E>(entry.number));
    }
    return values;
}

} // namespace Vexlin
