#pragma once

#include "engine/rendering/FlatImageNode.h"
#include "engine/tasks/Workers.h"

#include <QGlyphRun>

namespace Vexlin::GlyphPage {

/// Adds a quad for each letter of `glyphs`, their pen positions counted from `origin`, in `color`: each
/// drawn from the distances from its outline, which go onto the sprite page the first time a letter of a
/// font is shown and stay there, so that a text draws in one batch with the boxes and icons around it.
/// False when a letter cannot be drawn so, as a picture font's cannot, or the page has no room left.
bool AddLetters(const QGlyphRun& glyphs, QPointF origin, Color color, QList<FlatQuad>& quads);

/// Makes the distances of the letters of `characters` in `font` on a worker, so that a text that shows
/// them later only puts them on the page. A letter asked for before its distances are ready is made as if
/// none were coming, and those made for it later are left unused. Done once they are all made.
Task<> MakeAhead(const QFont& font, const QString& characters);

/// A solid rectangle in `color`, drawn from the page's white.
FlatQuad Solid(const QRectF& place, Color color);

/// The page that letters and solid rectangles are drawn from.
TexturePtr Page();

} // namespace Vexlin::GlyphPage
