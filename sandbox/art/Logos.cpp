/*
 * Draws crests, league logos, badges, gems and the brand mark as vector shapes centred on the
 * origin, so a caller places and scales them through the painter's transform. Crests and league
 * logos share the same enamel plate, onto which their emblem, stars and lettering are painted.
 * Emblems are closed outlines and not strokes, because DrawCrest fills the same path twice, once
 * as a shadow and once in colour.
 */
#include "sandbox/art/Logos.h"

namespace Vexlin::Sandbox::Art {
namespace {

QPainterPath Waves() {
    QPainterPath crests;
    for (const double y : {-28, 0, 28}) {
        crests.moveTo(-46, y + 6);
        // The control points on either side of (0, y) lie opposite each other at equal distance,
        // so the two halves join without a kink.
        crests.cubicTo(-30, y - 16, -16, y - 12, 0, y);
        crests.cubicTo(16, y + 12, 30, y + 16, 46, y - 6);
    }
    // Only the width and cap of this pen matter: the stroker returns the outline of the line,
    // which the caller fills with its own brush.
    return QPainterPathStroker(QPen(White, 14, Qt::SolidLine, Qt::RoundCap)).createStroke(crests);
}

QPainterPath Anchor() {
    // An 11-unit pen on a circle of radius 11 leaves a hole of radius 5.5 in the ring.
    QPainterPath lines = Circle({0, -38}, 11);
    lines.addPolygon(QList<QPointF>{{0, -26}, {0, 46}});
    lines.addPolygon(QList<QPointF>{{-22, -12}, {22, -12}});
    lines.moveTo(-40, 12);
    lines.cubicTo(-34, 56, 34, 56, 40, 12);
    return QPainterPathStroker(QPen(White, 11, Qt::SolidLine, Qt::RoundCap)).createStroke(lines);
}

QPainterPath Flame() {
    QPainterPath path({4, -56});
    path.cubicTo(8, -24, 42, -14, 40, 18);
    path.cubicTo(38, 38, 24, 48, 10, 50);
    // From here the path climbs back inside the flame to (0, 4) and down again, which leaves a
    // hollow that is open at the bottom.
    path.cubicTo(24, 30, 4, 22, 0, 4);
    path.cubicTo(-8, 20, -24, 32, -10, 50);
    path.cubicTo(-46, 42, -48, 6, -28, -22);
    path.quadTo(-26, -8, -18, -4);
    path.cubicTo(-22, -26, -12, -44, 4, -56);
    return path;
}

/// The emblem, some 100 units across, around the origin.
QPainterPath EmblemShape(Emblem emblem) {
    // The operators work on areas: | unites, - subtracts and & intersects. The sun, for instance,
    // loses a disc of radius 29 and gets back one of 22, which leaves a ring 7 units wide between
    // core and rays.
    switch (emblem) {
    case Emblem::Star:
        return Star({0, 3}, 5, 56, 23);
    case Emblem::Bolt:
        return Polygon({{20, -54}, {-36, 10}, {-6, 10}, {-20, 56}, {36, -12}, {6, -12}});
    case Emblem::Peaks:
        return Polygon({{-56, 36}, {-14, -46}, {10, -2}, {24, -22}, {56, 36}, {8, 36}, {-14, -4}, {-34, 36}});
    case Emblem::Crown:
        return Polygon(Symmetric({{0, -46}, {22, -4}, {52, -30}, {40, 24}})) | Box({-40, 31, 80, 11});
    case Emblem::Waves:
        return Waves();
    case Emblem::Flame:
        return Flame();
    case Emblem::Anchor:
        return Anchor();
    case Emblem::Sun:
        return (Star({}, 12, 56, 34) - Circle({}, 29)) | Circle({}, 22);
    case Emblem::Wings:
        return Polygon(Symmetric({{0, -20},
                                  {10, -8},
                                  {60, -42},
                                  {52, -16},
                                  {32, -4},
                                  {48, -4},
                                  {38, 12},
                                  {12, 18},
                                  {20, 50},
                                  {0, 36}}));
    case Emblem::Moon:
        return (Circle({}, 48) - Circle({22, -12}, 40)) | Star({24, -10}, 4, 22, 7);
    case Emblem::Pine:
        return Polygon(
            Symmetric({{0, -56}, {26, -20}, {13, -20}, {36, 8}, {20, 8}, {46, 38}, {7, 38}, {7, 54}}));
    case Emblem::Tower:
        return Polygon(Symmetric({{8, -48},
                                  {8, -34},
                                  {20, -34},
                                  {20, -48},
                                  {36, -48},
                                  {36, -18},
                                  {26, -10},
                                  {32, 48},
                                  {11, 48},
                                  {11, 22},
                                  {0, 10}}));
    }
    // A value that matches no case gives an empty path, and filling that paints nothing.
    return {};
}

QPainterPath Shield() {
    QPainterPath path({0, -120});
    path.quadTo(50, -98, 100, -100);
    path.cubicTo(108, 10, 88, 78, 0, 122);
    path.cubicTo(-88, 78, -108, 10, -100, -100);
    path.quadTo(-50, -98, 0, -120);
    return path;
}

// The outlines must stay near 120 units from the origin: the shield's tip at 122 plus half of the
// 8-unit ink stroke makes 126, just inside the 128 that LogoSize allows.
QPainterPath CrestOutline(Kit kit) {
    switch (kit) {
    case Kit::Hoops:
    case Kit::Plain:
        return Circle({}, 114);
    case Kit::Chevron:
        return Polygon(Symmetric({{0, -120}, {104, -66}, {104, 66}, {0, 120}}));
    default:
        return Shield();
    }
}

// Scales about the origin, so the result is an even inset only for a shape centred there. A circle
// of 114 shrinks by 0.89 to about 101.5, which leaves a rim of some 12.5 units.
QPainterPath Scaled(const QPainterPath& path, double scale) {
    return QTransform::fromScale(scale, scale).map(path);
}

/// A rimmed plate of enamel whose right half lies in shade.
void DrawEnamel(QPainter& painter, const QPainterPath& outline, const QColor& color, const QColor& rim) {
    // The layers go from the outside in: the rim covers the inner half of this stroke, and the
    // field then covers all but the edge of the rim.
    Stroke(painter, outline, Ink, 8);
    painter.fillPath(outline, Metal({-120, -120}, {120, 160}, rim));
    const QPainterPath field = Scaled(outline, 0.89);
    painter.fillPath(field, Linear({0, -110}, {0, 110}, {Lighten(color, 0.12), color, Darken(color, 0.45)}));
    painter.fillPath(field & Box({0, -130, 130, 260}), Fade(Ink, 0.18));
    Stroke(painter, field, Darken(color, 0.7), 4);
}

} // namespace

void DrawCrest(QPainter& painter, const Team& team) {
    const QColor second(team.secondColor);
    DrawEnamel(painter, CrestOutline(team.kit), team.color, second);

    // Raised by 30 to make room for the ribbon, which is painted later and lies over anything that
    // hangs below y 34.
    const QPainterPath emblem = EmblemShape(team.emblem).translated(0, -30);
    painter.fillPath(emblem.translated(3, 4), Fade(Ink, 0.45));
    painter.fillPath(emblem, Linear({0, -80}, {0, 30}, {Lighten(second, 0.55), second}));

    // None of these points is on the axis, so each is mirrored; the middle one, 10 units further
    // in, notches both ends of the ribbon.
    const QPainterPath ribbon = Polygon(Symmetric({{118, 34}, {108, 52}, {118, 70}}));
    painter.fillPath(ribbon, Darken(team.color, 0.8));
    Stroke(painter, ribbon, second, 3);
    painter.fillPath(Text(team.alias, {0, 61}, {Face::Label, 25, Qt::AlignHCenter, 186}), White);
    painter.fillPath(Star({0, 86}, 5, 9, 4), second);
}

void DrawLeagueLogo(QPainter& painter, const League& league) {
    DrawEnamel(painter, Shield(), league.color, 0xDDE3EE);
    for (const double x : {-44, 0, 44}) {
        // Sets the stars in an arch: the middle one is at y -58, the outer ones 44 / 5 = 8.8 lower
        // at -49.2.
        painter.fillPath(Star({x, -58 + std::abs(x) / 5}, 5, 18, 8), White);
    }
    painter.fillPath(Text(league.shortName, {0, 30}, {Face::Headline, 66, Qt::AlignHCenter, 140}), White);
    painter.fillPath(Polygon(Symmetric({{0, 62}, {40, 46}, {34, 62}, {0, 82}})), White);
}

void DrawDesignationBadge(QPainter& painter, const Designation& designation, const QColor& color) {
    Stroke(painter, Chamfered({-110, -110, 220, 220}, 50), color, 14);
    painter.fillPath(Text(designation.abbreviation, {0, 36}, {Face::Headline, 100, Qt::AlignHCenter, 160}),
                     color);
}

void DrawTraitGem(QPainter& painter, const Trait& trait) {
    constexpr int Facets = 6;
    for (int facet = 0; facet < Facets; ++facet) {
        const QPainterPath side = Polygon({{}, Reach(60 * facet, 120), Reach(60 * facet + 60, 120)});
        // A facet is lit by the direction of its second corner. Facet 2 ends at 180 degrees,
        // straight up, and is lightened by 0.5; facet 5 ends straight down and is darkened by 0.5.
        const double light = -Reach(60 * facet + 60, 0.5).y();
        painter.fillPath(side, light > 0 ? Lighten(trait.color, light) : Darken(trait.color, -light));
    }
    // With equal radii a three-pointed star is a regular hexagon, and its corners line up with the
    // edges between the facets.
    painter.fillPath(Star({}, 3, 72, 72),
                     Linear({-50, -60}, {50, 60}, {Lighten(trait.color, 0.7), trait.color}));
    Stroke(painter, Star({}, 3, 120, 120), Darken(trait.color, 0.75), 7);
    Sparkle(painter, {-42, -46}, 50);
}

void DrawBrandMark(QPainter& painter, const QBrush& brush) {
    // Both pieces take the brush in the same coordinates, so a gradient runs on unbroken across
    // the gap between them.
    painter.fillPath(Polygon({{-120, -100}, {-52, -100}, {32, 50}, {0, 110}}), brush);
    painter.fillPath(Polygon({{52, -100}, {120, -100}, {46, 26}, {12, -32}}), brush);
}

} // namespace Vexlin::Sandbox::Art
