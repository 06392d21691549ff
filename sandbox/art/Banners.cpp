/*
 * Composes wordless pictures from a backdrop and subjects laid over it in a halo, and a cloud
 * texture from overlapping glows. Names, set ids and seeds feed the dice and backdrops, so the
 * choice of content hangs on those strings.
 */
#include "sandbox/art/Banners.h"

#include "sandbox/art/Athlete.h"
#include "sandbox/art/Backdrop.h"
#include "sandbox/art/CardPainter.h"
#include "sandbox/catalogue/Dice.h"

namespace Vexlin::Sandbox::Art {

void DrawBanner(QPainter& painter, QSizeF size, const Catalogue& catalogue, const QString& name,
                double moment) {
    Dice dice(name);
    const Player& player = dice.Pick(catalogue.players);
    const Team& team = catalogue.teams.At(player.teamId);
    // The cast relies on the motifs being numbered without gaps from 0 to Rings. The moment plays
    // no part in the rolls, so moving the player leaves the player's identity and the motif alone.
    const auto motif = static_cast<Motif>(dice.Roll(0, static_cast<int>(Motif::Rings)));
    DrawBackdrop(painter, size, {motif, team.color, team.secondColor, name});

    // In a wide picture the player stands to the right, which leaves room for a headline.
    const double scale = size.height() / 860;
    // For 1280 by 720 the centre is 870.4; a square picture uses the middle.
    const double centre = size.width() * (size.width() > size.height() ? 0.68 : 0.5);
    WithHalo(painter, Lighten(team.secondColor, 0.6), 12, [&](QPainter& sheet) {
        // The athlete draws in card units, so half a scaled card width is taken off to put the
        // card's middle on the centre.
        Place(sheet, {centre - scale * CardSize.width() / 2, -30}, scale, [&](QPainter&) {
            Athlete(player, team, catalogue.brand.sport)
                .Draw(sheet, ChoosePose(player, name, catalogue.brand.sport, moment));
        });
    });
    painter.fillRect(QRectF({}, size),
                     Linear({0, size.height() * 0.6}, {0, size.height()}, {Fade(Ink, 0), Fade(Ink, 0.7)}));
}

// The set needs a first wave with at least one variant, and the variants used need at least one
// card, since front, back and the remainders fail on empty lists.
void DrawSetCover(QPainter& painter, const Catalogue& catalogue, const CardSet& set) {
    DrawBackdrop(painter, SquareSize, {set.motif, Darken(set.color, 0.25), Lighten(set.color, 0.5), set.id});
    const std::vector<Variant>& variants = set.waves.front().variants;
    // The middle card comes last so that it lies on top of the two at its sides.
    for (const int place : {-1, 1, 0}) {
        const Variant& variant = place == 0 ? variants.back() : variants[(place + 1) % variants.size()];
        const Card& card = catalogue.cards.At(variant.cardIds[(place + 1) % variant.cardIds.size()]);
        // Rendering to an image first lets the whole finished card be turned and scaled as one
        // picture.
        const QImage front =
            Render(CardSize, 0.5, [&](QPainter& face) { CardPainter(catalogue, card).DrawFront(face); });
        WithHalo(painter, Ink, 24, [&](QPainter& sheet) {
            sheet.translate(SquareSize.width() / 2 + 140 * place, 350 + 30 * std::abs(place));
            sheet.rotate(13 * place);
            const QSizeF size = CardSize * (place == 0 ? 0.48 : 0.41);
            sheet.drawImage(QRectF({-size.width() / 2, -size.height() / 2}, size), front);
        });
    }
}

void DrawClouds(QPainter& painter, const QString& seed) {
    Dice dice(seed);
    painter.fillRect(QRectF({}, SquareSize), Qt::gray);
    // Radii shrink from 200 to about 32, so broad patches lie underneath and fine detail on top.
    for (int puff = 0; puff < 400; ++puff) {
        const QPointF centre{dice.Between(0, SquareSize.width()), dice.Between(0, SquareSize.height())};
        Glow(painter, centre, 200 - puff * 0.42, Fade(puff % 2 == 0 ? Qt::white : Qt::black, 0.5));
    }
}

} // namespace Vexlin::Sandbox::Art
