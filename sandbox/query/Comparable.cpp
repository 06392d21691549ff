#include "sandbox/query/Comparable.h"

namespace Vexlin::Sandbox {
namespace {

std::optional<double> NumberSpeltBy(const QString& text) {
    if (text.isEmpty() || !(text.front().isDigit() || text.front() == '-')) {
        return std::nullopt;
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber && std::isfinite(number)) {
        return number;
    }
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        return std::nullopt;
    }
    if (time.timeSpec() == Qt::LocalTime) {
        time.setTimeSpec(Qt::UTC);
    }
    return time.toMSecsSinceEpoch();
}

} // namespace

Comparable::Comparable(const Json& value) {
    if (value.is_number()) {
        number = value.to_number<double>();
    } else if (value.is_bool()) {
        number = value.get_bool();
    } else if (value.is_string()) {
        text = ToText(value.get_string());
        const std::optional<double> spelt = NumberSpeltBy(text);
        kind = spelt ? Kind::Number : Kind::Text;
        number = spelt.value_or(0);
    } else {
        kind = Kind::Nothing;
    }
}

std::partial_ordering Comparable::operator<=>(const Comparable& other) const {
    if (kind != other.kind) {
        return kind <=> other.kind;
    }
    if (kind == Kind::Text) {
        return text.compare(other.text, Qt::CaseInsensitive) <=> 0;
    }
    return number <=> other.number;
}

} // namespace Vexlin::Sandbox
