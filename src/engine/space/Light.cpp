/*
 * Packs a light's placing and settings into the record that surfaces take.
 */
#include "engine/space/Light.h"

#include "engine/space/Transform.h"

namespace Vexlin {

SurfaceLight Light::ForSurfaces() const {
    // With w = 0 the matrix only turns the vector, which points back against the light's forward
    // axis; with w = 1 it also moves the point.
    const QVector4D local = LightKind() == Kind::Point ? QVector4D(0, 0, 0, 1) : QVector4D(0, 0, -1, 0);
    const Color color = Color(LightColor()) * Intensity();
    return {.position = Transform::LocalToWorldOf(Item()) * local,
            .color = {color.r, color.g, color.b, Range()}};
}

} // namespace Vexlin
