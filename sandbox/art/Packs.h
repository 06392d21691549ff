#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox::Art {

constexpr QSizeF PackSize(640, 1024);
/// Width over height of the face of the pack that the app opens in 3D.
constexpr double PackFaceAspect = 2.0 / 2.9;

/// A foil wrapper, crimped at both ends, on a clear ground.
void DrawPack(QPainter& painter, const Catalogue& catalogue, const Pack& pack);

} // namespace Vexlin::Sandbox::Art
