/*
 * Paints avatars, trophies, heaps of coins and piles of gems on an area of PrizeSize. Trophies and
 * the figure on an avatar are laid out around the middle, where Place puts the origin, while coins
 * and gems are measured from the top left corner. Later calls cover earlier ones, so the order of
 * the parts decides what hides what. Metal parts share helpers that lay a dark stroke first and
 * then fill over its inner half, which leaves an outline.
 */
#include "sandbox/art/Prizes.h"

#include "sandbox/art/Athlete.h"
#include "sandbox/art/Backdrop.h"
#include "sandbox/art/Logos.h"

#include <array>

namespace Vexlin::Sandbox::Art {
namespace {

constexpr QPointF Centre(PrizeSize.width() / 2, PrizeSize.height() / 2);
constexpr Rgb CoinGold = 0xF0B93A;
constexpr Rgb GemCyan = 0x3FD8E8;

/// Fills a shape as turned, polished metal.
void Cast(QPainter& painter, const QPainterPath& shape, const QColor& metal) {
    // The gradient spans the shape's own bounds from left to right, so a narrow part gets the same
    // range of light as a wide one.
    const QRectF bounds = shape.boundingRect();
    Stroke(painter, shape, Darken(metal, 0.6), 4);
    painter.fillPath(shape, Metal(bounds.topLeft(), bounds.topRight(), metal));
}

void DrawFacetedStar(QPainter& painter, QPointF centre, double radius, const QColor& metal) {
    Stroke(painter, Star(centre, 5, radius, radius * 0.46), Darken(metal, 0.6), 5);
    // As 0 degrees is straight down, 180 is the top tip, followed by 252, 324, 396 and 468. Each
    // tip is split into a light and a dark triangle that end at the inner corners, 36 degrees to
    // either side. Their factor of 0.46 must equal the one in the outline above.
    for (int angle = 180; angle < 540; angle += 72) {
        const QPointF tip = centre + Reach(angle, radius);
        painter.fillPath(Polygon({centre, tip, centre + Reach(angle + 36, radius * 0.46)}),
                         Linear(centre, tip, {metal, Lighten(metal, 0.8)}));
        painter.fillPath(Polygon({centre, tip, centre + Reach(angle - 36, radius * 0.46)}),
                         Linear(centre, tip, {Darken(metal, 0.45), metal}));
    }
}

/// A struck disc with a raised rim, as of a coin or a medal.
void DrawDisc(QPainter& painter, QPointF centre, double radius, const QColor& metal) {
    const QPointF corner(radius, radius);
    Stroke(painter, Circle(centre, radius), Darken(metal, 0.6), 5);
    painter.fillPath(Circle(centre, radius), Metal(centre - corner, centre + corner, metal));
    // Dark at the top left and light at the bottom right makes the face look sunk within the rim.
    // A radius of 146 gives a face of 116.8 and a rim 29.2 wide.
    painter.fillPath(Circle(centre, radius * 0.8), Linear(centre - corner, centre + corner,
                                                          {Darken(metal, 0.4), metal, Lighten(metal, 0.4)}));
    Stroke(painter, Circle(centre, radius * 0.8), Darken(metal, 0.45), 3);
}

void DrawPlinth(QPainter& painter, const Trophy& trophy) {
    Cast(painter, Polygon(Symmetric({{22, 50}, {14, 90}, {26, 122}, {66, 142}, {66, 154}})), trophy.metal);
    Cast(painter, Polygon(Symmetric({{104, 154}, {116, 226}})), 0x262C42);
    Cast(painter, Box({-128, 222, 256, 18}, 5), trophy.metal);
    painter.fillPath(Box({-88, 172, 176, 34}, 4), Darken(trophy.ribbon, 0.2));
    // The limit of 160 keeps a long name inside the plate, which is 176 wide.
    painter.fillPath(Text(trophy.name, {0, 195}, {Face::Label, 17, Qt::AlignHCenter, 160}), White);
}

void DrawCup(QPainter& painter, const Trophy& trophy) {
    // The handles start and end within the bowl's outline, so they must be drawn before the bowl,
    // which then hides their ends.
    for (const double side : {-1, 1}) {
        QPainterPath handle({110 * side, -170});
        handle.cubicTo(230 * side, -220, 210 * side, -50, 70 * side, -10);
        Stroke(painter, handle, Darken(trophy.metal, 0.6), 23);
        Stroke(painter, handle, Metal({0, -200}, {0, 0}, trophy.metal), 18);
    }
    DrawPlinth(painter, trophy);
    QPainterPath bowl({-122, -210});
    bowl.cubicTo(-126, -60, -90, 30, 0, 56);
    bowl.cubicTo(90, 30, 126, -60, 122, -210);
    Cast(painter, bowl, trophy.metal);
    Cast(painter, Box({-136, -228, 272, 24}, 10), trophy.metal);
    Cast(painter, Box({-38, 44, 76, 20}, 10), trophy.metal);
    painter.fillPath(Circle({0, -104}, 58), Darken(trophy.ribbon, 0.2));
    DrawFacetedStar(painter, {0, -104}, 48, trophy.metal);
}

void DrawMedal(QPainter& painter, const Trophy& trophy) {
    for (const double side : {-1, 1}) {
        // The band slants 110 units towards the middle: 56 to 164 at the top becomes -54 to 54 at
        // the bottom. Both sides therefore meet in one place, where the clasp and the disc cover
        // the join.
        const auto strip = [&](double from, double to) {
            return Polygon({{from * side, -240},
                            {to * side, -240},
                            {(to - 110) * side, -30},
                            {(from - 110) * side, -30}});
        };
        painter.fillPath(strip(56, 164), Darken(trophy.ribbon, side < 0 ? 0.3 : 0));
        painter.fillPath(strip(98, 122), Fade(White, 0.9));
    }
    Cast(painter, Box({-62, -72, 124, 30}, 8), trophy.metal);
    DrawDisc(painter, {0, 94}, 146, trophy.metal);
    DrawFacetedStar(painter, {0, 96}, 98, trophy.metal);
}

} // namespace

void DrawAvatar(QPainter& painter, const Catalogue& catalogue, const Avatar& avatar) {
    // The team must be in the catalogue, as its colours serve both kinds of avatar. The player may
    // be missing; the team's crest is shown then.
    const Team& team = catalogue.teams.At(avatar.teamId);
    const Player* player = catalogue.players.Find(avatar.playerId);
    DrawBackdrop(painter, PrizeSize,
                 {player ? Motif::Rings : Motif::Rays, team.color, team.secondColor, avatar.id});
    WithHalo(painter, Ink, 20, [&](QPainter& sheet) {
        if (!player) {
            Place(sheet, Centre, 1.45, [&](QPainter&) { DrawCrest(sheet, team); });
            return;
        }
        const Pose pose = StandingPose();
        Place(sheet, Centre, 2.2, [&](QPainter&) {
            // The standing hips are at (368, 545), so the shift is (-368, -241), and the point 304
            // above the hips lands in the middle of the picture. The scale of 2.2 puts the hips
            // about 669 below it.
            sheet.translate(-pose.hips + QPointF(0, 304));
            Athlete(*player, team, catalogue.brand.sport).Draw(sheet, pose);
        });
    });
}

void DrawTrophy(QPainter& painter, const Trophy& trophy) {
    Place(painter, Centre, 1, [&](QPainter&) {
        switch (trophy.shape) {
        case TrophyShape::Cup:
            DrawCup(painter, trophy);
            return Sparkle(painter, {-96, -206}, 42);
        case TrophyShape::Medal:
            DrawMedal(painter, trophy);
            return Sparkle(painter, {-92, 0}, 42);
        case TrophyShape::Star:
            DrawPlinth(painter, trophy);
            // Drawn after the plinth because its lower tips reach down to about y = 122, over the
            // plinth's top at 50.
            DrawFacetedStar(painter, {0, -40}, 200, trophy.metal);
            return Sparkle(painter, {-60, -112}, 42);
        }
    });
}

void DrawCoins(QPainter& painter, int stacks) {
    struct Stack {
        QPointF foot;
        int coins;
    };
    // From the front to the back, which is the order in which a heap grows.
    constexpr std::array Heap{Stack{{190, 400}, 5},  Stack{{330, 370}, 8}, Stack{{100, 360}, 6},
                              Stack{{220, 330}, 11}, Stack{{416, 330}, 7}, Stack{{326, 290}, 11}};
    // Counts down so that the front stacks are painted last: 3 stacks are drawn as 2, 1, 0. The
    // clamp keeps the index within Heap for zero, negative or large counts.
    for (int index = std::clamp<int>(stacks, 1, Heap.size()) - 1; index >= 0; --index) {
        for (int coin = 0; coin < Heap[index].coins; ++coin) {
            // The sideways shift runs through -4, 0, 4, -2, 2 and repeats, so a stack looks uneven
            // yet is the same on each drawing. Coins rise by 19 and are 17 thick, which leaves a
            // line of 2 between them.
            const QPointF top = Heap[index].foot + QPointF(coin * 7 % 5 * 2 - 4, -19 * coin);
            QPainterPath face;
            face.addEllipse(top, 72, 26);
            Cast(painter, face.translated(0, 17) | Box({top.x() - 72, top.y(), 144, 17}), CoinGold);
            painter.fillPath(face, Linear(top - QPointF(70, 20), top + QPointF(70, 20),
                                          {Lighten(CoinGold, 0.7), CoinGold}));
        }
    }
    const QPointF upright(310, 380);
    DrawDisc(painter, upright, 88, CoinGold);
    Place(painter, upright + QPointF(0, 6), 0.38,
          [&](QPainter&) { DrawBrandMark(painter, Darken(CoinGold, 0.55)); });
    Sparkle(painter, upright - QPointF(54, 58), 36);
}

void DrawGems(QPainter& painter, int gems) {
    // From the back to the front; a larger bundle shows more stones.
    constexpr std::array Places{QPointF(150, 250), QPointF(370, 250), QPointF(260, 200),
                                QPointF(200, 350), QPointF(330, 350), QPointF(265, 300)};
    // The count is of stones, not of gems bought. Small counts fill the back places first, and
    // there is at least one stone, so the sparkle by Places[0] has something to sit on.
    const int shown = std::clamp<int>(gems, 1, Places.size());
    for (int index = 0; index < shown; ++index) {
        const QPointF top = Places[index];
        constexpr double Width = 110;
        QPainterPath stone;
        stone.moveTo(top + QPointF(-Width, 0));
        stone.lineTo(top + QPointF(-Width / 2, -60));
        stone.lineTo(top + QPointF(Width / 2, -60));
        stone.lineTo(top + QPointF(Width, 0));
        stone.lineTo(top + QPointF(0, 130));
        stone.closeSubpath();
        painter.fillPath(stone, Linear(top - QPointF(Width, 60), top + QPointF(Width, 130),
                                       {Lighten(GemCyan, 0.6), GemCyan, Darken(GemCyan, 0.45)}));
        QPainterPath table;
        table.moveTo(top + QPointF(-Width / 2, -60));
        table.lineTo(top + QPointF(Width / 2, -60));
        table.lineTo(top + QPointF(Width / 4, 0));
        table.lineTo(top + QPointF(-Width / 4, 0));
        table.closeSubpath();
        // The alpha of 90 out of 255 lets the stone's gradient show through its flat top.
        painter.fillPath(table, QColor(255, 255, 255, 90));
    }
    Sparkle(painter, Places[0] - QPointF(40, 70), 30);
}

} // namespace Vexlin::Sandbox::Art
