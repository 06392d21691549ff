#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <boost/json/value.hpp>

#include <limits>
#include <optional>
#include <string_view>

namespace Vexlin::Sandbox {

using Json = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

Json ToJson(const QString& text);
Json ToJson(const QStringList& texts);

/// ISO 8601 in UTC, with milliseconds.
Json ToJson(const QDateTime& time);

template <typename Value>
    requires std::constructible_from<Json, Value>
Json ToJson(Value&& value) {
    return Json(std::forward<Value>(value));
}

template <typename Value>
Json ToJson(const std::optional<Value>& value) {
    return value ? ToJson(*value) : Json();
}

/// One key of a `Record` with its value.
struct Field {
    template <typename Value>
    Field(std::string_view key, Value&& value) : key(key), value(ToJson(std::forward<Value>(value))) {}

    std::string_view key;
    mutable Json value; ///< Moved out of the initializer list.
};

/// A JSON object from Qt's and Boost's types alike: `Record({{"id", card.id}, {"year", 2026}})`.
Object Record(std::initializer_list<Field> fields);

/// Sets keys of an object, replacing those that it has.
void Update(Object& record, std::initializer_list<Field> fields);

/// An array of what `describe` makes of each item.
template <typename Items, typename Describe>
Array ListOf(const Items& items, Describe describe) {
    Array list;
    for (const auto& item : items) {
        list.push_back(ToJson(describe(item)));
    }
    return list;
}

/// The readers below take an absent key or null for the fallback, and refuse the request (`ApiError`) when
/// the value is of another kind. Numbers and flags may also be texts, as in a query string or a form.
const Json& ValueAt(const Object& record, std::string_view key);
QString TextAt(const Object& record, std::string_view key, const QString& fallback = {});
double NumberAt(const Object& record, std::string_view key, double fallback = 0);

/// The range of a whole number that a field takes, both ends included.
struct Bounds {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

/// Every whole number that a request gives is read here: a number, or its text, that is whole and within the
/// field's bounds. Anything else refuses the request, naming the field and its bounds.
int WholeNumber(const Json& value, std::string_view key, Bounds bounds = {});
int IntAt(const Object& record, std::string_view key, int fallback = 0, Bounds bounds = {});
bool FlagAt(const Object& record, std::string_view key, bool fallback = false);
QDateTime TimeAt(const Object& record, std::string_view key);
const Object& ObjectAt(const Object& record, std::string_view key);
const Array& ArrayAt(const Object& record, std::string_view key);

/// A list of texts; a single text counts as a list of one.
QStringList TextsAt(const Object& record, std::string_view key);

/// Like `TextAt`, but refuses the request when the text is absent or empty.
QString RequiredText(const Object& record, std::string_view key);

QString ToText(std::string_view utf8);
QByteArray Serialize(const Json& value);

/// Refuses the request unless the bytes are a JSON object.
Object ParseObject(const QByteArray& bytes);

/// The JSON object in a file of the sandbox's folder, such as ":/sandbox/store/products.json".
Object LoadObject(const QString& resource);

} // namespace Vexlin::Sandbox
