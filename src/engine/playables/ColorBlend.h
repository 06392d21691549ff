#pragma once

#include "engine/text/Color.h"

#include <algorithm>

namespace Vexlin {

/// `from + (to - from) * t`, with t held to 0 to 1: how the blending tracks bring a colour back to its own.
inline Color BlendTowards(Color from, Color to, float t) {
    const float clamped = std::clamp(t, 0.0F, 1.0F);
    return from * (1 - clamped) + to * clamped;
}

} // namespace Vexlin
