#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox::Art {

constexpr QSizeF PrizeSize(512, 512);

/// Fills the square, and keeps what matters inside the circle that an app may crop it to.
void DrawAvatar(QPainter& painter, const Catalogue& catalogue, const Avatar& avatar);

void DrawTrophy(QPainter& painter, const Trophy& trophy);

/// A heap of coins, one stack of them up to six.
void DrawCoins(QPainter& painter, int stacks);
/// A few cut stones; more of them for a larger `gems`.
void DrawGems(QPainter& painter, int gems);

} // namespace Vexlin::Sandbox::Art
