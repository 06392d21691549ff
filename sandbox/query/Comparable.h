#pragma once

#include "sandbox/frame/Json.h"

#include <compare>

namespace Vexlin::Sandbox {

/// A JSON value prepared for ordering. Nothing comes first, then numbers, flags and times, then texts
/// regardless of case. A text that spells a number or a time counts as one.
class Comparable {
public:
    explicit Comparable(const Json& value);

    bool HasSameKind(const Comparable& other) const { return kind == other.kind; }

    std::partial_ordering operator<=>(const Comparable& other) const;

private:
    enum class Kind { Nothing, Number, Text };

    Kind kind = Kind::Number;
    double number = 0;
    QString text;
};

} // namespace Vexlin::Sandbox
