#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The easing curves. QML names them as `Ease.QuadraticOut`.
namespace Vexlin::Ease {

Q_NAMESPACE
QML_ELEMENT

enum class Type {
    Linear,
    QuadraticIn,
    QuadraticOut,
    QuadraticInOut,
    BackIn,
    BackOut,
    BackInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
    SineIn,
    SineOut,
    SineInOut
};
Q_ENUM_NS(Type)

inline constexpr float BackConst = 1.70158F;

/// Maps a progress from 0 to 1 onto the curve; the back curves overshoot on the way. An unknown type is
/// linear.
float Get(float value, Type type);

} // namespace Vexlin::Ease
