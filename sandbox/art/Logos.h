#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Cards.h"

/// Every logo fits the square of `LogoSize` around the origin.
namespace Vexlin::Sandbox::Art {

constexpr double LogoSize = 256;

void DrawCrest(QPainter& painter, const Team& team);
void DrawLeagueLogo(QPainter& painter, const League& league);
void DrawDesignationBadge(QPainter& painter, const Designation& designation, const QColor& color);
void DrawTraitGem(QPainter& painter, const Trait& trait);

/// The maker's V.
void DrawBrandMark(QPainter& painter, const QBrush& brush);

} // namespace Vexlin::Sandbox::Art
