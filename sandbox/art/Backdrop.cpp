/*
 * Fills a rectangle at the origin with a radial gradient and then paints one pattern on top,
 * chosen by the backdrop's motif. The patterns share a focus a little above the middle and a span,
 * the longer side, so that they scale with the picture. Chance comes from dice built from the
 * backdrop's seed. The ground has to come first, because it covers the whole area.
 */
#include "sandbox/art/Backdrop.h"

#include "sandbox/catalogue/Dice.h"

namespace Vexlin::Sandbox::Art {
namespace {

/// Paints each of the motifs around the point where the subject will stand.
class MotifPainter {
public:
    // Span and focus are worked out from width and height, so those must stay declared before
    // them: members are initialised in declaration order. For 1280 by 720 the span is 1280 and the
    // focus (640, 288).
    MotifPainter(QPainter& painter, QSizeF size, const Backdrop& backdrop)
        : painter(painter), width(size.width()), height(size.height()), span(std::max(width, height)),
          focus(width / 2, height * 0.4), color(backdrop.color), accent(backdrop.accent),
          dice(backdrop.seed) {}

    void Ground() {
        painter.fillRect(QRectF(0, 0, width, height),
                         Radial(focus, span * 0.72,
                                {Lighten(color, 0.4), color, Darken(color, 0.5), Darken(color, 0.85)}));
    }

    void Shards() {
        // Every fourth shard takes the accent and stays narrow; the others are pale or dark and
        // may open up to 11 degrees to either side.
        for (int shard = 0; shard < 64; ++shard) {
            const double angle = dice.Between(0, 360);
            const double start = span * dice.Between(0.08, 0.4);
            const double end = start + span * dice.Between(0.15, 0.5);
            const bool isAccent = shard % 4 == 0;
            const double spread = dice.Between(1.5, isAccent ? 4 : 11);
            const QPointF tip = focus + Reach(angle, start);
            const QPointF base = focus + Reach(angle + spread, end);
            const QColor tint = isAccent ? accent : Fade(shard % 4 == 1 ? White : Ink, 0.3);
            // The third corner reaches only 85% of the way out, which gives each shard a skewed
            // far edge instead of a symmetrical one.
            painter.fillPath(Polygon({tip, base, focus + Reach(angle - spread, end * 0.85)}),
                             Linear(tip, base, {tint, Fade(tint, 0.08)}));
        }
    }

    void Skyline() {
        const double radius = std::min(width, height) * 0.37;
        painter.fillPath(Circle(focus, radius), Linear(focus - QPointF(0, radius), focus + QPointF(0, radius),
                                                       {Fade(accent, 0.95), Fade(accent, 0.1)}));
        // Rows go from back to front: each starts 13% of the height lower and is darker than the
        // last, so the nearest towers must be painted last.
        for (int row = 0; row < 3; ++row) {
            // Starting at -20 lets a tower cross the left edge. A tower is at least 44 wide and
            // the next one overlaps it by at most 4, so x always moves on and the loop ends.
            for (double x = -20; x < width;) {
                const double roof = height * (0.32 + 0.13 * row + dice.Between(0, 0.2));
                const QRectF tower(x, roof, dice.Between(44, 96), height - roof);
                Tower(tower, Darken(color, 0.3 + 0.24 * row));
                x = tower.right() + dice.Between(-4, 10);
            }
        }
    }

    void Streaks() {
        for (int streak = 0; streak < 110; ++streak) {
            // Heads may lie up to 30% of the width beyond the right edge, so some streaks enter
            // the picture with only their tails.
            const QPointF head(dice.Between(0, width * 1.3), dice.Between(-0.1 * height, height));
            const QPointF tail = head - Reach(118, span * dice.Between(0.2, 0.7));
            const QColor tint = streak % 3 == 0 ? accent : Fade(streak % 3 == 1 ? White : Ink, 0.45);
            Stroke(painter, Polygon({head, tail}), Linear(head, tail, {tint, Fade(tint, 0)}),
                   dice.Between(2, streak % 3 == 2 ? 44 : 11));
        }
    }

    void Floodlights() {
        painter.fillRect(QRectF(0, 0, width, height), Fade(Ink, 0.4));
        for (int fan = 0; fan < 500; ++fan) {
            const QPointF seat(dice.Between(0, width), height * dice.Between(0.42, 0.72));
            painter.fillPath(Circle(seat, dice.Between(1.5, 5)),
                             Fade(fan % 2 ? accent : White, dice.Between(0.1, 0.5)));
        }
        // The rectangle runs past the bottom edge, but its gradient ends there. It is painted
        // after the crowd and so trims the dots that hang below the stand.
        const QRectF pitch(0, height * 0.72, width, height);
        painter.fillRect(pitch, Linear(pitch.topLeft(), {0, height}, {QColor(0x2FA35A), QColor(0x07301C)}));
        for (const double across : {0.1, 0.36, 0.64, 0.9}) {
            // Outer lamps hang higher and are turned further: at 0.1 the height factor is 0.27 -
            // 0.08 = 0.19 and the aim 28 degrees, while at 0.9 the aim is -28.
            const QPointF lamp(width * across, height * (0.27 - std::abs(across - 0.5) * 0.2));
            const double aim = (0.5 - across) * 70;
            painter.fillPath(Polygon({lamp, lamp + Reach(aim - 14, span), lamp + Reach(aim + 14, span)}),
                             Radial(lamp, span * 0.7, {Fade(White, 0.4), Fade(accent, 0)}));
            Sparkle(painter, lamp, 95);
        }
    }

