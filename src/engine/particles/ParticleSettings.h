#pragma once

#include "engine/geometry/Vector3.h"
#include "engine/particles/ColorGradient.h"

#include <QtQml/qqmlregistration.h>

namespace Vexlin {

namespace Particles {

Q_NAMESPACE
QML_ELEMENT

/// Where particles are born, and which way they leave.
enum class Shape {
    /// Inside a sphere of `shapeSize`, outwards.
    Sphere,
    /// Inside an ellipse of `shapeSize` in the x-y plane, outwards.
    Circle,
    /// Inside a box of `shapeSize`, upwards within `spread`. A size of zero is a point.
    Box,
    /// On the mesh of the `shapeRenderer`, along its normal.
    Mesh,
};
Q_ENUM_NS(Shape)

/// Whether particles face the camera, or lie in their system's x-y plane.
enum class Alignment { View = 0, Local = 2 };
Q_ENUM_NS(Alignment)

} // namespace Particles

/// All that shapes a system's particles. A `Vector2` is a range, from which each particle draws its own
/// value. Times are in seconds and angles in degrees.
struct ParticleSettings {
    /// One pass of emission.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    /// Starts as if a pass had already been played.
    bool prewarm = false;
    /// Particles stay where they were born when the system moves.
    bool inWorldSpace = false;
    int maxParticles = 1000;
    /// 0 gives different particles on every play.
    int seed = 0;

    bool emissionEnabled = true;
    /// Particles a second.
    float rate = 10;
    /// Particles let out at once at each of the `burstTimes` of a pass.
    int burstCount = 0;
    QList<qreal> burstTimes{0};

    Particles::Shape shape = Particles::Shape::Box;
    Vector3 shapeSize;
    float spread = 0;

    Vector2 startLifetime{1, 1};
    Vector2 startSpeed{1, 1};
    Vector2 startSize{1, 1};
    Vector2 startRotation;
    /// Degrees a second.
    Vector2 spin;
    /// Each particle takes the colour at a random place.
    ColorGradient startColor;

    Vector3 gravity;
    /// How fast the start speed dies away: it falls to about a third in `1 / drag` seconds.
    float drag = 0;
    /// These two multiply the start values, spread evenly from birth to death.
    ColorGradient colorOverLifetime;
    QList<qreal> sizeOverLifetime;

    Particles::Alignment alignment = Particles::Alignment::View;
    /// Moves each particle's picture, in multiples of its size.
    Vector3 pivot;
};

} // namespace Vexlin
