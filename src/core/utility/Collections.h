#pragma once

#include "engine/events/EngineLog.h"
#include "engine/records/Json.h"

#include <QList>

#include <algorithm>
#include <ranges>

// The few operations on lists and plain values that neither Qt nor the standard library has.
namespace Vexlin {

/// The position of the first element that `matches`, or -1.
template <std::ranges::forward_range Range, class Predicate>
int IndexOf(const Range& range, Predicate matches) {
    const auto found = std::ranges::find_if(range, matches);
    return found == std::ranges::end(range)
               ? -1
               : static_cast<int>(std::distance(std::ranges::begin(range), found));
}

template <class T>
void AddIfNotNull(QList<T>& list, const std::type_identity_t<T>& value) {
    if (value != T{}) {
        list.append(value);
    }
}

template <class T>
void AddIfNotNull(QList<T>& list, const QList<T>& values) {
    for (const T& value : values) {
        AddIfNotNull(list, value);
    }
}

/// Each element's text on a line of its own.
QString ListToString(const std::ranges::range auto& list) {
    QString text;
    for (const auto& element : list) {
        text += Value(element).ToString() + "\n";
    }
    return text;
}

/// As ToJson, but nothing is written as an empty object.
QString ToJsonString(const auto& object) {
    const Value value = ToValue(object);
    return value.IsNull() ? QString("{}") : ToJson(value);
}

inline bool ToBool(int integer) {
    if (integer != 0 && integer != 1) {
        EngineLog::Error("Only an int of 0 or 1 can be converted to a bool!");
    }
    return integer == 1;
}

} // namespace Vexlin
