#pragma once

#include "engine/records/OrderedMap.h"
#include "engine/text/Color.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TypeName.h"

#include <QList>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Vexlin {

class Value;
using ValueList = QList<Value>;
using ValueMap = StringMap<Value>;

/// The base of models that travel inside a Value. Interfaces derive from it virtually.
class ValueObject {
public:
    virtual ~ValueObject() = default;

    /// The object's text form: its class name unless overridden.
    virtual QString ToString() const;
};

/// The one variant: any JSON value, a model's property, an argument of a format. Copies are cheap and
/// independent, except that they share the model of an object value.
class Value {
public:
    enum class Kind {
        Null,
        Bool,
        Integer,
        Float,
        Double,
        Text,
        Enum,
        Color,
        DateTime,
        TimeSpan,
        List,
        Map,
        Object
    };

    Value();
    Value(std::nullptr_t);
    Value(std::nullopt_t);
    Value(float number);
    Value(double number);
    /// A null QString is a null value; an empty one is a text.
    Value(const QString& text);
    Value(const char* text);
    Value(Color color);
    Value(const QColor& color);
    Value(DateTime time);
    Value(TimeSpan span);
    Value(ValueList list);
    Value(ValueMap map);

    template <std::integral T>
    Value(T number) : Value() {
        if constexpr (std::same_as<T, bool>) {
            SetBool(number);
        } else {
            SetInteger(static_cast<qint64>(number));
        }
    }

    /// Its text form is the enumerator's name; as a number, and in JSON, it is the enumerator's number.
    template <Enumeration E>
    Value(E value) : Value(Enumerator{static_cast<qint64>(value), &EnumTableOf<E>()}) {}

    template <std::derived_from<ValueObject> T>
    Value(const std::shared_ptr<T>& object) : Value() {
        SetObject(std::const_pointer_cast<std::remove_const_t<T>>(object));
    }

    template <std::convertible_to<Value> T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

    template <std::convertible_to<Value> T>
    Value(const QList<T>& items) : Value(ValueList(items.begin(), items.end())) {}

    template <std::convertible_to<Value> T>
    Value(const std::vector<T>& items) : Value(ValueList(items.begin(), items.end())) {}

    template <std::convertible_to<Value> T>
    Value(const StringMap<T>& entries) : Value(ValueMap()) {
        for (const auto& [key, value] : entries) {
            AsMap()->Set(key, value);
        }
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Carries a copy of anything else (a Ref, a struct), to be taken out again with Unbox.
    template <class T>
    static Value Box(T content) {
        return std::make_shared<Boxed<T>>(std::move(content));
    }

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Float || GetKind() == Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }

    // What the value holds, or null when it holds something else.
    const ValueList* AsList() const;
    const ValueMap* AsMap() const;
    ValueList* AsList();
    ValueMap* AsMap();

    template <class T>
    std::shared_ptr<T> AsObject() const {
        return std::dynamic_pointer_cast<T>(Object());
    }

    template <class T>
    const T* Unbox() const {
        const auto* boxed = dynamic_cast<const Boxed<T>*>(Object().get());
        return boxed ? &boxed->content : nullptr;
    }

    /// The entry of a map; null when the key is missing or the value is no map.
    const Value& operator[](const QString& key) const;

    /// The standard conversion to a truth value, number, enumeration, QString, Color, DateTime or TimeSpan.
    /// Texts are parsed, fractions round half to even; null, and whatever does not fit, gives nothing.
    template <class T>
    std::optional<T> TryTo() const;

    /// As TryTo, but throws FormatError.
    template <class T>
    T To() const {
        const std::optional<T> converted = TryTo<T>();
        if (!converted) {
            FailToConvert(typeid(T));
        }
        return *converted;
    }

    /// The text form: "True", "12", "0.5", an enumerator's name, "#RRGGBBAA", JSON for lists and maps, and a
    /// null QString for null. `format` applies to numbers, dates and spans.
    QString ToString(const QString& format = {}, const Culture& culture = Culture::Invariant()) const;

    /// Numbers are equal when their values are, whatever their kinds.
    bool operator==(const Value& other) const;

private:
    struct Enumerator {
        qint64 number;
        const EnumTable* table;

        bool operator==(const Enumerator&) const = default;
    };

    template <class T>
    struct Boxed : ValueObject {
        explicit Boxed(T boxed) : content(std::move(boxed)) {}
        T content;
    };

    explicit Value(Enumerator enumerator);

    void SetBool(bool flag);
    void SetInteger(qint64 number);
    void SetObject(std::shared_ptr<ValueObject> object);
    std::shared_ptr<ValueObject> Object() const;

    std::optional<bool> TryToBool() const;
    std::optional<qint64> TryToInteger() const;
    std::optional<double> TryToDouble() const;
    std::optional<float> TryToFloat() const;
    std::optional<Color> TryToColor() const;
    std::optional<DateTime> TryToDateTime() const;
    std::optional<TimeSpan> TryToTimeSpan() const;
    [[noreturn]] void FailToConvert(const std::type_info& target) const;

    // In the order of Kind.
    std::variant<std::monostate, bool, qint64, float, double, QString, Enumerator, Color, DateTime, TimeSpan,
                 std::shared_ptr<ValueList>, std::shared_ptr<ValueMap>, std::shared_ptr<ValueObject>>
        data;
};

template <class T>
std::optional<T> Value::TryTo() const {
    if constexpr (std::same_as<T, bool>) {
        return TryToBool();
    } else if constexpr (std::integral<T>) {
        const std::optional<qint64> number = TryToInteger();
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::same_as<T, double>) {
        return TryToDouble();
    } else if constexpr (std::same_as<T, float>) {
        return TryToFloat();
    } else if constexpr (Enumeration<T>) {
        return ParseEnum<T>(ToString());
    } else if constexpr (std::same_as<T, QString>) {
        return IsNull() ? std::nullopt : std::optional(ToString());
    } else if constexpr (std::same_as<T, Color>) {
        return TryToColor();
    } else if constexpr (std::same_as<T, DateTime>) {
        return TryToDateTime();
    } else {
        static_assert(std::same_as<T, TimeSpan>, "Use FromValue<T> for records and containers.");
        return TryToTimeSpan();
    }
}

} // namespace Vexlin
