#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox::Art {

constexpr QSizeF BannerSize(1280, 720);
constexpr QSizeF SquareSize(720, 720);

/// A picture without words for an article, a campaign or an offer: any `name` picks a player and a motif.
/// As `moment` goes from -1 to 1 the player moves.
void DrawBanner(QPainter& painter, QSizeF size, const Catalogue& catalogue, const QString& name,
                double moment = 0);

/// Three of the set's cards, fanned out over its motif, in a `SquareSize`.
void DrawSetCover(QPainter& painter, const Catalogue& catalogue, const CardSet& set);

/// Grey clouds in a `SquareSize`, for effects to sample.
void DrawClouds(QPainter& painter, const QString& seed);

} // namespace Vexlin::Sandbox::Art
