#pragma once

#include "sandbox/catalogue/Brands.h"

#include <QPointF>

#include <optional>

namespace Vexlin::Sandbox::Art {

/// The directions of a limb's three bones in degrees: 0 hangs straight down and 90 points to the right.
struct LimbPose {
    double upper = 0;
    double lower = 0;
    double tip = 0;
};

/// How an athlete stands on a card. Left and right are the viewer's.
struct Pose {
    QPointF hips;
    double lean = 0; ///< Clockwise, in degrees.
    LimbPose leftArm;
    LimbPose rightArm;
    LimbPose leftLeg;
    LimbPose rightLeg;
    std::optional<QPointF> ball;
    bool mirrored = false;
};

/// A pose of the player's sport that suits the player, picked by `seed`. As `moment` goes from -1 to 1 the
/// movement plays out.
Pose ChoosePose(const Player& player, const QString& seed, Sport sport, double moment = 0);

/// Facing the viewer with the arms down.
Pose StandingPose();

} // namespace Vexlin::Sandbox::Art
