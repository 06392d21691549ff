/*
 * Converts records to and from wire values and makes copies that share no pointers with their
 * originals, choosing the treatment of each type at compile time. Read, Write and Unshare are the
 * entry points; for a record they hand a visitor to VisitFields, and the visitor calls them again
 * for each member, so nesting is followed by recursion. Polymorphic records take a detour through
 * their table of Operations, which brings writing and copying to the object's real class. One
 * Copies table is passed by reference through a whole deep copy.
 */
#pragma once

#include "engine/records/JsonCursor.h"
#include "engine/records/JsonText.h"
#include "engine/records/Record.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <memory>

// The three walks over a record (reading, writing, deep copying) behind the functions of Json.h.
namespace Vexlin::Records {

template <class T, template <class...> class Template>
constexpr bool IsA = false;

template <template <class...> class Template, class... Arguments>
constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
concept Nullable = IsA<T, std::optional> || IsA<T, std::shared_ptr>;

template <class T>
concept Sequence = IsA<T, QList> || IsA<T, std::vector>;

template <class T>
concept Mapping = IsA<T, OrderedMap>;

template <class T>
concept Polymorphic = std::is_base_of_v<PolymorphicRecord, T>;

/// A type with a wire form of its own making.
template <class T>
concept SelfMapped = requires(const T& content, const Value& wire) {
    T::FromWire(wire);
    content.ToWire();
};

/// The copies made so far by one deep copy, by the address of their originals.
using Copies = QHash<const void*, std::shared_ptr<void>>;

/// What a polymorphic record's own class does for callers that only know its base.
struct Operations {
    Value (*write)(const PolymorphicRecord& record);
    std::shared_ptr<PolymorphicRecord> (*copy)(const PolymorphicRecord& record);
    void (*unshare)(PolymorphicRecord& record, Copies& copies);
};

template <class T>
void Read(const JsonCursor& source, T& target);

template <class T>
Value Write(const T& source);

template <class T>
void Unshare(T& target, Copies& copies);

struct FieldReader {
    JsonCursor::Fields fields;

    template <class T>
    void operator()(const FieldInfo& field, T& member) {
        // A missing key leaves the member as it was, whereas a null resets it to T(). For an int
        // field declared with the initial value 1, no key keeps 1 and a null gives 0.
        if (const std::optional<JsonCursor> entry = fields.Find(field.key)) {
            Read(*entry, member);
        }
    }
};

struct FieldWriter {
    ValueMap entries;

    void Add(const FieldInfo& field, Value value);

    template <class T>
    void operator()(const FieldInfo& field, const T& member) {
        Add(field, Write(member));
    }
};

struct FieldUnsharer {
    Copies& copies;

