#pragma once

#include "engine/rendering/Texture.h"
#include "engine/tasks/Task.h"

#include <QStringList>

/// Turns glyphs of the Material icon font into pictures, so that an icon is tinted and swapped like any
/// sprite.
namespace Vexlin::IconFont {

/// The white picture of a glyph such as "shopping_bag". It is null for an empty name, and for an unknown one,
/// which is logged.
TexturePtr Glyph(const QString& name);

/// Paints the glyphs of `names` on a worker, in their order, so that an icon shown later only goes on the
/// sprite page. A glyph asked for before its turn is painted at once, as if none were coming, and the
/// worker passes over it. Done once they are all painted.
Task<> PaintAhead(QStringList names);

} // namespace Vexlin::IconFont
