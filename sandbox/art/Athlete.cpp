/*
 * Draws a posed figure from vector shapes and dresses it for its sport and team. The constructor
 * settles colours and looks once, and Draw then paints the parts from back to front for whatever
 * pose it is given. Joints are found by stepping from bone to bone, Limb and Band build outlines
 * around those bones, and Cel inks and shades most of the shapes. Painting order matters
 * throughout, because later parts hide the joins of earlier ones.
 */
#include "sandbox/art/Athlete.h"

#include "sandbox/art/Logos.h"
#include "sandbox/catalogue/Dice.h"

#include <array>

namespace Vexlin::Sandbox::Art {
namespace {

// Draw mirrors the figure within this width.
constexpr double CardWidth = 736;
// The distance from the hips up to the base of the neck.
constexpr double Spine = 250;
constexpr double UpperArm = 128;
constexpr double Forearm = 112;
constexpr double Thigh = 196;
constexpr double Shin = 188;
constexpr double BallRadius = 54;
constexpr double InkWidth = 6;

// Ordered from light to dark, which the constructor relies on when it picks a hair colour by
// index.
constexpr std::array<Rgb, 6> SkinTones{0xF3C9A5, 0xE5AE82, 0xD0925F, 0xB07245, 0x8A5433, 0x6B3F27};
constexpr std::array<Rgb, 5> HairColors{0x1B1514, 0x241A16, 0x3E2718, 0x7A4520, 0xD2A34E};
constexpr std::array<Rgb, 4> BootColors{0xF8FAFC, 0xD4FF3A, 0xFF5A7A, 0x38E1FF};

/// A rounded limb from one joint to the next, with evenly spaced half widths.
QPainterPath Limb(QPointF from, QPointF to, const QList<double>& halfWidths) {
    // A unit vector along the bone. The two joints must differ, or the length divides by zero, and
    // at least two half widths are needed for the spacing below.
    const QPointF along = (to - from) / QLineF(from, to).length();
    const QPointF across(-along.y(), along.x());
    // The end points lie 0.9 of a half width beyond the joints, which rounds the limb off and lets
    // neighbouring limbs overlap.
    QList<QPointF> outline{from - along * halfWidths.front() * 0.9};
    for (qsizetype index = 0; index < halfWidths.size(); ++index) {
        // Four widths put their centres at 0, 1/3, 2/3 and 1 of the bone.
        const QPointF centre = from + (to - from) * index / (halfWidths.size() - 1);
        outline.append(centre + across * halfWidths[index]);
        // One side is appended and the other prepended, so the points run round the outline in
        // order without crossing over.
        outline.prepend(centre - across * halfWidths[index]);
    }
    outline.append(to + along * halfWidths.back() * 0.9);
    return Blob(outline);
}

/// A strip across a bone, between two distances from its joint: where a hem or a stripe lies.
QPainterPath Band(QPointF joint, double degrees, double from, double to) {
    // The strip reaches 90 to either side, wider than the limbs drawn here, so it has to be cut to
    // a limb's outline, by the caller or by Cel. A negative `from` starts it behind the joint.
    const QPointF across = Reach(degrees + 90, 90);
    const QPointF near = joint + Reach(degrees, from);
    const QPointF far = joint + Reach(degrees, to);
    return Polygon({near - across, near + across, far + across, far - across});
}

/// Inks a shape and fills it, lit from the upper left. `pattern` is the part that has a second colour.
void Cel(QPainter& painter, const QPainterPath& shape, const QColor& color, double depth,
         const QPainterPath& pattern = {}, const QColor& patternColor = {}) {
    // The outline goes first, so the fill covers its inner part and the ink shows around the
    // outside.
    Stroke(painter, shape, Darken(color, 0.85), InkWidth);
    painter.fillPath(shape, color);
    // Patterns may spill over the shape, since they are clipped here. The shading follows
    // afterwards so that both colours are lit alike.
    if (!pattern.isEmpty()) {
        painter.fillPath(shape & pattern, patternColor);
    }
    const QRectF bounds = shape.boundingRect();
    painter.fillPath(shape, Linear(bounds.topLeft(), bounds.bottomRight(),
                                   {Fade(White, 0.16), Fade(color, 0), Fade(Ink, 0.22)}));
    // Taking a shifted copy away from the shape leaves a crescent. Shifting up and left leaves the
    // shadow at the lower right, 12 by 8.4 for a depth of 12; the next line shifts the other way
    // for a thin highlight at the upper left.
    painter.fillPath(shape - shape.translated(-depth, -depth * 0.7), Fade(Darken(color, 0.8), 0.36));
    painter.fillPath(shape - shape.translated(4, 3), Fade(White, 0.42));
}

/// Where the second colour lies on a shirt whose neck is at the origin.
QPainterPath KitPattern(Kit kit) {
    QPainterPath pattern;
    switch (kit) {
    case Kit::Plain:
        return Polygon({{-100, 60}, {-66, 100}, {-48, 280}, {-100, 280}}) |
               Polygon({{100, 60}, {66, 100}, {48, 280}, {100, 280}});
    case Kit::Stripes:
        // With a width of 24 the stripes cover -62 to -38, -12 to 12 and 38 to 62, evenly about
        // the spine.
        for (const double x : {-62, -12, 38}) {
            pattern.addRect(x, -20, 24, 300);
        }
        return pattern;
    case Kit::Hoops:
        for (const double y : {78, 140, 202}) {
            pattern.addRect(-110, y, 220, 28);
        }
        return pattern;
    case Kit::Sash:
        return Polygon({{-96, 20}, {-56, -6}, {96, 226}, {60, 262}});
    case Kit::Halves:
        // The box ends at x = 0, so the second colour stops at the spine.
        return Box({-110, -20, 110, 300});
    case Kit::Chevron:
        return Polygon(Symmetric({{0, 86}, {100, 36}, {100, 66}, {0, 116}}));
    }
    return pattern;
}

void DrawBall(QPainter& painter, QPointF centre) {
    // The patches are laid out around the origin and moved to the ball's place at the end. Their
    // middle is a little up and left of the centre, which makes the ball look turned.
    QPainterPath patches = Star({-6, -4}, 5, 21, 17);
    for (int patch = 0; patch < 5; ++patch) {
        // The distance of the five outer patches equals the ball's radius, so they run over the
        // rim and Cel cuts them off there.
        const QPointF spot = QPointF(-6, -4) + Reach(180 + 72 * patch, 54);
        patches.addPath(
            QTransform::fromTranslate(spot.x(), spot.y()).rotate(180 - 72 * patch).map(Star({}, 5, 20, 16)));
    }
    Cel(painter, Circle(centre, BallRadius), 0xF6F8FC, 12, patches.translated(centre), 0x1A2036);
}

/// Whether the first role of the sport keeps goal or catches, in gloves and a shirt of its own.
bool WearsGloves(Sport sport) {
    return sport == Sport::Football || sport == Sport::IceHockey || sport == Sport::Baseball;
}

} // namespace

// Members are initialised in the order of their declaration, so `isKeeper` has to be declared
// before `shirt` and `trim`, which read it. A keeper wears the team's two colours the other way
// round: the second on the shirt and the main one as trim.
Athlete::Athlete(const Player& player, const Team& team, Sport sport)
    : player(player), team(team), sport(sport),
      isKeeper(player.designationId == "goalkeeper" && WearsGloves(sport)),
      shirt(isKeeper ? QColor(team.secondColor) : Lighten(team.color, 0.06)),
      trim(isKeeper ? team.color : team.secondColor),
      shorts(team.kit == Kit::Plain || team.kit == Kit::Sash ? QColor(0xF1F4F9) : Darken(team.color, 0.55)) {
    // The looks come from dice seeded with the player's id, so a player looks the same in each
    // picture. Adding, removing or reordering rolls changes the looks of existing players.
    Dice dice(player.id + "looks");
    const int tone = dice.Roll(0, SkinTones.size() - 1);
    skin = SkinTones[tone];
    // The two lightest skin tones draw from all five hair colours, the others from the first
    // three.
    hair = HairColors[dice.Roll(0, tone < 2 ? HairColors.size() - 1 : 2)];
    boots = dice.Pick(BootColors);
    // Bun is the upper bound of the roll, so it must remain the last haircut for the others to
    // come up.
    haircut = static_cast<Haircut>(dice.Roll(0, static_cast<int>(Haircut::Bun)));
    bearded = dice.Roll(0, 2) == 0;
    // Drivers and crews wear one suit from the neck down.
    if (sport == Sport::MotorRacing || sport == Sport::Space) {
        shorts = Darken(shirt, 0.2);
    }
}

// The hips anchor the figure. With hips at (368, 600) and no lean, the base of the neck lies at
// (368, 350), and a lean swings the torso about the hips. Shoulders and hip joints follow the
// lean, while the limb angles of the pose are used as they are and not relative to the torso.
void Athlete::Draw(QPainter& painter, const Pose& pose) const {
    painter.save();
    if (pose.mirrored) {
        // Maps x to 736 - x, so 100 becomes 636. Passing true adds this to the painter's transform
        // instead of replacing it.
        painter.setTransform(QTransform(-1, 0, 0, 1, CardWidth, 0), true);
    }
    // The torso's own frame has the base of the neck at its origin and the spine running down.
    const QTransform torso =
        QTransform::fromTranslate(pose.hips.x(), pose.hips.y()).rotate(pose.lean).translate(0, -Spine);
    // The cape lies at the very back. The right arm comes before the shirt and the left arm after
    // it, which puts the torso between them.
    DrawCape(painter, torso);
    // Fills the pelvis between the two thighs before the legs and the shirt go over it.
    Cel(painter, torso.map(Circle({0, Spine + 16}, 52)), Darken(shorts, 0.15), 12);
    DrawLeg(painter, torso.map(QPointF(-30, Spine)), pose.leftLeg);
    DrawLeg(painter, torso.map(QPointF(30, Spine)), pose.rightLeg);
    DrawArm(painter, torso.map(QPointF(72, 44)), pose.rightArm);

    painter.save();
    // Shirt and head are drawn in the torso's own frame, unlike the limbs, whose joints are mapped
    // out of it beforehand.
    painter.setTransform(torso, true);
    DrawShirt(painter, pose.mirrored);
    painter.translate(0, -24);
    // The head turns back by 45 percent of the lean to stay more upright: a lean of 20 degrees
    // leaves it tilted by 11.
    painter.rotate(-pose.lean * 0.45);
    Place(painter, {0, -46}, 1.08, [&](QPainter&) { DrawHead(painter); });
    painter.restore();

    DrawArm(painter, torso.map(QPointF(-72, 44)), pose.leftArm);
    // The prop is optional. Its position is in the pose's coordinates, not the torso's, and it is
    // drawn last so that it covers the hands.
    if (pose.ball) {
        DrawProp(painter, *pose.ball);
    }
    painter.restore();
}

void Athlete::DrawCape(QPainter& painter, const QTransform& torso) const {
    if (sport != Sport::Fantasy) {
        return;
    }
    const QPainterPath cape =
        Blob(Symmetric({{0, -14}, {78, -4}, {118, 180}, {150, 430}, {70, 470}, {0, 452}}));
    // Shape and hem go through the same mapping, so the trimmed band from 380 downwards leans with
    // the cape.
    Cel(painter, torso.map(cape), Darken(team.color, 0.45), 22, torso.map(Box({-200, 380, 400, 120})), trim);
}

/// What the subject holds where a footballer would have the ball.
void Athlete::DrawProp(QPainter& painter, QPointF centre) const {
    switch (sport) {
    case Sport::Football:
        DrawBall(painter, centre);
        return;
    case Sport::Basketball: {
        QPainterPath seams;
        seams.moveTo(centre + QPointF(-BallRadius, 0));
        seams.lineTo(centre + QPointF(BallRadius, 0));
        seams.moveTo(centre + QPointF(0, -BallRadius));
        seams.lineTo(centre + QPointF(0, BallRadius));
        // The side seams are ellipses centred outside the ball. Their inner edges pass 29.7 from
        // its centre (67.5 - 37.8), and Inside hides the rest.
        seams.addEllipse(centre + QPointF(-BallRadius * 1.25, 0), BallRadius * 0.7, BallRadius);
        seams.addEllipse(centre + QPointF(BallRadius * 1.25, 0), BallRadius * 0.7, BallRadius);
        Cel(painter, Circle(centre, BallRadius), 0xF07A1E, 12);
        Inside(painter, Circle(centre, BallRadius), [&](QPainter& sheet) { Stroke(sheet, seams, Ink, 4); });
        return;
    }
    case Sport::IceHockey: {
        const QPainterPath puck = Box({centre.x() - 40, centre.y() + 20, 80, 26}, 13);
        Cel(painter, puck, 0x1A1D26, 6);
        QPainterPath stick;
        stick.moveTo(centre + QPointF(-160, -260));
        stick.lineTo(centre + QPointF(-60, 30));
        stick.lineTo(centre + QPointF(10, 40));
        // A wide dark stroke under a narrower one leaves an edge of 4 on each side of the stick.
        Stroke(painter, stick, Darken(trim, 0.3), 20);
        Stroke(painter, stick, trim, 12);
        return;
    }
    case Sport::Baseball: {
        QPainterPath stitches;
        stitches.addEllipse(centre + QPointF(-34, 0), 16, 30);
        stitches.addEllipse(centre + QPointF(34, 0), 16, 30);
        Cel(painter, Circle(centre, 34), 0xF8F6EE, 8);
        Inside(painter, Circle(centre, 34),
               [&](QPainter& sheet) { Stroke(sheet, stitches, QColor(0xD4262E), 4); });
        return;
    }
    case Sport::Rugby: {
        QPainterPath ball;
        ball.addEllipse(centre, BallRadius * 1.35, BallRadius * 0.85);
        // Qt applies the last call first: the ball moves to the origin, turns there and moves
        // back, so it tilts about its own centre.
        const QPainterPath tilted = QTransform()
                                        .translate(centre.x(), centre.y())
                                        .rotate(-30)
                                        .translate(-centre.x(), -centre.y())
                                        .map(ball);
        Cel(painter, tilted, 0x9A5A2C, 12);
        Stroke(painter, Polygon({centre + QPointF(-24, 12), centre + QPointF(24, -16)}), White, 5);
        return;
    }
    case Sport::Fantasy:
        Glow(painter, centre, 90, Lighten(team.secondColor, 0.3));
        Cel(painter, Circle(centre, 34), Lighten(team.secondColor, 0.5), 8);
        return;
    case Sport::Space:
    case Sport::Animation:
        Glow(painter, centre, 80, Lighten(trim, 0.4));
        Cel(painter, Star(centre, 5, 52, 24), Lighten(trim, 0.2), 8);
        return;
    case Sport::Music: {
        const QColor note = Lighten(trim, 0.2);
        // Head, stem and flag are united first, so the note gets one outline with no ink lines
        // where they meet.
        Cel(painter,
            Circle(centre + QPointF(-20, 40), 22) | Box({centre.x() - 2, centre.y() - 70, 12, 110}) |
                Polygon({centre + QPointF(-2, -70), centre + QPointF(46, -44), centre + QPointF(46, -24),
                         centre + QPointF(10, -42)}),
            note, 6);
        return;
    }
    // Nothing is held here, even when the pose has a ball.
    case Sport::MotorRacing:
        return;
    }
}

void Athlete::DrawLeg(QPainter& painter, QPointF hip, const LimbPose& leg) const {
    const QPointF knee = hip + Reach(leg.upper, Thigh);
    const QPointF ankle = knee + Reach(leg.lower, Shin);
    const QPainterPath calf = Limb(knee, ankle, {27, 32, 28, 19, 16});
    // Only the top of the calf is drawn as skin, because the sock covers the rest.
    Cel(painter, Limb(hip, knee, {40, 44, 39, 28}) | (calf & Band(knee, leg.lower, -40, 60)), skin, 16);
    // The sock begins at 34 while the skin runs on to 60, so no gap can open between them. Its far
    // end, twice the shin, lies well past the ankle, which leaves the calf's own outline to end
    // it.
    Cel(painter, calf & Band(knee, leg.lower, 34, 2 * Shin), shirt, 14, Band(knee, leg.lower, 48, 64), trim);
    Cel(painter, Limb(ankle, ankle + Reach(leg.tip, 74), {21, 22, 17, 11}), boots, 9,
        Band(ankle, leg.tip, 22, 34), Ink);

    // The shorts go on last, over the top of the thigh. They are cut at 118, so of the hem from
    // 104 to 130 a strip of 14 is seen.
    const QPainterPath shortsLeg = Limb(hip, knee, {42, 49, 50, 48}) & Band(hip, leg.upper, -60, 118);
    Cel(painter, shortsLeg, shorts, 18, Band(hip, leg.upper, 104, 130), team.secondColor);
}

void Athlete::DrawArm(QPainter& painter, QPointF shoulder, const LimbPose& arm) const {
    const QPointF elbow = shoulder + Reach(arm.upper, UpperArm);
    const QPointF wrist = elbow + Reach(arm.lower, Forearm);
    // Enlarges a keeper's hands into gloves: the hand's length of 30 becomes 42.
    const double size = isKeeper ? 1.4 : 1;
    const QPainterPath hand =
        Limb(wrist, wrist + Reach(arm.tip, 30 * size), {13 * size, 19 * size, 16 * size}) |
        Limb(wrist + Reach(arm.tip, 8), wrist + Reach(arm.tip + 48, 31 * size), {9, 8 * size});
    // Both halves have a half width of 20 at the elbow, so the arm does not step there.
    const QPainterPath limb = Limb(shoulder, elbow, {26, 28, 26, 20}) | Limb(elbow, wrist, {20, 23, 17, 13});
    if (isKeeper) {
        // A keeper's arm has the shirt's colour down to the wrist, and the glove is a shape of its
        // own with a cuff in the trim.
        Cel(painter, limb, shirt, 12);
        Cel(painter, hand, 0xF6F8FC, 9, Band(wrist, arm.tip, -20, 4), trim);
    } else {
        // Arm and hand are one shape, so no ink line crosses the wrist. The circle keeps the
        // wristband near the wrist, as the strip is wide enough to cross the upper arm when the
        // elbow is bent.
        Cel(painter, limb | hand, skin, 12, Band(wrist, arm.lower, -20, -6) & Circle(wrist, 30), White);
    }
    const QPainterPath sleeve = Limb(shoulder, elbow, {30, 33, 31, 30}) & Band(shoulder, arm.upper, -50, 72);
    Cel(painter, sleeve, shirt, 13, Band(shoulder, arm.upper, 60, 80), trim);
}

void Athlete::DrawShirt(QPainter& painter, bool mirrored) const {
    // Half an outline, completed by Symmetric. It ends at 264, below the hips at 250, so the shirt
    // hangs over the top of the shorts.
    const QPainterPath body = Blob(Symmetric({{0, -6},
                                              {30, -6},
                                              {62, 10},
                                              {86, 30},
                                              {80, 96},
                                              {65, 176},
                                              {70, 236},
                                              {68, 256},
                                              {36, 262},
                                              {0, 264}}));
    Cel(painter, body, shirt, 26, KitPattern(team.kit), trim);
    for (const double y : {168, 200, 226}) {
        const QPainterPath crease = Blob({{66, y - 22}, {20, y + 6}, {-30, y + 14}, {24, y + 13}});
        painter.fillPath(crease & body, Fade(Ink, 0.15));
    }
    const QPainterPath neck = Polygon(Symmetric({{21, -50}, {23, -12}, {29, -4}, {0, 28}}));
    // The collar is a dark stroke with a narrower one in the trim on top. The neck is drawn after
    // it and covers its inner edge.
    Stroke(painter, Polygon(Symmetric({{29, -5}, {0, 29}})), Darken(shirt, 0.8), 19);
    Stroke(painter, Polygon(Symmetric({{29, -5}, {0, 29}})), trim, 13);
    // The circle serves as the pattern of the neck and gives the shadow that the head casts on it.
    Cel(painter, neck, Darken(skin, 0.1), 12, Circle({4, -40}, 40), Darken(skin, 0.3));

    // Lettering reads the right way round whichever way the player faces.
    painter.save();
    // A second flip cancels the one in Draw. It also keeps the small crest at x = 38 on the same
    // side of the picture for both directions.
    painter.scale(mirrored ? -1 : 1, 1);
    // A character wears the faction's emblem where a player wears a number.
    if (sport == Sport::Fantasy || sport == Sport::Space || sport == Sport::Animation ||
        sport == Sport::Music) {
        Place(painter, {0, 130}, 0.36, [&](QPainter&) { DrawCrest(painter, team); });
        // This early exit has to undo the save above, as the normal path does at its end.
        painter.restore();
        return;
    }
    Place(painter, {38, 66}, 0.15, [&](QPainter&) { DrawCrest(painter, team); });
    const QPainterPath number =
        Text(QString::number(player.number), {0, 176}, {Face::Headline, 72, Qt::AlignHCenter});
    Stroke(painter, number, Darken(team.color, 0.7), 9);
    painter.fillPath(number, White);
    painter.restore();
}

void Athlete::DrawHead(QPainter& painter) const {
    // The ears come first so that the face covers their inner ends.
    for (const double x : {-37, 36}) {
        Cel(painter, Limb({x, -2}, {x * 0.95, 9}, {7, 5}), skin, 3);
    }
    const QPainterPath face =
        Blob(Symmetric({{0, -50}, {28, -41}, {36, -12}, {34, 16}, {27, 36}, {12, 50}, {0, 52}}));
    // The beard reaches far beyond the jaw; Cel cuts it to the face, so only its upper edge needs
    // to be exact.
    const QPainterPath beard = Polygon(Symmetric({{0, 21}, {16, 23}, {26, 19}, {35, 0}, {50, 0}, {50, 70}}));
    Cel(painter, face, skin, 10, bearded ? beard : QPainterPath(), Mix(skin, hair, 0.72));
    DrawFace(painter);
    if (sport == Sport::Animation) {
        for (const double x : {-40, 40}) {
            Cel(painter, Circle({x, -58}, 24), hair, 6, Circle({x, -58}, 12), Lighten(skin, 0.3));
        }
    }
    // Hair goes over the finished face and headwear over the hair, so a helmet or cap hides
    // whatever haircut was rolled.
    Cel(painter, HairShape(), hair, 7);
    DrawHeadwear(painter);
}

void Athlete::DrawHeadwear(QPainter& painter) const {
    const QColor shell = Lighten(team.color, 0.1);
    // The top of a circle, cut off level at y = -20, shared by the sports with a cap or an open
    // helmet.
    const QPainterPath crown = Circle({0, -14}, 52) & Box({-80, -120, 160, 100});
    switch (sport) {
    case Sport::MotorRacing: {
        const QPainterPath helmet =
            Blob(Symmetric({{0, -70}, {46, -58}, {60, -14}, {56, 34}, {40, 62}, {0, 66}}));
        // The helmet covers the whole face, and the visor is then painted on top of it.
        Cel(painter, helmet, shell, 12, Box({-80, -30, 160, 14}), trim);
        const QPainterPath visor = Blob({{-44, -18}, {56, -20}, {58, 12}, {-38, 12}});
        painter.fillPath(visor, Linear({0, -20}, {0, 12}, {0x2A3350, 0x0A0D18}));
        painter.fillPath(Blob({{-24, -14}, {24, -15}, {12, -8}}), Fade(White, 0.55));
        return;
    }
    case Sport::IceHockey:
    case Sport::Rugby: {
        Cel(painter, crown, sport == Sport::Rugby ? QColor(Darken(team.color, 0.4)) : shell, 8);
        if (sport == Sport::IceHockey) {
            // The bars are moved 3 to the right, the same turn that DrawFace gives the features.
            for (const double x : {-18, 0, 18}) {
                Stroke(painter, Polygon({{x + 3, -6}, {x + 3, 44}}), QColor(0xC8CED8), 3);
            }
            Stroke(painter, Polygon({{-28, 20}, {34, 20}}), QColor(0xC8CED8), 3);
        }
        return;
    }
    case Sport::Baseball:
        Cel(painter, crown, shell, 8);
        Cel(painter, Blob({{-6, -30}, {66, -36}, {80, -26}, {44, -18}, {-6, -22}}), Darken(shell, 0.3), 4);
        return;
    case Sport::Fantasy: {
        // Taking the inner outline away leaves an opening through which the face stays visible.
        const QPainterPath hood = Blob(Symmetric({{0, -104}, {40, -78}, {60, -30}, {60, 30}, {50, 58}})) -
                                  Blob(Symmetric({{0, -52}, {32, -42}, {40, -8}, {38, 40}, {30, 60}}));
        Cel(painter, hood, Darken(team.color, 0.3), 10);
        return;
    }
    case Sport::Space:
        // The fill is almost transparent, so the head shows through the bubble.
        painter.fillPath(Circle({0, -4}, 76), Fade(White, 0.1));
        Stroke(painter, Circle({0, -4}, 76), Fade(White, 0.75), 5);
        Stroke(painter, Polygon({{-40, -52}, {-20, -66}}), Fade(White, 0.9), 6);
        return;
    case Sport::Music: {
        QPainterPath band;
        band.moveTo(-46, 4);
        band.cubicTo(-52, -84, 52, -84, 46, 4);
        Stroke(painter, band, Ink, 14);
        Stroke(painter, band, trim, 8);
        // The ear cups come after the band and cover its two ends.
        for (const double x : {-46, 46}) {
            Cel(painter, Box({x - 14, -16, 28, 42}, 12), shell, 4);
        }
        return;
    }
    case Sport::Football:
    case Sport::Basketball:
    case Sport::Animation:
        return;
    }
}

/// The features sit a little to the right, so that the player looks where the ball is going.
void Athlete::DrawFace(QPainter& painter) const {
    const QColor line = Darken(skin, 0.8);
    const QPointF turn(3, 0);
    for (const double side : {-1, 1}) {
        const auto shape = [&](const QList<QPointF>& points) {
            // The points describe the right half of the face. Each becomes side * x + 3, so x = 8
            // lands at 11 on the right and at -5 on the left.
            return QTransform(side, 0, 0, 1, turn.x(), 0).map(Polygon(points));
        };
        painter.fillPath(shape({{5, -8}, {27, -12}, {26, 1}, {8, 3}}), Fade(line, 0.2));
        const QPainterPath eye = shape({{8, -1}, {12, -4}, {23, -5}, {20, 1}, {12, 1.5}});
        painter.fillPath(eye, Lighten(skin, 0.85));
        // The pupils get one more unit to the right on both sides, at 19 and -11, so the eyes look
        // the same way instead of mirroring each other.
        painter.fillPath(Circle(turn + QPointF(15 * side + 1, -2), 3.4), Ink);
        // The lid is painted after the pupil so that it cuts off the top of it.
        painter.fillPath(shape({{7, -1}, {11, -5.5}, {25, -6.5}, {23, -3.5}, {12, -3.4}}), Ink);
        painter.fillPath(shape({{5, -7}, {6, -12}, {22, -16}, {28, -11}, {21, -11.5}}), Darken(hair, 0.35));
    }
    painter.fillPath(Polygon({{2, -6}, {8, 15}, {0, 19}, {-7, 16}, {2, 14}}).translated(turn),
                     Fade(line, 0.42));
    painter.fillPath(Blob({{-12, 29}, {0, 29}, {12, 27.5}, {1, 32}}).translated(turn), line);
    painter.fillPath(Blob({{-6, 37}, {0, 36}, {6, 37}, {0, 39}}).translated(turn), Fade(line, 0.3));
}

QPainterPath Athlete::HairShape() const {
    // The area to keep clear of hair. It extends far beyond the head, so that hair beside and
    // below the brow is removed as well.
    const QPainterPath forehead =
        Polygon(Symmetric({{0, -31}, {25, -33}, {31, -20}, {33, -4}, {70, -10}, {70, 70}}));
    const QPainterPath cap = Blob(Symmetric({{0, -58}, {28, -50}, {39, -26}, {36, 4}})) - forehead;
    switch (haircut) {
    case Haircut::Crop:
        return cap;
    case Haircut::Quiff:
        return cap | Blob({{-33, -40}, {-22, -62}, {8, -72}, {38, -70}, {33, -58}, {35, -42}, {6, -32}});
    case Haircut::Curls: {
        QPainterPath curls = cap;
        // Nine overlapping circles, from 100 to 260 degrees in steps of 20. They spill back over
        // the brow, so the forehead is taken away a second time.
        for (int degrees = 100; degrees <= 260; degrees += 20) {
            curls |= Circle(QPointF(0, -26) + Reach(degrees, 33), 15);
        }
        return curls - forehead;
    }
    case Haircut::Fringe:
        // The fringe is added after the forehead was cut out of the cap, which lets its points
        // hang down over the brow.
        return cap | Polygon({{-41, -24},
                              {-42, -48},
                              {-30, -52},
                              {-26, -64},
                              {-8, -62},
                              {4, -70},
                              {16, -62},
                              {34, -62},
                              {33, -52},
                              {44, -42},
                              {36, -18},
                              {22, -30},
                              {16, -20},
                              {2, -31},
                              {-6, -22},
                              {-20, -33}});
    case Haircut::Bun:
        return cap | Circle({-4, -66}, 15);
    }
    return cap;
}

} // namespace Vexlin::Sandbox::Art
