#pragma once

#include "engine/geometry/Maths.h"

#include <QList>

namespace Vexlin {

/// The value at `place` on straight lines through keys that are spread evenly from 0 to 1.
template <typename Value>
Value EvaluateEvenKeys(const QList<Value>& keys, float place, Value withoutKeys) {
    if (keys.isEmpty()) {
        return withoutKeys;
    }
    const qsizetype last = keys.size() - 1;
    const float position = Maths::Clamp01(place) * static_cast<float>(last);
    const qsizetype before = Maths::FloorToInt(position);
    const float share = position - static_cast<float>(before);
    return keys[before] * (1 - share) + keys[std::min(before + 1, last)] * share;
}

} // namespace Vexlin
