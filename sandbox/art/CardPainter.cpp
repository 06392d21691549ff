/*
 * Paints the front and back of a card in layers, from the backdrop up to the border and lettering,
 * in card units. The constructor looks up the card's set, team, parallel and player once, and the
 * drawing steps share these with the accent and foil derived from them. The brand's frame decides
 * the window, the shape of the plates and the marks on the border, which have to agree with each
 * other. A card without a player shows the team's crest, the league and the squad's totals
 * instead. Each step paints over the one before, so the order of calls is part of the design.
 */
#include "sandbox/art/CardPainter.h"

#include "sandbox/art/Athlete.h"
#include "sandbox/art/Backdrop.h"
#include "sandbox/art/Foil.h"
#include "sandbox/art/Logos.h"
#include "sandbox/catalogue/Dice.h"

namespace Vexlin::Sandbox::Art {
namespace {

constexpr QRectF Whole({}, CardSize);
constexpr double Middle = CardSize.width() / 2;
constexpr double SubjectScale = 0.93;
constexpr double BackMargin = 70;
constexpr double BackWidth = CardSize.width() - 2 * BackMargin;

/// The opening in the border through which the picture shows.
QPainterPath Window(CardFrame frame) {
    switch (frame) {
    case CardFrame::Chevron:
        // Leaves the switch for the polygon at the end, which thereby also serves as the shape for
        // a value that has no case.
        break;
    case CardFrame::Ticket: {
        QPainterPath window = Box(Whole.adjusted(30, 30, -30, -30), 26);
        for (const double x : {30.0, Whole.width() - 30}) {
            // The circles are centred on the window's side edges, so each bites half a disc out of
            // it. DrawMarks strokes the same circles and must be changed together with these
            // numbers.
            window -= Circle({x, 560}, 30);
        }
        return window;
    }
    case CardFrame::Arch: {
        const QRectF inside = Whole.adjusted(34, 34, -34, -34);
        QPainterPath top;
        // The ellipse is 0.8 widths high and therefore widest at 0.4 widths down. The box below
        // starts exactly there, so the curve runs into straight sides without a step.
        top.addEllipse(QRectF(inside.topLeft(), QSizeF(inside.width(), inside.width() * 0.8)));
        return top | Box(inside.adjusted(0, inside.width() * 0.4, 0, 0), 18);
    }
    case CardFrame::Bracket:
        return Chamfered(Whole.adjusted(28, 28, -28, -28), 84);
    case CardFrame::Round:
        return Box(Whole.adjusted(24, 24, -24, -24), 96);
    }
    // These points are the right half, measured from the card's centre line. The sides step in
    // from 342 to 332 between y 300 and 636, which makes room for the inlaid bars of DrawMarks.
    return Polygon(Symmetric({{0, 26},
                              {304, 26},
                              {342, 64},
                              {342, 300},
                              {332, 316},
                              {332, 620},
                              {342, 636},
                              {342, 968},
                              {312, 998}}))
        .translated(Middle, 0);
}

QPainterPath Slanted(const QRectF& rect) {
    // The slant is taken from inside the rectangle, so the shape never leaves it: a plate 112 high
    // loses about 24.6 at its top left and bottom right.
    const QPointF slant(rect.height() * 0.22, 0);
    return Polygon({rect.topLeft() + slant, rect.topRight(), rect.bottomRight() - slant, rect.bottomLeft()});
}

/// A tag or plate in the frame's own shape.
QPainterPath Plate(CardFrame frame, const QRectF& rect) {
    switch (frame) {
    case CardFrame::Chevron:
        return Slanted(rect);
    case CardFrame::Ticket:
        return Box(rect, 6);
    case CardFrame::Arch: {
        // Both ends are notched inwards at half height, by about 27 units on a plate 112 high, so
        // text needs to start further in than the rectangle suggests.
        const double notch = rect.height() * 0.24;
        return Polygon({rect.topLeft(),
                        rect.topRight(),
                        {rect.right() - notch, rect.center().y()},
                        rect.bottomRight(),
                        rect.bottomLeft(),
                        {rect.left() + notch, rect.center().y()}});
    }
    case CardFrame::Bracket:
        return Chamfered(rect, rect.height() * 0.28);
    case CardFrame::Round:
        // A radius of half the height turns the rectangle into a pill.
        return Box(rect, rect.height() / 2);
    }
    return Slanted(rect);
}

} // namespace

// The player is found rather than required and may be null, which marks a team card; the drawing
// steps test for that. Accent and foil read the parallel, so it must be initialised before them.
// Paper cards take their accent from the team, other finishes from the parallel.
CardPainter::CardPainter(const Catalogue& catalogue, const Card& card)
    : catalogue(catalogue), frame(catalogue.brand.frame), card(card), set(catalogue.sets.At(card.setId)),
      team(catalogue.teams.At(card.teamId)), parallel(catalogue.parallels.At(card.parallelId)),
      player(catalogue.players.Find(card.playerId)),
      accent(parallel.finish == Finish::Paper ? QColor(team.secondColor) : Lighten(parallel.color, 0.45)),
      foil(Foil(parallel, Whole.topLeft(), Whole.bottomRight())) {}

void CardPainter::DrawFront(QPainter& painter, double moment) const {
    DrawBackground(painter);
    DrawSubject(painter, moment);
    DrawFrame(painter);
}

void CardPainter::DrawBackground(QPainter& painter) const {
    DrawBackdrop(painter, CardSize, {set.motif, GroundColor(parallel, team.color), accent, card.identifier});
    Emboss(painter, CardSize, parallel, card.id);
    // Only this motif gets the giant shirt number. It belongs to the background because the player
    // has to stand in front of it.
    if (player && set.motif == Motif::Shards) {
        const QPainterPath number = Text(QString::number(player->number), {Middle, 600},
                                         Letters({Face::Headline, 560, Qt::AlignHCenter, 600}));
        painter.fillPath(number, Linear({0, 180}, {0, 600}, {Fade(Ink, 0.42), Fade(Ink, 0.1)}));
        // Simplifying merges overlapping pieces of the glyphs, so the stroke follows the outer
        // contour and no inner seams show.
        Stroke(painter, number.simplified(), Fade(accent, 0.6), 4);
    }
}

void CardPainter::DrawSubject(QPainter& painter, double moment) const {
    if (!player) {
        WithHalo(painter, Ink, 30, [&](QPainter& sheet) {
            Place(sheet, {Middle, 450}, 2.2, [&](QPainter&) { DrawCrest(sheet, team); });
        });
        return;
    }
    // The inner halo puts a bright rim around the subject; the outer one then shades the subject
    // and rim together. Swapped, the dark halo would lie between the player and the bright rim.
    WithHalo(painter, Fade(Ink, 0.4), 36, [&](QPainter& shadowed) {
        WithHalo(shadowed, Lighten(accent, 0.7), 13, [&](QPainter& sheet) {
            // Shifting by the part of the half width lost in scaling, 7% of it, keeps the subject
            // centred.
            Place(sheet, {Middle * (1 - SubjectScale), 34}, SubjectScale, [&](QPainter&) {
                Athlete(*player, team, catalogue.brand.sport)
                    .Draw(sheet, ChoosePose(*player, set.id, catalogue.brand.sport, moment));
            });
        });
    });
}

void CardPainter::DrawFrame(QPainter& painter) const {
    painter.fillRect(Whole, Linear({0, 740}, {0, 980}, {Fade(Ink, 0), Fade(Ink, 0.92)}));
    painter.fillRect(Whole, Linear({0, 20}, {0, 170}, {Fade(Ink, 0.55), Fade(Ink, 0)}));
    // Traits go below the border, which covers whatever reaches under it, while the lettering
    // comes after both.
    DrawTraits(painter);
    DrawBorder(painter);
    WithHalo(painter, Ink, 12, [&](QPainter& sheet) {
        DrawHeader(sheet);
        DrawNamePlate(sheet);
        DrawNumberBlock(sheet);
    });
    // The sparkles keep to fixed columns near the sides, clear of the face; only height and size
    // come from the dice, seeded with the card's id.
    if (parallel.celebrated) {
        Dice dice(card.id);
        for (const double x : {34, 96, 650, 704}) {
            Sparkle(painter, {x, dice.Between(170, 780)}, dice.Between(20, 44));
        }
    }
}

void CardPainter::DrawBorder(QPainter& painter) const {
    const QPainterPath border = Box(Whole) - Window(frame);
    // Half of this stroke falls on the border and is covered by the foil fill that follows. The 6
    // units left inside the window read as a shadow cast on the picture, so the fill has to come
    // second.
    Stroke(painter, Window(frame), Fade(Ink, 0.55), 12);
    painter.fillPath(border, foil);
    // The rim's foil runs along the other diagonal than the fill, so the two differ at the edge
    // and the rim stays visible.
    Stroke(painter, Window(frame), Foil(parallel, Whole.topRight(), Whole.bottomLeft()), 4);
    Stroke(painter, Chamfered(Whole.adjusted(12, 12, -12, -12), 44), Fade(Ink, 0.28), 1.6);
    DrawMarks(painter);
}

/// What each frame adds to its border: inlays, a keystone, corner brackets.
void CardPainter::DrawMarks(QPainter& painter) const {
    // Metal and colour finishes take a dark shade of their parallel, paper takes the team's
    // colour.
    const QColor inlay = parallel.finish == Finish::Paper ? QColor(team.color) : Darken(parallel.color, 0.7);
    switch (frame) {
    case CardFrame::Chevron:
        for (const double side : {-1, 1}) {
            const QPainterPath bar = Polygon({{350, 310}, {341, 324}, {341, 612}, {350, 626}});
            // The matrix maps x to Middle + side * x, so one bar at 341 to 350 serves both sides.
            // It lies outside the window's edge at 332, within the border.
            painter.fillPath(QTransform(side, 0, 0, 1, Middle, 0).map(bar), inlay);
        }
        return;
    case CardFrame::Ticket:
        for (const double x : {30.0, CardSize.width() - 30}) {
            Stroke(painter, Circle({x, 560}, 30), inlay, 5);
        }
        return;
    case CardFrame::Arch: {
        // The diamond spans y 12 to 68 and so straddles the top of the arch, which is at 34.
        const QPainterPath keystone =
            Polygon({{Middle, 12}, {Middle + 26, 40}, {Middle, 68}, {Middle - 26, 40}});
        painter.fillPath(keystone, inlay);
        Stroke(painter, keystone, Foil(parallel, {Middle - 26, 12}, {Middle + 26, 68}), 3);
        return;
    }
    case CardFrame::Bracket:
        for (const double sx : {-1, 1}) {
            for (const double sy : {-1, 1}) {
                // One corner drawn relative to the card's centre is mirrored into four: for sx =
                // -1 and sy = 1 the point (300, -430) lands 300 left of the centre and 430 below
                // it.
                const QTransform corner(sx, 0, 0, sy, Middle, CardSize.height() / 2);
                Stroke(painter, corner.map(Polygon({{300, -430}, {330, -430}, {330, -400}})), inlay, 6);
            }
        }
        return;
    case CardFrame::Round:
        for (const double x : {110.0, Middle, CardSize.width() - 110}) {
            painter.fillPath(Circle({x, 12}, 6), inlay);
        }
        return;
    }
}

/// A sport's number, or a character's calling, in a block of the frame's shape at the top right.
void CardPainter::DrawNumberBlock(QPainter& painter) const {
    // An upgraded card leaves this corner to the trait gems: the gem of level 2 sits at x 644,
    // inside the block's 594 to 686. The Chevron frame goes without a block.
    if (!player || card.upgrade || frame == CardFrame::Chevron) {
        return;
    }
    const QRectF block(594, 58, 92, 92);
    const QString mark = frame == CardFrame::Arch ? catalogue.designations.At(card.designationId).abbreviation
                                                  : QString::number(player->number);
    const QPainterPath shape = frame == CardFrame::Round ? Circle(block.center(), 46) : Plate(frame, block);
    painter.fillPath(shape, Linear(block.topLeft(), block.bottomRight(),
                                   {Darken(team.color, 0.1), Darken(team.color, 0.6)}));
    Stroke(painter, shape, Foil(parallel, block.topLeft(), block.bottomRight()), 4);
    // Marks of three or more characters drop from size 50 to 30 to fit the block. The baseline
    // lies 18 below the centre so that the characters look centred in height.
    painter.fillPath(Text(mark, {block.center().x(), block.center().y() + 18},
                          Letters({Face::Headline, mark.size() > 2 ? 30 : 50, Qt::AlignHCenter, 80})),
                     White);
}

// Callers set face, size, alignment and width; family and slant are overwritten here, so text
// should pass through this method to match the brand.
Lettering CardPainter::Letters(Lettering lettering) const {
    lettering.family = catalogue.brand.typeface.family;
    lettering.slanted = catalogue.brand.typeface.slanted;
    return lettering;
}

void CardPainter::DrawHeader(QPainter& painter) const {
    Place(painter, {88, 88}, 0.24, [&](QPainter&) { DrawBrandMark(painter, White); });
    painter.fillPath(Text(set.name, {126, 92}, Letters({Face::Headline, 33, Qt::AlignLeft, 230})), White);
    painter.fillPath(Text(QString::number(card.year), {122, 115}, Letters({Face::Label, 17})), White);
}

void CardPainter::DrawNamePlate(QPainter& painter) const {
    const QPainterPath plate = Plate(frame, {96, 832, 606, 112});
    painter.fillPath(plate,
                     Linear({96, 832}, {700, 944}, {Darken(team.color, 0.25), Darken(team.color, 0.85)}));
    // A pale sheen over the upper 58 units of the plate. It goes between the fill and the foil
    // edge, so it tints the one and not the other.
    painter.fillPath(plate, Linear({0, 832}, {0, 890}, {Fade(White, 0.16), Fade(White, 0)}));
    Stroke(painter, plate, Foil(parallel, {96, 800}, {702, 980}), 5);
    painter.fillPath(Text(card.primaryName, {212, 868}, Letters({Face::Label, 24, Qt::AlignLeft, 440})),
                     Lighten(accent, 0.3));
    painter.fillPath(Text(card.secondaryName, {206, 928}, Letters({Face::Headline, 66, Qt::AlignLeft, 456})),
                     White);
    Place(painter, {118, 884}, 0.62, [&](QPainter&) {
        // The front shows the player, so the plate carries the crest; on a team card the crest is
        // already the subject and the league's logo takes its place.
        if (player) {
            DrawCrest(painter, team);
        } else {
            DrawLeagueLogo(painter, catalogue.leagues.At(team.leagueId));
        }
    });

    const QString role = player ? catalogue.designations.At(card.designationId).name + "  ·  " + team.Name()
                                : catalogue.leagues.At(team.leagueId).name;
    painter.fillPath(Text(role, {204, 977}, Letters({Face::Label, 17, Qt::AlignLeft, 460})),
                     Fade(White, 0.85));
    // The tag's lower edge, 796 + 36 = 832, meets the top of the name plate. A base card has no
    // edition text and gets no tag.
    if (!Edition().isEmpty()) {
        painter.fillPath(
            Plate(frame, {484, 796, 226, 36}),
            Linear({484, 796}, {710, 832}, {Lighten(parallel.color, 0.8), Lighten(parallel.color, 0.45)}));
        painter.fillPath(Text(Edition(), {597, 821}, Letters({Face::Label, 19, Qt::AlignHCenter, 190})), Ink);
    }
}

void CardPainter::DrawTraits(QPainter& painter) const {
    if (!card.upgrade) {
        return;
    }
    for (const UpgradeLevel& level : set.upgradeLevels) {
        for (const Trait& trait : level.traits) {
            // The set lists every trait a card could have; one is painted only if the card's
            // upgrade holds a layer with its definition. The level passed on comes from the set,
            // so each trait keeps its own place.
            if (std::ranges::count(card.upgrade->layers, trait.layerDefinitionId,
                                   &CardLayer::layerDefinitionId) > 0) {
                DrawTraitLayer(painter, trait, level.level);
            }
        }
    }
}

/// What sets the card apart from a base card; empty for one of those.
QString CardPainter::Edition() const {
    // The order sets the precedence: an award that is also upgraded or limited still reads as an
    // award, and an upgrade hides the print run.
    if (card.isAward) {
        return "Award";
    }
    if (card.upgrade) {
        // This constructor repeats the character, so level 3 becomes "Level III".
        return "Level " + QString(card.upgrade->level, 'I');
    }
    return card.limitedCount > 0 ? QString("%1 /%2").arg(parallel.name).arg(card.limitedCount) : QString();
}

void CardPainter::DrawBack(QPainter& painter) const {
    DrawBackdrop(painter, CardSize, {set.motif, team.color, team.secondColor, card.identifier});
    // The ground is darkened heavily towards the middle, because the light text and the tiles lie
    // straight on it.
    painter.fillRect(Whole, Linear({0, 0}, {0, 520}, {Fade(Ink, 0.45), Fade(Ink, 0.92)}));
    DrawBackHeader(painter);
    DrawStatistics(painter);
    Paragraph(painter, card.biography, {BackMargin, 630, BackWidth, 210}, 30, Fade(White, 0.9));
    DrawBackFooter(painter);
    DrawBorder(painter);
}

void CardPainter::DrawBackHeader(QPainter& painter) const {
    painter.fillPath(Plate(frame, {BackMargin, 70, 170, 46}), foil);
    painter.fillPath(
        Text(card.identifier, {BackMargin + 85, 102}, Letters({Face::Label, 24, Qt::AlignHCenter, 136})),
        Ink);
    Place(painter, {566, 164}, 0.8, [&](QPainter&) { DrawCrest(painter, team); });
    painter.fillPath(
        Text(card.primaryName, {BackMargin, 270}, Letters({Face::Label, 34, Qt::AlignLeft, 390})), accent);
    painter.fillPath(
        Text(card.secondaryName, {BackMargin, 356}, Letters({Face::Headline, 90, Qt::AlignLeft, BackWidth})),
        White);
    // The two names go in through a single call, which replaces both markers in one pass; chained
    // calls would treat a percent sign and digit within the first name as a marker.
    const QString role = player ? QString("No. %1  ·  %2  ·  %3")
                                      .arg(player->number)
                                      .arg(catalogue.designations.At(card.designationId).name, team.Name())
                                : catalogue.leagues.At(team.leagueId).name;
    painter.fillPath(Text(role, {BackMargin, 404}, Letters({Face::Label, 21, Qt::AlignLeft, BackWidth})),
                     Fade(White, 0.8));
}

void CardPainter::DrawStatistics(QPainter& painter) const {
    constexpr double Gap = 12;
    const auto statistics = Statistics();
    // Four tiles have only three gaps between them, so one gap is added before dividing: four
    // pitches less the last gap come to exactly BackWidth.
    const double pitch = (BackWidth + Gap) / statistics.size();
    QRectF tile(BackMargin, 456, pitch - Gap, 150);
    for (const auto& [label, value] : statistics) {
        const double x = tile.center().x();
        painter.fillPath(Chamfered(tile, 14), Fade(Darken(team.color, 0.45), 0.85));
        Stroke(painter, Chamfered(tile, 14), Fade(accent, 0.5), 2);
        painter.fillPath(
            Text(QString::number(value), {x, 540}, Letters({Face::Headline, 56, Qt::AlignHCenter, 112})),
            White);
        painter.fillPath(Text(label, {x, 580}, Letters({Face::Label, 18, Qt::AlignHCenter})), accent);
        tile.translate(pitch, 0);
    }
}

/// A player's season, or the sum of a whole squad's.
QList<std::pair<QString, int>> CardPainter::Statistics() const {
    Player total;
    for (const Player& member : catalogue.players) {
        // For a player the addresses are compared, so the loop counts on the pointer found in the
        // constructor pointing into this same collection. Without a player, everyone in the team
        // is added up.
        if (player ? &member == player : member.teamId == team.id) {
            // Team mates play in the same games, so the squad shows the highest count instead of a
            // sum: 30, 28 and 34 games give 34, whereas goals, assists and points are added.
            total.games = std::max(total.games, member.games);
            total.goals += member.goals;
            total.assists += member.assists;
            total.points += member.points;
        }
    }
    const auto& names = catalogue.brand.statistics;
    // The brand's labels are matched by position, so its list needs at least four entries, in this
    // order.
    return {{names[0], total.games},
            {names[1], total.goals},
            {names[2], total.assists},
            {names[3], total.points}};
}

void CardPainter::DrawBackFooter(QPainter& painter) const {
    painter.fillRect(QRectF(BackMargin, 862, BackWidth, 3), foil);
    Place(painter, {BackMargin + 32, 926}, 0.26, [&](QPainter&) { DrawBrandMark(painter, White); });
    painter.fillPath(
        Text(QString("%1 %2").arg(card.year).arg(set.name), {152, 922}, Letters({Face::Headline, 30})),
        White);
    // The back always names the version: a base card, whose edition is empty, shows its parallel's
    // name here.
    painter.fillPath(
        Text(Edition().isEmpty() ? parallel.name : Edition(), {152, 952}, Letters({Face::Label, 18})),
        accent);
    Place(painter, {630, 926}, 0.32,
          [&](QPainter&) { DrawLeagueLogo(painter, catalogue.leagues.At(team.leagueId)); });
}

void DrawTraitLayer(QPainter& painter, const Trait& trait, int level) {
    // Higher levels lie further in, so their outlines nest instead of covering each other: level 1
    // gives an inset of 36, level 3 one of 64.
    const double inset = 22 + 14 * level;
    // The extra 84 at the top and 190 at the bottom hold the outline clear of the header and the
    // name plate.
    const QPainterPath aura = Chamfered(Whole.adjusted(inset, inset + 84, -inset, -inset - 190), 40);
    WithHalo(painter, trait.color, 20, [&](QPainter& sheet) {
        Stroke(sheet, aura, Linear({0, 200}, {0, 800}, {Fade(trait.color, 0), trait.color}), 8);
        // Gems line up from the right edge inwards, at x 716, 644 and 572 for levels 1 to 3. Two
        // traits of the same level would share one spot.
        Place(sheet, {788.0 - 72 * level, 96}, 0.28, [&](QPainter&) { DrawTraitGem(sheet, trait); });
    });
}

} // namespace Vexlin::Sandbox::Art
