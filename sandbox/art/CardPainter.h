#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox::Art {

constexpr QSizeF CardSize(736, 1024);

/// Draws one card in its brand's design. Its front is three layers: background, subject and frame.
class CardPainter {
public:
    CardPainter(const Catalogue& catalogue, const Card& card);

    /// As `moment` goes from -1 to 1 the subject moves; the printed card shows 0.
    void DrawFront(QPainter& painter, double moment = 0) const;
    void DrawBackground(QPainter& painter) const;
    void DrawSubject(QPainter& painter, double moment = 0) const;
    void DrawFrame(QPainter& painter) const;
    void DrawBack(QPainter& painter) const;

private:
    void DrawBorder(QPainter& painter) const;
    void DrawHeader(QPainter& painter) const;
    void DrawNamePlate(QPainter& painter) const;
    void DrawTraits(QPainter& painter) const;
    void DrawBackHeader(QPainter& painter) const;
    void DrawStatistics(QPainter& painter) const;
    void DrawBackFooter(QPainter& painter) const;
    void DrawMarks(QPainter& painter) const;
    void DrawNumberBlock(QPainter& painter) const;
    QList<std::pair<QString, int>> Statistics() const;
    QString Edition() const;
    /// The brand's typeface in this lettering.
    Lettering Letters(Lettering lettering) const;

    const Catalogue& catalogue;
    const CardFrame frame;
    const Card& card;
    const CardSet& set;
    const Team& team;
    const Parallel& parallel;
    const Player* player; ///< Null on a team card.
    QColor accent;
    QBrush foil;
};

/// What a trait adds over a card's front: an aura around the picture, and its gem.
void DrawTraitLayer(QPainter& painter, const Trait& trait, int level);

} // namespace Vexlin::Sandbox::Art
