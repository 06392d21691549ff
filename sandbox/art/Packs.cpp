/*
 * Paints a pack as flat artwork and then makes it look like a foil pouch. DrawPack clips
 * everything to the wrapper's outline and stacks backdrop, cover, shade, titles, seals and sheen
 * in that order, each over the one before. Cover and titles are drawn through WithHalo, so they
 * must paint on the sheet they are handed and not on the painter beneath.
 */
#include "sandbox/art/Packs.h"

#include "sandbox/art/Athlete.h"
#include "sandbox/art/Backdrop.h"
#include "sandbox/art/Logos.h"

namespace Vexlin::Sandbox::Art {
namespace {

constexpr QRectF Whole({}, PackSize);
constexpr double Middle = PackSize.width() / 2;
constexpr double SealHeight = 74;

/// The wrapper has teeth along both ends, and its sides draw in where the cards make it bulge.
QPainterPath Wrapper() {
    constexpr int Tooth = 12;
    // An even number of teeth makes the edge end at the same height, 4, as it starts in the
    // middle. The outline is 624 wide, which leaves 8 units clear on each side.
    constexpr int HalfWidth = 26 * Tooth;
    QList<QPointF> half;
    for (int x = 0; x <= HalfWidth; x += Tooth) {
        half.append(QPointF(x, x / Tooth % 2 == 0 ? 4 : 15));
    }
    half.append(
        {{HalfWidth, SealHeight}, {HalfWidth - 7, 120}, {HalfWidth - 11, 220}, {HalfWidth - 12, 400}});
    // Walks back up the points to add the lower half as a mirror image, so (300, 400) is followed
    // by (300, 624). The start index is taken before anything is appended, so new points aren't
    // mirrored again.
    for (qsizetype index = half.size() - 1; index >= 0; --index) {
        half.append({half[index].x(), PackSize.height() - half[index].y()});
    }
    return Polygon(Symmetric(half)).translated(Middle, 0);
}

void DrawCover(QPainter& painter, const Catalogue& catalogue, const Pack& pack) {
    // Without a player under this id the cover falls back to crests, which needs at least three
    // teams in the catalogue.
    if (const Player* player = catalogue.players.Find(pack.coverPlayerId)) {
        const Athlete athlete(*player, catalogue.teams.At(player->teamId), catalogue.brand.sport);
        // 368 is half the card's width of 736, so the middle of the athlete's space lands on the
        // middle of the pack: 10.88 + 368 * 0.84 = 320. The lambda can ignore its argument because
        // Place passes on the same painter.
        Place(painter, {Middle - 368 * 0.84, 110}, 0.84, [&](QPainter&) {
            athlete.Draw(painter, ChoosePose(*player, pack.setId, catalogue.brand.sport));
        });
        return;
    }
    Place(painter, {Middle - 150, 400}, 0.95, [&](QPainter&) { DrawCrest(painter, catalogue.teams[1]); });
    Place(painter, {Middle + 150, 400}, 0.95, [&](QPainter&) { DrawCrest(painter, catalogue.teams[2]); });
    // Drawn last and larger, so that it overlaps the two crests behind it.
    Place(painter, {Middle, 490}, 1.4, [&](QPainter&) { DrawCrest(painter, catalogue.teams[0]); });
}

void DrawTitles(QPainter& painter, const Brand& brand, const Pack& pack, int year) {
    // Applies the brand's typeface to the pack's name and tagline; the maker's name and the card
    // count keep the default family.
    const auto letters = [&](Lettering lettering) {
        lettering.family = brand.typeface.family;
        lettering.slanted = brand.typeface.slanted;
        return lettering;
    };
    const QColor light = Lighten(pack.color, 0.7);
    Place(painter, {Middle - 92, 134}, 0.22, [&](QPainter&) { DrawBrandMark(painter, White); });
    painter.fillPath(Text("Vexlin", {Middle - 54, 148}, {Face::Label, 38}), White);

    Place(painter, {Middle, 770}, 1, [&](QPainter&) {
        // Needs no undoing, since Place restores the painter. The band is 800 wide so that its
        // ends, even when tilted, lie outside the 640 of the pack and are cut off by the wrapper.
        painter.rotate(-6);
        const QRectF band(-400, -78, 800, 150);
        painter.fillRect(band, Fade(Darken(pack.color, 0.85), 0.94));
        Stroke(painter, Box(band), Metal({-320, 0}, {320, 0}, Lighten(pack.color, 0.4)), 7);
        painter.fillPath(Text(pack.name, {0, 16}, letters({Face::Headline, 104, Qt::AlignHCenter, 520})),
                         Linear({0, -60}, {0, 20}, {White, White, light}));
        painter.fillPath(Text(QString("%1 %2").arg(year).arg(brand.tagline), {0, 52},
                              letters({Face::Label, 21, Qt::AlignHCenter})),
                         light);
    });
    painter.fillPath(Box({Middle - 96, 880, 192, 46}, 23), light);
    painter.fillPath(
        Text(QString("%1 cards").arg(pack.cardCount), {Middle, 912}, {Face::Label, 24, Qt::AlignHCenter}),
        Ink);
}

void DrawSeal(QPainter& painter, double top, const QColor& color) {
    const QRectF seal(0, top, PackSize.width(), SealHeight);
    painter.fillRect(seal, Metal(seal.topLeft(), seal.bottomRight(), color));
    for (double x = 0; x < seal.width(); x += 8) {
        painter.fillRect(QRectF(x, top, 3, SealHeight), Fade(Ink, 0.24));
    }
    Stroke(painter, Box(seal), Fade(Ink, 0.5), 3);
}

/// The light on a bulging pouch: dark sides with a gleam inside each, and creases by the seals.
void DrawSheen(QPainter& painter) {
    // The stops are set by hand because Linear would space them evenly. Between 0.19 and 0.84 both
    // ends are fully clear, so the middle of the pack keeps its colours.
    QLinearGradient bulge(Whole.topLeft(), Whole.topRight());
    bulge.setStops({{0.02, Fade(Ink, 0.65)},
                    {0.07, Fade(Ink, 0.05)},
                    {0.1, Fade(White, 0.34)},
                    {0.19, Fade(White, 0)},
                    {0.84, Fade(Ink, 0)},
                    {0.91, Fade(White, 0.16)},
                    {0.94, Fade(Ink, 0.2)},
                    {0.99, Fade(Ink, 0.7)}});
    painter.fillRect(Whole, bulge);
    for (const double x : {-290, -236, -170, 186, 244, 292}) {
        for (const double end : {-1, 1}) {
            // The root sits on the inner edge of a seal, at y 74 or 950, and the tip leans towards
            // the middle. For x -290 at the top, it goes from (30, 74) to about (65, 167).
            const QPointF root(Middle + x, Whole.center().y() + end * (Whole.center().y() - SealHeight));
            const QPointF tip = root - QPointF(x * 0.12, end * std::abs(x) * 0.32);
            painter.fillPath(Polygon({root, root + QPointF(13, 0), tip}), Fade(White, 0.24));
            painter.fillPath(Polygon({root, root - QPointF(13, 0), tip}), Fade(Ink, 0.3));
        }
    }
}

} // namespace

void DrawPack(QPainter& painter, const Catalogue& catalogue, const Pack& pack) {
    const CardSet& set = catalogue.sets.At(pack.setId);
    Inside(painter, Wrapper(), [&](QPainter& foil) {
        DrawBackdrop(foil, PackSize, {set.motif, pack.color, Lighten(pack.color, 0.7), pack.id});
        WithHalo(foil, White, 12, [&](QPainter& sheet) { DrawCover(sheet, catalogue, pack); });
        // Clear above y 740 and solid below 880, so the cover sinks into a dark ground behind the
        // card count.
        foil.fillRect(Whole, Linear({0, 740}, {0, 880}, {Fade(pack.color, 0), Darken(pack.color, 0.6)}));
        WithHalo(foil, Ink, 14, [&](QPainter& sheet) { DrawTitles(sheet, catalogue.brand, pack, set.year); });
        DrawSeal(foil, 0, pack.color);
        DrawSeal(foil, PackSize.height() - SealHeight, pack.color);
        // Comes last so that light and creases fall on print and seals alike.
        DrawSheen(foil);
    });
}

} // namespace Vexlin::Sandbox::Art
