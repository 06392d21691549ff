/*
 * Turns a parallel's finish into what a card shows of it: a brush for frame and trim, a ground
 * colour, and a texture laid over existing paint. Emboss picks a helper by finish and seeds the
 * irregular textures, so that one seed stands for one pattern. The helpers take the area to start
 * at the origin and don't clip, so their strokes and facets run past its edges unless the painter
 * is clipped already.
 */
#include "sandbox/art/Foil.h"

#include "sandbox/catalogue/Dice.h"

namespace Vexlin::Sandbox::Art {
namespace {

void EmbossChrome(QPainter& painter, const QRectF& area) {
    // Starting a full height to the left lets the 45-degree lines reach the lower left corner: on
    // an area 1024 high, the first runs from (-1024, 0) to (0, 1024).
    for (double x = -area.height(); x < area.width(); x += 11) {
        Stroke(painter, Polygon({{x, 0}, {x + area.height(), area.height()}}), Fade(White, 0.1), 1.6);
    }
    const QColor clear = Fade(White, 0);
    painter.fillRect(
        area, Linear(area.topLeft(), area.bottomRight(),
                     {clear, Fade(White, 0.4), clear, Fade(Ink, 0.2), clear, Fade(White, 0.34), clear}));
}

void EmbossCrackedIce(QPainter& painter, const QRectF& area, const QString& seed) {
    constexpr int Cell = 82;
    // A corner is worked out from a seed of its own, so the cells that share it agree on the point
    // without storing it. Shifts of at most 0.4 cells keep corners of adjacent columns at least
    // 0.2 cells, or 16.4 units, apart.
    const auto corner = [&](int column, int row) {
        Dice dice(QString("%1/%2/%3").arg(seed).arg(column).arg(row));
        return QPointF{column + dice.Between(-0.4, 0.4), row + dice.Between(-0.4, 0.4)} * Cell;
    };
    Dice dice(seed);
    // Row and column -1 are needed because corner (0, 0) may be shifted 32.8 units into the area,
    // which would leave a bare strip.
    for (int row = -1; row * Cell < area.height() + Cell; ++row) {
        for (int column = -1; column * Cell < area.width() + Cell; ++column) {
            const QPointF from = corner(column, row);
            const QPointF to = corner(column + 1, row + 1);
            for (const QPointF apex : {corner(column + 1, row), corner(column, row + 1)}) {
                const QColor tint = dice.Roll(0, 2) == 0 ? QColor(0x061A5C) : QColor(0xC9F1FF);
                const QPainterPath facet = Polygon({from, apex, to});
                painter.fillPath(facet,
                                 Linear(apex, to, {Fade(tint, dice.Between(0.05, 0.55)), Fade(tint, 0)}));
                Stroke(painter, facet, Fade(White, 0.2), 1.2);
            }
        }
    }
}

void EmbossLava(QPainter& painter, const QRectF& area, Dice dice) {
    const double phase = dice.Between(0, 6);
    // The two sines swing a line by up to 34 + 14 = 48 units, so lines begin above the area and go
    // on below it to leave no gap at either edge.
    for (int line = -4; line * 26 < area.height() + 80; ++line) {
        QPainterPath flow;
        flow.moveTo(-20, line * 26);
        for (double x = -10; x < area.width() + 10; x += 8) {
            flow.lineTo(x, line * 26 + 34 * std::sin(x / 84 + line * 0.32 + phase) +
                               14 * std::sin(x / 37 - line * 0.4));
        }
        // In C++ -3 % 2 is -1, so comparing with 0 keeps hot and dark lines alternating above the
        // origin too.
        const bool isHot = line % 2 == 0;
        Stroke(painter, flow, isHot ? Fade(0xFF9A4D, dice.Between(0.2, 0.55)) : Fade(0x30000C, 0.34),
               isHot ? 4 : 12);
    }
}

void EmbossGold(QPainter& painter, const QRectF& area, Dice dice) {
    constexpr int Cell = 92;
    const QColor leaf(0xFFD45E);
    painter.fillRect(area, Radial({area.center().x(), area.height() * 0.38}, area.height() * 0.55,
                                  {Fade(leaf, 0.7), Fade(0xE09A12, 0.3), Fade(0x140A00, 0.8)}));
    for (int y = 0; y < area.height() + Cell; y += Cell) {
        for (int x = 0; x < area.width() + Cell; x += Cell) {
            // The radii are 10, 19, 28, 37 and 46; the last is half a cell, so the outer rings of
            // neighbours just touch.
            for (int radius = 10; radius < Cell / 2 + 2; radius += 9) {
                Stroke(painter, Circle(QPointF(x, y), radius),
                       Linear(QPointF(x - 40, y - 40), QPointF(x + 40, y + 40),
                              {Fade(leaf, 0.42), Fade(Ink, 0.22)}),
                       2.4);
            }
        }
    }
    for (int fleck = 0; fleck < 260; ++fleck) {
        // Braces fix the order of the two rolls, x before y; as arguments in parentheses they
        // could swap between compilers and change the pattern for a seed.
        const QPointF spot{dice.Between(0, area.width()), dice.Between(0, area.height())};
        painter.fillPath(Circle(spot, dice.Between(0.8, 3)), Fade(leaf, 0.8));
    }
}

void EmbossPrism(QPainter& painter, const QRectF& area, Dice dice) {
    constexpr int Cell = 46;
    painter.save();
    painter.setOpacity(0.8);
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.fillRect(area, Rainbow(area.topRight(), area.bottomLeft(), 0.85));
    painter.restore();
    for (int row = 0; row * Cell < area.height() + Cell; ++row) {
        // Odd rows start one cell to the right, so the diamonds of four facets around each peak
        // interlock without gaps. Side 0, the lower right facet, is the dark one.
        for (int x = row % 2 * Cell; x < area.width() + Cell; x += 2 * Cell) {
            const QPointF peak(x, row * Cell);
            for (int side = 0; side < 360; side += 90) {
                const QColor glint = QColor::fromHsv((x / 3 + row * 16 + side / 2) % 360, 130, 255);
                painter.fillPath(Polygon({peak, peak + Reach(side, Cell), peak + Reach(side + 90, Cell)}),
                                 side == 0 ? Fade(Ink, 0.2) : Fade(glint, dice.Between(0.04, 0.4)));
            }
        }
    }
}

} // namespace

QBrush Foil(const Parallel& parallel, QPointF from, QPointF to) {
    switch (parallel.finish) {
    case Finish::Paper:
        return Linear(from, to, {White, parallel.color});
    case Finish::Prism:
        return Rainbow(from, to, 0.45);
    default:
        return Metal(from, to, parallel.color);
    }
}

QColor GroundColor(const Parallel& parallel, const QColor& teamColor) {
    switch (parallel.finish) {
    case Finish::Paper:
        return teamColor;
    case Finish::Chrome:
        return Mix(teamColor, 0x7C8CA8, 0.86);
    case Finish::Gold:
        return 0xA86A00;
    case Finish::Prism:
        return Mix(teamColor, 0x7A72A8, 0.8);
    default:
        // CrackedIce and Lava come here: nine tenths of the parallel's colour, then 22% towards
        // Ink, so little of the team's colour is left.
        return Darken(Mix(teamColor, parallel.color, 0.9), 0.22);
    }
}

void Emboss(QPainter& painter, QSizeF size, const Parallel& parallel, const QString& seed) {
    const QRectF area({}, size);
    switch (parallel.finish) {
    case Finish::Paper:
        return;
    case Finish::Chrome:
        return EmbossChrome(painter, area);
    case Finish::CrackedIce:
        return EmbossCrackedIce(painter, area, seed);
    case Finish::Lava:
        return EmbossLava(painter, area, Dice(seed));
    case Finish::Gold:
        return EmbossGold(painter, area, Dice(seed));
    case Finish::Prism:
        return EmbossPrism(painter, area, Dice(seed));
    }
}

} // namespace Vexlin::Sandbox::Art
