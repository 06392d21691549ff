#pragma once

#include "engine/rendering/Texture.h"

/// Turns glyphs of the Material icon font into pictures, so that an icon is tinted and swapped like any
/// sprite.
namespace Vexlin::IconFont {

/// The white picture of a glyph such as "shopping_bag". It is null for an empty name, and for an unknown one,
/// which is logged.
TexturePtr Glyph(const QString& name);

} // namespace Vexlin::IconFont
