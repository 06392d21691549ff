/*
 * Registers with Qt's meta-type system how the engine's vectors and rectangles convert to and from
 * Qt's, and how vectors are animated. The registration runs once, as the application object is
 * constructed.
 */
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector3.h"

#include <QCoreApplication>
#include <QVariantAnimation>

namespace Vexlin {
namespace {

template <typename Vector>
QVariant Interpolate(const Vector& from, const Vector& to, qreal progress) {
    // Easing curves that overshoot give a progress outside 0 to 1, which the unclamped form lets
    // through: from 0 to 10 at 1.1 gives 11.
    return QVariant::fromValue(Vector::LerpUnclamped(from, to, static_cast<float>(progress)));
}

/// Lets QML assign its own vectors and rectangles to ours and back, and animate ours.
void RegisterGeometryConversions() {
    // Without a function argument, the converter relies on the target type's own conversion from
    // the source.
    QMetaType::registerConverter<QVector2D, Vector2>();
    QMetaType::registerConverter<QPointF, Vector2>([](QPointF point) { return Vector2(point); });
    QMetaType::registerConverter<QSizeF, Vector2>([](QSizeF size) { return Vector2(size); });
    QMetaType::registerConverter<Vector2, QVector2D>(&Vector2::ToQt);
    QMetaType::registerConverter<QVector3D, Vector3>();
    QMetaType::registerConverter<Vector3, QVector3D>(&Vector3::ToQt);
    QMetaType::registerConverter<QRectF, Rect>([](const QRectF& rect) { return Rect(rect); });
    QMetaType::registerConverter<Rect, QRectF>(&Rect::ToQt);
    qRegisterAnimationInterpolator<Vector2>(Interpolate<Vector2>);
    qRegisterAnimationInterpolator<Vector3>(Interpolate<Vector3>);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterGeometryConversions)

} // namespace Vexlin
