#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Catalogue.h"

namespace Vexlin::Sandbox::Art {

constexpr QSizeF PackSize(640, 1024);

/// A foil wrapper, crimped at both ends, on a clear ground.
void DrawPack(QPainter& painter, const Catalogue& catalogue, const Pack& pack);

} // namespace Vexlin::Sandbox::Art
