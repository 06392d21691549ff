#include "sandbox/art/Pose.h"

#include "sandbox/catalogue/Dice.h"

#include <array>

namespace Vexlin::Sandbox::Art {
namespace {

const Pose Strike{{345, 545},     -13,          {-48, -12, -6},   {88, 112, 105},
                  {-6, -28, -70}, {56, 28, 62}, QPointF(640, 690)};
const Pose Sprint{{365, 545},      13,           {-58, 18, 30},    {38, 142, 150},
                  {-14, -78, -18}, {44, -4, 60}, QPointF(612, 752)};
const Pose Control{{345, 555},     -7,           {-34, -56, -66},  {112, 138, 130},
                   {-4, -14, -70}, {78, -6, 48}, QPointF(578, 462)};
const Pose Dribble{{390, 545},    -19,          {-44, 12, 20},    {72, 40, 30},
                   {-42, 2, -60}, {24, 50, 10}, QPointF(140, 742)};
const Pose Celebrate{{368, 575}, 4, {-82, -168, -175}, {128, 168, 172}, {-20, -8, -60}, {20, 8, 60}, {}};
const Pose Save{{270, 650},       27, {-72, -38, -40}, {122, 160, 168}, {-28, -44, -10}, {40, -28, 20},
                QPointF(628, 205)};

void Swing(LimbPose& limb, double degrees) {
    limb.upper += degrees;
    limb.lower += 1.6 * degrees;
    limb.tip += 1.6 * degrees;
}

} // namespace

Pose ChoosePose(const Player& player, const QString& seed, double moment) {
    Dice dice(seed + player.id);
    const std::array outfield{Strike, Sprint, Control, Dribble, Celebrate};
    Pose pose = player.designationId == "goalkeeper" ? Save : dice.Pick(outfield);
    pose.mirrored = dice.Roll(0, 1) == 1;

    pose.hips += QPointF(14, -8) * moment;
    pose.lean -= 3 * moment;
    Swing(pose.leftArm, 9 * moment);
    Swing(pose.rightArm, -9 * moment);
    Swing(pose.leftLeg, -5 * moment);
    Swing(pose.rightLeg, 10 * moment);
    if (pose.ball) {
        *pose.ball += QPointF(8, -46) * moment;
    }
    return pose;
}

Pose StandingPose() {
    return {{368, 545}, 0, {-14, -4, 0}, {14, 4, 0}, {-8, -3, -60}, {8, 3, 60}, {}};
}

} // namespace Vexlin::Sandbox::Art
