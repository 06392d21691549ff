#pragma once

#include "engine/geometry/Rect.h"
#include "engine/rendering/Texture.h"

#include <optional>

namespace Vexlin {

/// One page that the app's own small pictures, such as the glyphs of its icons, share with the white of its
/// plain boxes, so that Qt Quick draws the boxes and icons of neighbouring items as one batch: with a texture
/// for each, a grid of cards breaks into a batch for each icon of each cell. A shared picture keeps its own
/// texture for everything else (materials, its pixels); only the plain look draws it from the page.
/// Downloaded pictures stay apart: sending them into a page in use costs the software renderer more on the
/// thread that draws than their batches do.
///
/// For the thread that draws, which is the main thread.
class SpriteSheet {
public:
    /// The largest picture that the page takes, on either side.
    static constexpr int LargestPicture = 192;

    /// Where the plain look draws a texture from.
    struct Place {
        TexturePtr page;
        /// The picture within the page, in texture coordinates counted from the top left.
        Rect area;
        /// For a white picture, which shares its cell with three others, the channel that holds its alpha
        /// (0 to 3, red to alpha); -1 when the cell is its own.
        int channel = -1;
    };

    /// Puts a picture that the app made itself on the page, from where the plain look draws it from now on;
    /// the page keeps it for the rest of the run. One larger than `LargestPicture`, one whose pixels may
    /// still change, and any once the page is full, keep their own texture: returns whether it went. White
    /// pictures that differ only in their alpha, as icons' glyphs do, share a cell, one in each channel.
    static bool Share(const TexturePtr& picture);
    /// The same for a picture made white but for its alpha, as an icon's glyph is painted, which spares
    /// looking through its pixels for that.
    static bool ShareWhite(const TexturePtr& picture);

    /// A picture of one channel among others in one channel of the page.
    struct Packed {
        TexturePtr page;
        Rect area;
        /// Red, green, blue or alpha: 0 to 3.
        int channel = 0;
    };

    /// Puts a small picture of one channel that never changes, such as the distances from a letter's
    /// outline, on the page among others of its kind, four to a pixel, in cells that other pictures leave
    /// to them; it stays there for the rest of the run. Returns where, or none once those cells are full.
    /// Such pictures lie close together, so only what reads their full size may draw them.
    static std::optional<Packed> Pack(const QImage& values);

    /// The page and the area that the plain look draws `texture` from: the shared pictures' own, and for
    /// `Texture::White()` a white one; none for any other texture.
    static std::optional<Place> PlaceOf(const Texture* texture);
};

} // namespace Vexlin
