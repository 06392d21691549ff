/*
 * Builds, copies, compares and converts a variant whose kind is the index of the alternative it
 * holds. Lists and maps sit behind shared pointers, so a copy costs a reference count, and the
 * non-const accessors split off a container of the value's own before handing it out. The
 * conversions lean on each other: the double one leaves whole numbers to the integer one, while
 * colours and dates parse the text form of other kinds. A failed conversion stays an empty
 * optional until FailToConvert turns it into an exception.
 */
#include "engine/records/Value.h"

#include "engine/records/JsonText.h"
#include "engine/text/Format.h"

#include <cmath>

namespace Vexlin {

namespace {

/// Containers are shared between copies until one of them is about to change.
template <class Container>
Container* Detached(std::shared_ptr<Container>* shared) {
    // A value of another kind arrives here as the null that get_if gives, and the caller gets null
    // back.
    if (!shared) {
        return nullptr;
    }
    // Only the outer container is copied; a list nested in it stays shared until its own turn
    // comes. The pointer returned must not be kept across a later copy of the value, since a write
    // through it would then show in both.
    if (shared->use_count() > 1) {
        *shared = std::make_shared<Container>(**shared);
    }
    return shared->get();
}

} // namespace

QString ValueObject::ToString() const {
    return FullTypeName(typeid(*this));
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(std::nullopt_t) {}
Value::Value(float number) : data(number) {}
Value::Value(double number) : data(number) {}
Value::Value(const char* text) : Value(QString::fromUtf8(text)) {}
Value::Value(Color color) : data(color) {}
Value::Value(const QColor& color) : data(Color(color)) {}
Value::Value(DateTime time) : data(time) {}
Value::Value(TimeSpan span) : data(span) {}
Value::Value(ValueList list) : data(std::make_shared<ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : data(std::make_shared<ValueMap>(std::move(map))) {}
Value::Value(Enumerator enumerator) : data(enumerator) {}
Value::Value(const Value& other) = default;
// Leaves the source null. A plain move would leave it a list, map or object kind with an empty
// pointer behind it.
Value::Value(Value&& other) noexcept : data(std::exchange(other.data, {})) {}
Value::~Value() = default;

Value::Value(const QString& text) {
    if (!text.isNull()) {
        data = text;
    }
}

// The argument is a value of its own by now, so assigning an entry of this value's own map works
// although the old map may go with the assignment.
Value& Value::operator=(Value other) noexcept {
    data = std::move(other.data);
    return *this;
}

const ValueList* Value::AsList() const {
    const auto* list = std::get_if<std::shared_ptr<ValueList>>(&data);
    return list ? list->get() : nullptr;
}

const ValueMap* Value::AsMap() const {
    const auto* map = std::get_if<std::shared_ptr<ValueMap>>(&data);
    return map ? map->get() : nullptr;
}

ValueList* Value::AsList() {
    return Detached(std::get_if<std::shared_ptr<ValueList>>(&data));
}

ValueMap* Value::AsMap() {
    return Detached(std::get_if<std::shared_ptr<ValueMap>>(&data));
}

const Value& Value::operator[](const QString& key) const {
    static const Value null;
    // This is the const AsMap, so a lookup never splits a shared map.
    const Value* found = AsMap() ? AsMap()->Find(key) : nullptr;
    return found ? *found : null;
}

QString Value::ToString(const QString& format, const Culture& culture) const {
    switch (GetKind()) {
    case Kind::Null:
        break;
    case Kind::Bool:
        return std::get<bool>(data) ? "True" : "False";
    case Kind::Integer:
        return FormatNumber(std::get<qint64>(data), format, culture);
    case Kind::Float:
        return FormatNumber(std::get<float>(data), format, culture);
    case Kind::Double:
        return FormatNumber(std::get<double>(data), format, culture);
    case Kind::Text:
        return std::get<QString>(data);
    case Kind::Enum:
        return std::get<Enumerator>(data).table->NameOf(std::get<Enumerator>(data).number);
    case Kind::Color:
        return '#' + std::get<Color>(data).ToHtmlRgba();
    case Kind::DateTime:
        return std::get<DateTime>(data).ToString(format, culture);
    case Kind::TimeSpan:
        return std::get<TimeSpan>(data).ToString(format);
    case Kind::List:
    case Kind::Map:
        return QString::fromUtf8(WriteJson(*this));
    case Kind::Object:
        return Object()->ToString();
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    if (GetKind() != other.GetKind()) {
        // Across kinds the doubles decide: integer 2 equals double 2.0, but float 0.1 differs from
        // double 0.1, as widening keeps the float's error.
        return IsNumber() && other.IsNumber() && TryToDouble() == other.TryToDouble();
    }
    if (AsList()) {
        return *AsList() == *other.AsList();
    }
    // Lists and maps compare by content, since the variant would compare their pointers, as it
    // does for objects.
    return AsMap() ? *AsMap() == *other.AsMap() : data == other.data;
}

void Value::SetBool(bool flag) {
    data = flag;
}

void Value::SetInteger(qint64 number) {
    data = number;
}

void Value::SetObject(std::shared_ptr<ValueObject> object) {
    // Keeps a null pointer from becoming an object value, which ToString relies on when it
    // dereferences.
    if (object) {
        data = std::move(object);
    }
}

std::shared_ptr<ValueObject> Value::Object() const {
    const auto* object = std::get_if<std::shared_ptr<ValueObject>>(&data);
    return object ? *object : nullptr;
}

std::optional<bool> Value::TryToBool() const {
    if (IsText()) {
        return ParseBool(ToString());
    }
    const std::optional<double> number = TryToDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<qint64> Value::TryToInteger() const {
    // 2 to the 63rd is exact as a double, while the largest qint64 is not. NaN and the infinities
    // fail the comparison below too.
    constexpr double IntegerLimit = 0x1p63;
    switch (GetKind()) {
    case Kind::Bool:
        return std::get<bool>(data) ? 1 : 0;
    case Kind::Integer:
        return std::get<qint64>(data);
    case Kind::Enum:
        return std::get<Enumerator>(data).number;
    case Kind::Text:
        return ParseInt64(ToString());
    case Kind::Float:
    case Kind::Double:
        if (const double rounded = Round(*TryToDouble()); std::abs(rounded) < IntegerLimit) {
            return static_cast<qint64>(rounded);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<double> Value::TryToDouble() const {
    switch (GetKind()) {
    case Kind::Float:
        return std::get<float>(data);
    case Kind::Double:
        return std::get<double>(data);
    case Kind::Text:
        return ParseDouble(ToString());
    default:
        // This cannot loop: TryToInteger calls back only for floats and doubles, which are handled
        // above.
        return TryToInteger();
    }
}

std::optional<float> Value::TryToFloat() const {
    const std::optional<double> number = TryToDouble();
    // A finite number too large for a float, such as 1e39, gives nothing, while an infinity or NaN
    // passes through.
    if (!number || (std::isfinite(*number) && std::isinf(static_cast<float>(*number)))) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<Color> Value::TryToColor() const {
    return GetKind() == Kind::Color ? std::get<Color>(data) : Color::TryParse(ToString());
}

std::optional<DateTime> Value::TryToDateTime() const {
    return GetKind() == Kind::DateTime ? std::get<DateTime>(data) : DateTime::TryParse(ToString());
}

std::optional<TimeSpan> Value::TryToTimeSpan() const {
    return GetKind() == Kind::TimeSpan ? std::optional(std::get<TimeSpan>(data)) : std::nullopt;
}

// Never returns, so To may dereference its optional after the check.
void Value::FailToConvert(const std::type_info& target) const {
    throw FormatError(Format("Cannot convert '{0}' ({1}) to {2}.", *this, GetKind(), TypeName(target)));
}

} // namespace Vexlin
