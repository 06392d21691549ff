#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/art/Pose.h"
#include "sandbox/catalogue/Brands.h"

namespace Vexlin::Sandbox::Art {

/// A player in the team's kit, inked and cel-shaded, in the units of a card, with what the brand's subjects
/// wear on their heads and hold. Looks follow from the player's id, so a player is the same person on every
/// card.
class Athlete {
public:
    Athlete(const Player& player, const Team& team, Sport sport = Sport::Football);

    void Draw(QPainter& painter, const Pose& pose) const;

private:
    enum class Haircut { Crop, Quiff, Curls, Fringe, Bun };

    void DrawLeg(QPainter& painter, QPointF hip, const LimbPose& leg) const;
    void DrawArm(QPainter& painter, QPointF shoulder, const LimbPose& arm) const;
    void DrawShirt(QPainter& painter, bool mirrored) const;
    void DrawHead(QPainter& painter) const;
    void DrawFace(QPainter& painter) const;
    void DrawHeadwear(QPainter& painter) const;
    void DrawProp(QPainter& painter, QPointF centre) const;
    void DrawCape(QPainter& painter, const QTransform& torso) const;
    QPainterPath HairShape() const;

    const Player& player;
    const Team& team;
    Sport sport;
    bool isKeeper;
    QColor shirt;
    QColor trim;
    QColor shorts;
    QColor skin;
    QColor hair;
    QColor boots;
    Haircut haircut;
    bool bearded;
};

} // namespace Vexlin::Sandbox::Art
