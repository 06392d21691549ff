#pragma once

#include "engine/text/Color.h"
#include "engine/text/Numbers.h"

namespace Vexlin::ColorUtil {

/// Reads "#RRGGBBAA:intensity", and multiplies every channel by 1 + intensity. White for what is no colour.
inline Color TryParseHtmlStringHDR(const QString& hex) {
    const std::optional<Color> color = Color::TryParse(hex.section(':', 0, 0));
    const double intensity = ParseDouble(hex.section(':', 1, 1)).value_or(0);
    return color ? *color * float(1 + intensity) : Color::White();
}

} // namespace Vexlin::ColorUtil
