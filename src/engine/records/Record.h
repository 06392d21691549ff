#pragma once

#include "engine/records/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <type_traits>

// All that a header needs to declare records; docs/records.md has the whole story.
//
//     struct ParallelDTO : BaseDTO {
//         RECORD(ParallelDTO, BaseDTO);
//         FIELD(QString, Name, "name");
//         FIELD(int, SortKey, "sort_key", 1);
//     };
//
// Each FIELD declares its member and one overload of VisitField, which calls the previous field's. Nothing is
// instantiated until a source file that includes Json.h reads or writes the record.

// clang-format off
/// Opens a record's list of fields. The second argument names the record it derives from, if any.
#define RECORD(Type, ...)                                                                                    \
    _Pragma("clang diagnostic push")                                                                         \
    _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")                                  \
    const ::Vexlin::Records::Operations* DynamicOperations() const {                                         \
        return ::Vexlin::Records::OperationsIfPolymorphic(this);                                             \
    }                                                                                                        \
    _Pragma("clang diagnostic pop")                                                                          \
    static void VisitField(::Vexlin::Records::Rank<0>, auto& record, auto& visitor) {                        \
        ::Vexlin::Records::VisitBase<__VA_ARGS__>(record, visitor);                                          \
    }                                                                                                        \
    static constexpr int RecordStart = __COUNTER__;                                                          \
    using RecordType = Type
// clang-format on

/// FIELD(Type, Name[, "wire key"[, initial value]]). The key defaults to the name, the value to zero or
/// empty.
#define FIELD(Type, Name, ...) RECORD_FIELD(__COUNTER__, Plain, Type, Name, __VA_ARGS__)

/// A field that the server computes, and that a select list must therefore not name.
#define COMPUTED_FIELD(Type, Name, ...) RECORD_FIELD(__COUNTER__, Computed, Type, Name, __VA_ARGS__)

/// A field that is left out, instead of being written as null, while it has no value.
#define SPARSE_FIELD(Type, Name, ...) RECORD_FIELD(__COUNTER__, Sparse, Type, Name, __VA_ARGS__)

#define RECORD_FIELD_KEY(Key, ...) Key
#define RECORD_FIELD_INITIAL(Key, ...) __VA_ARGS__

#define RECORD_FIELD(Counter, Role, Type, Name, ...)                                                         \
    template <class Self>                                                                                    \
    static void VisitField(::Vexlin::Records::Rank<Counter - RecordStart>, Self& record, auto& visitor) {    \
        Self::VisitField(::Vexlin::Records::Rank<Counter - RecordStart - 1>{}, record, visitor);             \
        visitor({u"" #Name, u"" RECORD_FIELD_KEY(__VA_ARGS__ __VA_OPT__(, ) #Name, ),                        \
                 ::Vexlin::Records::FieldRole::Role},                                                        \
                record.Name);                                                                                \
    }                                                                                                        \
    Type Name {                                                                                              \
        RECORD_FIELD_INITIAL(__VA_ARGS__ __VA_OPT__(, ))                                                     \
    }

namespace Vexlin {

template <class T>
concept Record = requires { typename T::RecordType; };

namespace Records {

struct Operations;

enum class FieldRole { Plain, Computed, Sparse };

struct FieldInfo {
    const char16_t* name;
    const char16_t* key;
    FieldRole role;
};

/// Counts the fields of records that are nested between a record's own as well.
constexpr int MaxFields = 200;

/// A field's place in its record. Overload resolution prefers the nearest base, so a call with a rank finds
/// the last field at or before that place.
template <int N>
    requires(N <= MaxFields)
struct Rank : Rank<N - 1> {};

template <>
struct Rank<0> {};

/// Calls `visitor(FieldInfo, member)` for each field in declaration order, those of the base first.
template <class T, class Visitor>
void VisitFields(T& record, Visitor& visitor) {
    using Declared = typename T::RecordType;
    std::conditional_t<std::is_const_v<T>, const Declared, Declared>& declared = record;
    Declared::VisitField(Rank<MaxFields>{}, declared, visitor);
}

template <class Base = void, class T, class Visitor>
void VisitBase(T& record, Visitor& visitor) {
    if constexpr (!std::is_void_v<Base>) {
        VisitFields<std::conditional_t<std::is_const_v<T>, const Base, Base>>(record, visitor);
    }
}

} // namespace Records

/// The root of a family of records that is handled through pointers or references to a base: each is then
/// written and copied as the class it really is. Headers of such records include Json.h.
class PolymorphicRecord {
public:
    virtual ~PolymorphicRecord() = default;

    /// Supplied by RECORD.
    virtual const Records::Operations* DynamicOperations() const = 0;
};

namespace Records {

/// Defined by the mapper.
template <class T>
struct OperationsOf;

template <class T>
const Operations* OperationsIfPolymorphic(const T*) {
    if constexpr (std::is_base_of_v<PolymorphicRecord, T>) {
        return &OperationsOf<T>::table;
    } else {
        return nullptr;
    }
}

} // namespace Records

/// An enumeration that is written by its name instead of its number. (Reading accepts either, always.)
template <Enumeration E>
struct ByName {
    E value{};

    ByName() = default;
    ByName(E initial) : value(initial) {}
    operator E() const { return value; }

    static ByName FromWire(const Value& wire) { return wire.To<E>(); }
    Value ToWire() const { return EnumName(value); }
};

} // namespace Vexlin