    template <class T>
    void operator()(const FieldInfo&, T& member) const {
        Unshare(member, copies);
    }
};

template <class T>
void ReadNullable(const JsonCursor& source, T& target) {
    using Content = std::remove_cvref_t<decltype(*target)>;
    // A content type may declare ReadsAsAbsent to have certain values, beyond null, read as no
    // value at all. Types without it skip the test at compile time.
    if constexpr (requires { Content::ReadsAsAbsent(source.Current()); }) {
        if (Content::ReadsAsAbsent(source.Current())) {
            target.reset();
            return;
        }
    }
    if constexpr (IsA<T, std::optional>) {
        // A plain emplace() is refused for a record nested in the one that holds it.
        Read(source, target.emplace(Content()));
    } else {
        // A new object is filled and only then assigned, so other holders of the old pointer see
        // no change, and a read that throws leaves the target as it was.
        const auto content = std::make_shared<Content>();
        Read(source, *content);
        target = content;
    }
}

template <class T>
void ReadSequence(const JsonCursor& source, T& target) {
    target.clear();
    target.reserve(source.Count());
    source.ForEachItem([&](const JsonCursor& entry) {
        typename T::value_type item{};
        Read(entry, item);
        target.push_back(std::move(item));
    });
}

template <class T>
void ReadMapping(const JsonCursor& source, T& target) {
    target.Clear();
    source.ForEachEntry([&](const QString& keyText, const JsonCursor& entry) {
        // Wire keys are texts, so each is converted to the map's key type. Texts that convert to
        // the same key are read into the same entry, one after the other.
        const auto key = Value(keyText).template TryTo<typename T::key_type>();
        if (!key) {
            entry.Fail("another key");
        }
        Read(entry, target[*key]);
    });
}

template <class T>
void ReadRecord(const JsonCursor& source, T& target) {
    FieldReader reader{JsonCursor::Fields(source)};
    VisitFields(target, reader);
    // The hook runs after the fields of the record and its bases are filled. Bases are reached
    // through VisitFields, not through another ReadRecord, so it runs once for each record read,
    // and not for a null.
    if constexpr (requires { target.AfterParse(); }) {
        target.AfterParse();
    }
}

template <class T>
T ReadScalar(const JsonCursor& source) {
    if constexpr (std::same_as<T, bool>) {
        return source.Bool();
    } else if constexpr (std::integral<T>) {
        // The cursor takes its bounds as qint64, so the upper one is capped there: quint8 accepts
        // 0 to 255, while quint64 accepts 0 to 9223372036854775807.
        constexpr quint64 Max =
            qMin<quint64>(std::numeric_limits<T>::max(), std::numeric_limits<qint64>::max());
        return static_cast<T>(source.Integer(std::numeric_limits<T>::min(), static_cast<qint64>(Max)));
    } else if constexpr (std::floating_point<T>) {
        // A number beyond the type's range, which the parse turns into infinity, is refused as an integer's
        // is: infinity has no form in the wire's text to be written back as.
        const double number = source.Real();
        // For a float, 1e39 is finite as a double but above the limit of about 3.4e38, so the
        // second test is needed before the cast.
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<T>::max()) {
            source.Fail("a number within the range of " + TypeName<T>());
        }
        return static_cast<T>(number);
    } else if constexpr (std::same_as<T, QString>) {
        return source.Text();
    } else {
        try {
            if constexpr (SelfMapped<T>) {
                return T::FromWire(source.Current());
            } else {
                return source.Current().To<T>();
            }
        } catch (const FormatError&) {
            // A conversion's own error does not know the place in the text, so it is replaced by
            // one raised through the cursor.
            source.Fail("a " + TypeName<T>());
        }
    }
}

// The order of the cases matters. Value comes first because it can hold a null itself; the null
// test then spares all later cases from handling one, so FromWire is not called for it. A record
// that is SelfMapped goes to ReadScalar instead of being read by fields.
template <class T>
void Read(const JsonCursor& source, T& target) {
    if constexpr (std::same_as<T, Value>) {
        target = source.Current();
    } else if (source.IsNull()) {
        target = T();
    } else if constexpr (Nullable<T>) {
        ReadNullable(source, target);
    } else if constexpr (Sequence<T>) {
        ReadSequence(source, target);
    } else if constexpr (Mapping<T>) {
        ReadMapping(source, target);
    } else if constexpr (Record<T> && !SelfMapped<T>) {
        ReadRecord(source, target);
    } else {
        target = ReadScalar<T>(source);
    }
}

// Writes the fields of exactly the class T, without asking for the dynamic one. WriteAs depends on
// that: going through Write would lead back to the table without end.
template <class T>
Value WriteFields(const T& record) {
    FieldWriter writer;
    VisitFields(record, writer);
    return std::move(writer.entries);
}

