/*
 * Shapes a progress value by an easing curve. `Get` picks a base curve by type and either calls it
 * directly or hands it to `Out` or `InOut`, which derive the mirrored forms from that one
 * function. No state is kept, and the input is not clamped here.
 */
#include "engine/animation/Ease.h"

#include "engine/geometry/Maths.h"

namespace Vexlin::Ease {
namespace {

constexpr float WideBackConst = BackConst * 1.525F;

// Each family is given by its ease-in curve; the other two mirror it.
using Curve = float (*)(float);

float Quadratic(float v) {
    return v * v;
}

float Overshoot(float v, float amount) {
    // Negative while v is below amount / (1 + amount), about 0.63 for `BackConst`; exactly 1 at v
    // = 1 whatever the amount.
    return v * v * (v + amount * (v - 1));
}

float Back(float v) {
    return Overshoot(v, BackConst);
}

float WideBack(float v) {
    return Overshoot(v, WideBackConst);
}

float Circular(float v) {
    // A `v` slightly beyond 1 would put a negative number under the root and give NaN.
    return 1 - std::sqrt(std::max(0.0F, 1 - v * v));
}

float Sine(float v) {
    return 1 - std::sin((1 - v) * Maths::Pi / 2);
}

float Out(Curve in, float v) {
    return 1 - in(1 - v);
}

float InOut(Curve in, float v) {
    // Each half is the ease-in at double speed and half height: `Quadratic` gives 0.125 at 0.25
    // and 1 - 0.125 = 0.875 at 0.75.
    return 2 * v < 1 ? in(2 * v) / 2 : 1 - in(2 - 2 * v) / 2;
}

} // namespace

float Get(float value, Type type) {
    switch (type) {
    case Type::QuadraticIn:
        return Quadratic(value);
    case Type::QuadraticOut:
        return Out(Quadratic, value);
    case Type::QuadraticInOut:
        return InOut(Quadratic, value);
    case Type::BackIn:
        return Back(value);
    case Type::BackOut:
        return Out(Back, value);
    case Type::BackInOut:
        return InOut(WideBack, value);
    case Type::CircularIn:
        return Circular(value);
    case Type::CircularOut:
        return Out(Circular, value);
    case Type::CircularInOut:
        return InOut(Circular, value);
    case Type::SineIn:
        return Sine(value);
    case Type::SineOut:
        return Out(Sine, value);
    case Type::SineInOut:
        return InOut(Sine, value);
    default:
        return value;
    }
}

} // namespace Vexlin::Ease
