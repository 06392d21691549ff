#include "sandbox/art/Pose.h"

#include "sandbox/catalogue/Dice.h"

#include <vector>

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

// Basketball: a jump shot, a dunk, a low dribble and the ball held at the chest.
const Pose JumpShot{{368, 555},      -4, {-170, -205, -215}, {165, 200, 210}, {20, -30, -20}, {-10, -40, 40},
                    QPointF(366, 62)};
const Pose Dunk{{320, 540},      14, {-70, -40, -30}, {165, 172, 178}, {40, -20, 40}, {70, 10, 100},
                QPointF(494, 52)};
const Pose Crossover{{368, 560},     8,           {-40, -10, -20},  {30, 0, 10},
                     {-30, -5, -60}, {35, 0, 60}, QPointF(560, 730)};
const Pose ChestPass{{368, 550},     0,           {-10, 70, 90},    {10, -70, -90},
                     {-14, -4, -60}, {14, 4, 60}, QPointF(368, 470)};

// Ice hockey: the puck lies where the blade of the stick is, so the hands hold the stick's top.
const Pose Skate{{320, 540},       22, {60, 30, 20}, {30, 10, 0}, {-40, -20, -90}, {30, -10, 70},
                 QPointF(630, 710)};
const Pose Stickhandle{{340, 555},      18,           {20, 20, 10},     {10, -20, -30},
                       {-30, -20, -80}, {35, -5, 70}, QPointF(560, 820)};
const Pose Butterfly{{368, 640},       0, {-60, -20, -10}, {50, 20, 10}, {-70, 20, -80}, {70, -20, 80},
                     QPointF(310, 880)};

// Baseball: the wind-up, a catch over the head, and the catcher low behind the plate.
const Pose Windup{{380, 560},    -15,           {-120, -100, -90}, {160, 190, 200},
                  {-5, -5, -70}, {80, -10, 80}, QPointF(404, 64)};
const Pose Catch{{368, 545},     6,           {-40, -10, 0},   {150, 170, 175},
                 {-20, -5, -60}, {22, 5, 60}, QPointF(552, 70)};
const Pose Squat{{368, 640},       0, {-60, -20, -10}, {50, 20, 10}, {-70, 20, -80}, {70, -20, 80},
                 QPointF(588, 660)};

// Rugby: the ball carried under the arm, passed off both hands or kicked, and the try celebrated.
const Pose Carry{{360, 545},       16, {-50, -10, 0}, {40, -20, -80}, {-40, -10, -40}, {40, -30, 70},
                 QPointF(540, 505)};
const Pose Pass{{370, 550},     -10,         {-60, -75, -80},  {-40, -80, -95},
                {-20, -5, -60}, {30, 0, 60}, QPointF(140, 410)};

// Drivers stand on the podium, wave to the stands or wait by the car.
const Pose Podium{{368, 545}, 0, {-150, -175, -180}, {150, 175, 180}, {-12, -4, -60}, {12, 4, 60}, {}};
const Pose Wave{{368, 545}, -4, {-14, -4, 0}, {130, 170, 175}, {-10, -3, -60}, {14, 4, 60}, {}};
const Pose Akimbo{{368, 545}, 0, {-35, 30, 20}, {35, -30, -20}, {-16, -4, -60}, {16, 4, 60}, {}};

// Heroes cast, stand guard or hover, with the charm in the hand.
const Pose Cast{{350, 545},     -10,          {-40, -60, -70},  {100, 120, 130},
                {-25, -5, -70}, {30, 10, 60}, QPointF(652, 214)};
const Pose Guard{{368, 560},     0,           {-60, -20, -10},  {70, 40, 30},
                 {-35, -5, -70}, {35, 5, 70}, QPointF(662, 500)};
const Pose Hover{{368, 520},       10, {-110, -120, -130}, {110, 140, 150}, {-10, 50, -30}, {30, -20, 90},
                 QPointF(662, 132)};

// Crews float, point the way or salute; cartoon characters jump, wave and run.
const Pose Point{{360, 545},     -6,          {-20, 10, 0},     {95, 100, 105},
                 {-14, -4, -60}, {14, 4, 60}, QPointF(640, 300)};
const Pose Salute{{368, 545}, 0, {-10, -4, 0}, {150, -120, -110}, {-10, -3, -60}, {10, 3, 60}, {}};
const Pose Jump{{368, 520},      0, {-140, -160, -170}, {140, 160, 170}, {-40, 30, -70}, {40, -30, 70},
                QPointF(368, 92)};
const Pose Run{{368, 545}, 12, {-60, -110, -120}, {60, 20, 10}, {-45, 0, -80}, {50, -60, 20}, {}};

// Artists sing with a note in the hand or play to the crowd.
const Pose Sing{{368, 545},     -6,          {-50, -30, -20},  {40, -150, -170},
                {-12, -4, -60}, {12, 4, 60}, QPointF(462, 300)};
const Pose Crowd{{368, 545}, 0, {-110, -130, -140}, {110, 130, 140}, {-20, -4, -60}, {20, 4, 60}, {}};

/// The poses of a sport, and the one that its first role always takes, if it has one.
struct Repertoire {
    std::vector<Pose> poses;
    std::optional<Pose> first;
};

Repertoire RepertoireOf(Sport sport) {
    switch (sport) {
    case Sport::Football:
        return {{Strike, Sprint, Control, Dribble, Celebrate}, Save};
    case Sport::Basketball:
        return {{JumpShot, Dunk, Crossover, ChestPass}, {}};
    case Sport::IceHockey:
        return {{Skate, Stickhandle, Celebrate}, Butterfly};
    case Sport::Baseball:
        return {{Windup, Catch, Celebrate}, Squat};
    case Sport::Rugby:
        return {{Carry, Pass, Strike, Celebrate}, {}};
    case Sport::MotorRacing:
        return {{Podium, Wave, Akimbo}, {}};
    case Sport::Fantasy:
        return {{Cast, Guard, Hover}, {}};
    case Sport::Space:
        return {{Hover, Point, Salute}, {}};
    case Sport::Animation:
        return {{Jump, Wave, Run}, {}};
    case Sport::Music:
        return {{Sing, Crowd, Jump}, {}};
    }
    return {{StandingPose()}, {}};
}

void Swing(LimbPose& limb, double degrees) {
    limb.upper += degrees;
    limb.lower += 1.6 * degrees;
    limb.tip += 1.6 * degrees;
}

} // namespace

Pose ChoosePose(const Player& player, const QString& seed, Sport sport, double moment) {
    Dice dice(seed + player.id);
    const Repertoire repertoire = RepertoireOf(sport);
    Pose pose = repertoire.first && player.designationId == "goalkeeper" ? *repertoire.first
                                                                         : dice.Pick(repertoire.poses);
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