    void Rays() {
        for (int angle = 0; angle < 360; angle += 12) {
            // Wedges of 6 degrees every 12 leave half of the circle bare. No corner is further
            // than about 0.78 spans from the focus, so a length of one span reaches past them all.
            painter.fillPath(Polygon({focus, focus + Reach(angle, span), focus + Reach(angle + 6, span)}),
                             Radial(focus, span * 0.7, {Fade(accent, 0.65), Fade(accent, 0.03)}));
        }
    }

    void Halftone() {
        constexpr int Pitch = 24;
        for (int row = 0; row * Pitch < height + Pitch; ++row) {
            // Odd rows are shifted by half a pitch, 12 units, to stagger the dots.
            for (double x = row % 2 * Pitch / 2.0; x < width + Pitch; x += Pitch) {
                const QPointF dot(x, row * Pitch);
                // Dots grow from nothing at the focus, which keeps the subject's place clear; at
                // about 0.7 spans the radius is 12 and neighbours in a row touch.
                painter.fillPath(Circle(dot, 17 * QLineF(dot, focus).length() / span), Fade(Ink, 0.4));
            }
        }
        for (int stripe = 0; stripe < 3; ++stripe) {
            const QPointF from(-60, height * 0.62 + stripe * 58);
            Stroke(painter, Polygon({from, from + Reach(116, 2 * span)}), Fade(accent, 0.85 - 0.27 * stripe),
                   38);
        }
    }

    void Chevrons() {
        // Beginning one step above the top fills the area over the first peak. The remainder of -1
        // is -1, not 0, so that step counts as odd and the colours keep alternating.
        for (int step = -1; step * 92 < height; ++step) {
            const double y = step * 92;
            // The outline is built around x = 0 and moved to the middle afterwards. Its arms reach
            // a full width to each side, well past the edges.
            const QPainterPath chevron = Polygon(
                Symmetric({{0, y}, {width, y + width * 0.8}, {width, y + width * 0.8 + 44}, {0, y + 44}}));
            painter.fillPath(
                chevron.translated(width / 2, 0),
                Radial(focus, span * 0.7, {Fade(step % 2 ? accent : White, 0.55), Fade(color, 0)}));
        }
    }

    void Rings() {
        for (double radius = 120; radius < span * 0.7; radius += 38) {
            const QRectF bounds = Circle(focus, radius).boundingRect();
            const double start = dice.Between(0, 360);
            QPainterPath arc;
            // Without this move arcTo would join the path's origin to the start of the arc with a
            // straight line.
            arc.arcMoveTo(bounds, start);
            arc.arcTo(bounds, start, dice.Between(90, 260));
            Stroke(painter, Circle(focus, radius), Fade(White, 0.14), 2);
            Stroke(painter, arc, Fade(accent, dice.Between(0.15, 0.7)), dice.Between(4, 18));
        }
    }

private:
    void Tower(const QRectF& tower, const QColor& wall) {
        painter.fillRect(tower, wall);
        for (double y = tower.top() + 14; y < tower.bottom(); y += 20) {
            // Stopping 12 short of the right wall leaves a window 6 wide at least 6 units of
            // margin; a tower 44 wide gets two columns, at 9 and 23.
            for (double x = tower.left() + 9; x < tower.right() - 12; x += 14) {
                if (dice.Roll(0, 3) == 0) {
                    painter.fillRect(QRectF(x, y, 6, 9), Fade(accent, 0.6));
                }
            }
        }
    }

    QPainter& painter;
    double width;
    double height;
    double span;
    QPointF focus;
    QColor color;
    QColor accent;
    Dice dice;
};

} // namespace

// A new painter for each call restarts the dice from the seed. A motif needs its own case here, or
// the picture stays at the plain ground.
void DrawBackdrop(QPainter& painter, QSizeF size, const Backdrop& backdrop) {
    MotifPainter motifs(painter, size, backdrop);
    motifs.Ground();
    switch (backdrop.motif) {
    case Motif::Shards:
        return motifs.Shards();
    case Motif::Skyline:
        return motifs.Skyline();
    case Motif::Streaks:
        return motifs.Streaks();
    case Motif::Floodlights:
        return motifs.Floodlights();
    case Motif::Rays:
        return motifs.Rays();
    case Motif::Halftone:
        return motifs.Halftone();
    case Motif::Chevrons:
        return motifs.Chevrons();
    case Motif::Rings:
        return motifs.Rings();
    }
}

} // namespace Vexlin::Sandbox::Art
