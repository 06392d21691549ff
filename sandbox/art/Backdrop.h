#pragma once

#include "sandbox/art/Paint.h"
#include "sandbox/catalogue/Cards.h"

namespace Vexlin::Sandbox::Art {

struct Backdrop {
    Motif motif = Motif::Shards;
    QColor color;
    QColor accent;
    QString seed;
};

/// Fills an area at the origin with a lit ground and the motif.
void DrawBackdrop(QPainter& painter, QSizeF size, const Backdrop& backdrop);

} // namespace Vexlin::Sandbox::Art