template <class T>
Value Write(const T& source) {
    // SelfMapped is tested before the enumeration and record cases so that a type's own form wins:
    // a ByName gives its name, a bare enumeration its number. Polymorphic precedes Record because
    // such records satisfy both.
    if constexpr (SelfMapped<T>) {
        return source.ToWire();
    } else if constexpr (Nullable<T>) {
        return source ? Write(*source) : Value();
    } else if constexpr (Sequence<T>) {
        ValueList items;
        for (const typename T::value_type& item : source) {
            items.append(Write(item));
        }
        return items;
    } else if constexpr (Mapping<T>) {
        ValueMap entries;
        for (const auto& [key, entry] : source) {
            entries.Set(Value(key).ToString(), Write(entry));
        }
        return entries;
    } else if constexpr (Polymorphic<T>) {
        return source.DynamicOperations()->write(source);
    } else if constexpr (Record<T>) {
        return WriteFields(source);
    } else if constexpr (Enumeration<T>) {
        return static_cast<qint64>(source);
    } else {
        return source;
    }
}

// Copies one level only: shared pointers inside the copy still lead to the originals until Unshare
// replaces them. A polymorphic original is copied by its own class, since make_shared<T> would cut
// it down to T.
template <class T>
std::shared_ptr<T> CopyOf(const T& original) {
    if constexpr (Polymorphic<T>) {
        return std::dynamic_pointer_cast<T>(original.DynamicOperations()->copy(original));
    } else {
        return std::make_shared<T>(original);
    }
}

template <class T>
void UnsharePointer(std::shared_ptr<T>& pointer, Copies& copies) {
    using Content = std::remove_const_t<T>;
    // An original met again gets the copy already made, so two members that shared one object
    // share one copy afterwards.
    if (const std::shared_ptr<void> known = copies.value(pointer.get())) {
        pointer = std::static_pointer_cast<Content>(known);
        return;
    }
    const std::shared_ptr<Content> copy = CopyOf<Content>(*pointer);
    // The copy is recorded before its content is walked. With A pointing to B and B back to A, the
    // second visit to A finds its copy and the recursion ends. The insert must also precede the
    // assignment, which changes the address used as key.
    copies.insert(pointer.get(), copy);
    pointer = copy;
    Unshare(*copy, copies);
}

/// Turns a plain copy into a deep one by replacing every shared pointer in it.
template <class T>
void Unshare(T& target, Copies& copies) {
    if constexpr (IsA<T, std::shared_ptr>) {
        if (target) {
            UnsharePointer(target, copies);
        }
    } else if constexpr (IsA<T, std::optional>) {
        if (target) {
            Unshare(*target, copies);
        }
    } else if constexpr (Sequence<T>) {
        // Iterating a non-const QList detaches it from the storage it shares with the original, so
        // only the copy's pointers are replaced. The auto&& also accepts the temporary proxies of
        // a std::vector<bool>.
        for (auto&& item : target) {
            Unshare(item, copies);
        }
    } else if constexpr (Mapping<T>) {
        for (auto& entry : target) {
            Unshare(entry.second, copies);
        }
    } else if constexpr (Polymorphic<T>) {
        target.DynamicOperations()->unshare(target, copies);
    } else if constexpr (Record<T>) {
        const FieldUnsharer unsharer{copies};
        VisitFields(target, unsharer);
    }
}

// The table that RECORD's DynamicOperations returns for T. A concrete class without a RECORD of
// its own would inherit its base's table, and be written and copied as that base.
template <class T>
struct OperationsOf {
    static Value WriteAs(const PolymorphicRecord& record) {
        return WriteFields(dynamic_cast<const T&>(record));
    }

    static std::shared_ptr<PolymorphicRecord> CopyAs(const PolymorphicRecord& record) {
        // An abstract class is never the class of an object, so its entry is never called.
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return std::make_shared<T>(dynamic_cast<const T&>(record));
        }
    }

    static void UnshareAs(PolymorphicRecord& record, Copies& copies) {
        const FieldUnsharer unsharer{copies};
        // Visits the fields directly, because Unshare on a polymorphic record would call this
        // function again.
        VisitFields(dynamic_cast<T&>(record), unsharer);
    }

    static constexpr Operations table{&WriteAs, &CopyAs, &UnshareAs};
};

} // namespace Vexlin::Records
