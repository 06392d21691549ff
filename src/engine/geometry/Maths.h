#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace Vexlin {

/// Any built-in number. Vectors take them all, so that Qt's doubles and whole numbers need no casts.
template <typename T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// Single-precision helpers for animation and layout.
namespace Maths {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike `std::clamp`, this allows `min > max`: a value below `min` gives `min`, any other `max`.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : std::min(value, max);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is limited to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` (0) and `to` (1), limited to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Equal within a relative tolerance of 1e-6.
bool Approximately(float a, float b);

/// Rounds halves to the even neighbour. Values beyond the range of `int` saturate, and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps `value` into 0..length; 0 when the length is 0.
float Repeat(float value, float length);

/// Runs from 0 up to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Moves by at most `maxStep`, without overshooting.
float MoveTowards(float current, float target, float maxStep);

/// One step of a critically damped spring that takes about `smoothTime` to arrive and never overshoots. The
/// caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

} // namespace Maths
} // namespace Vexlin
