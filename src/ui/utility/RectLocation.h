#pragma once

#include <QQmlEngine>

namespace Vexlin::RectLocation {

Q_NAMESPACE
QML_ELEMENT

/// Nine places on a rectangle, row by row. QML names them as `RectLocation.UpperLeft`.
enum class Type {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
Q_ENUM_NS(Type)

} // namespace Vexlin::RectLocation
