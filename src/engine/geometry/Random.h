#pragma once

#include <QRandomGenerator>

/// Uniform random numbers, as effects and art components draw them.
namespace Vexlin::Random {

/// From `min` up to but not including `max`; `min` when `max` is not above it.
inline int Range(int min, int max) {
    return max <= min ? min : QRandomGenerator::global()->bounded(min, max);
}

/// From `min` to `max`, both included.
inline float Range(float min, float max) {
    if (max <= min) {
        return min;
    }
    const double unit = QRandomGenerator::global()->generate() / double(std::numeric_limits<quint32>::max());
    return float(min + unit * (max - min));
}

} // namespace Vexlin::Random
