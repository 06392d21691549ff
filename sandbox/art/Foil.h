#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Cards.h"

namespace Vexlin::Sandbox::Art {

/// The material of a parallel's frame and trim, with its reflections running from one point to the other.
QBrush Foil(const Parallel& parallel, QPointF from, QPointF to);

/// The colour that a team's ground takes on when it is printed on this parallel.
QColor GroundColor(const Parallel& parallel, const QColor& teamColor);

/// Embosses what is already drawn in an area at the origin with the parallel's texture.
void Emboss(QPainter& painter, QSizeF size, const Parallel& parallel, const QString& seed);

} // namespace Vexlin::Sandbox::Art
