#pragma once

#include "engine/text/Culture.h"

#include <QString>

#include <concepts>
#include <optional>

namespace Vexlin {

enum class MidpointRounding { ToEven, AwayFromZero };

/// Rounds to `decimals` places; `midpoint` says where an exact half goes.
double Round(double value, int decimals = 0, MidpointRounding midpoint = MidpointRounding::ToEven);

// These accept white space around the text, and nothing that depends on a language.
std::optional<int> ParseInt(const QString& text);
std::optional<qint64> ParseInt64(const QString& text);
std::optional<double> ParseDouble(const QString& text);
/// "true" or "false", in any letter case.
std::optional<bool> ParseBool(const QString& text);

/// `format` is a letter with an optional precision (D2, F1, N0, P0, X2, G, R) or a picture ("0.##", "#,##0").
/// Halves round away from zero. Without a format a double shows up to 15 digits and a float up to 7.
/// Throws FormatError for a letter that does not suit the number.
QString FormatNumber(qint64 value, const QString& format = {}, const Culture& culture = Culture::Invariant());
QString FormatNumber(double value, const QString& format = {}, const Culture& culture = Culture::Invariant());
QString FormatNumber(float value, const QString& format = {}, const Culture& culture = Culture::Invariant());

template <std::integral T>
QString FormatNumber(T value, const QString& format = {}, const Culture& culture = Culture::Invariant()) {
    return FormatNumber(static_cast<qint64>(value), format, culture);
}

} // namespace Vexlin
