/*
 * Stateless float helpers for comparing, rounding, wrapping and moving towards a target; what
 * `SmoothDamp` needs from one step to the next, the caller keeps in `velocity`.
 */
#include "engine/geometry/Maths.h"

namespace Vexlin::Maths {
namespace {

constexpr float FullTurn = 360;
constexpr float RelativeTolerance = 1e-6F;
constexpr float ShortestSmoothTime = 1e-4F;

int SaturateToInt(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value out of range to int is undefined, so NaN becomes 0 and the rest stops
    // at the limits.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance grows with the values, to about 1 at a million; the fixed term takes over near
    // zero.
    return std::abs(b - a) < std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return SaturateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    // Rounding down wraps negative values upwards: -1 with a length of 3 gives 2. The clamp
    // catches rounding errors at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, FullTurn);
    // Takes the shorter way round: from 350 to 10 is 20, not -340.
    return turn > FullTurn / 2 ? turn - FullTurn : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the step then heads for a point at most `reach`
    // away.
    const float distance = Clamp(current - target, -reach, reach);

    // The closed form of the spring: (distance + (velocity + frequency * distance) * t) * e^(-frequency * t).
    const float decay = std::exp(-frequency * deltaTime);
    const float drift = (velocity + frequency * distance) * deltaTime;
    const float next = current - distance + (distance + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;

    // A step that would pass the target ends on it, at rest.
    if ((target > current) == (next > target)) {
        velocity = 0;
        return target;
    }
    return next;
}

} // namespace Vexlin::Maths
