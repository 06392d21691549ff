#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Every object in space is on one of 32 layers. Cameras, lights and ray casts take a mask with a bit for
/// each layer that they see: `cullingMask: 1 << RenderLayer.Paint`.
namespace Vexlin::RenderLayer {

Q_NAMESPACE
QML_ELEMENT

enum Layer { Default = 0, IgnoreRaycast = 2, Paint = 8, Foreground = 14, Middleground = 15, Background = 16 };
Q_ENUM_NS(Layer)

inline constexpr int Count = 32;
inline constexpr int Everything = -1;

/// Empty for a number that is no layer.
constexpr int MaskOf(int layer) {
    return layer >= 0 && layer < Count ? 1 << layer : 0;
}

constexpr bool IsInMask(int layer, int mask) {
    return (MaskOf(layer) & mask) != 0;
}

} // namespace Vexlin::RenderLayer
