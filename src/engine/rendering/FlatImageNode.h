#pragma once

#include "engine/geometry/Rect.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"
#include "engine/text/Color.h"

#include <QSGGeometryNode>

#include <optional>

class QQuickWindow;

namespace Vexlin {

/// A box with rounded corners that the flat shader cuts out of the pixels it draws, in place of corners made
/// of triangles, which each cost the drawing thread their set-up. Places are in the item's own coordinates.
struct RoundedBox {
    /// The outline, through the middle of the soft edge.
    QRectF outline;
    /// At most half the outline's width and height.
    float radius = 0;
    /// How wide the edge fades, centred on the outline.
    float softness = 0;
    /// The texture coordinates of the solid part, counted from the bottom left: the soft edge repeats its
    /// border instead of reaching past it.
    Rect uvBounds;
    /// A line of this width inside the outline, in its own colour, which the tint does not change.
    float border = 0;
    Color borderColor;

    bool operator==(const RoundedBox&) const = default;
};

/// A rectangle of a picture on the sprite page, such as a letter of a text, which `FlatImageNode` draws among
/// others. Places are in the item's own coordinates.
struct FlatQuad {
    QRectF place;
    /// Where it lies on the page, in texture coordinates counted from the top left.
    Rect area;
    Color color;
    /// For the distances from the outline of a letter, read at their full size, the channel of the page
    /// that holds them (0 to 3, red to alpha); -1 for a picture.
    int distances = -1;
};

/// Draws a picture that lies flat in its item, in the plain look: the mesh's colours times a tint over the
/// texture, with nothing of a material. Qt Quick's renderer batches such pictures, draws those that share a
/// texture at once and reorders those that do not overlap, which a surface, being possibly in space, never
/// allows.
class FlatImageNode : public QSGGeometryNode {
public:
    FlatImageNode();

    /// Whether a mesh and its texture can be shown this way. A texture that the app redraws itself, such as a
    /// camera's target, needs a surface, which follows its redrawing; so does a mesh too large for 16-bit
    /// indices.
    static bool CanShow(const MeshPtr& mesh, const TexturePtr& texture);
    /// Whether the texture can, whatever the mesh.
    static bool CanShow(const TexturePtr& texture);

    /// Shows `mesh` with `texture`, or in its colours alone without one, cut to `rounded` where it is given.
    void Show(const MeshPtr& mesh, const TexturePtr& texture, Color tint, QQuickWindow* window,
              const std::optional<RoundedBox>& rounded = std::nullopt);
    /// Has a picture that is not cut to a rounded box mixed over `beneath` in its shader, an opaque colour
    /// that lies under all of it, so that it is drawn opaque: nothing blended, and what it covers is not
    /// drawn. A colour that is not opaque has it blended again. Takes effect at the next `Show`.
    void SetColorBeneath(Color beneath);
    /// Has a picture that is not cut to a rounded box drawn as the glow that its shader works out, white and
    /// brightest in the middle of the texture's square, falling smoothly to nothing at the circle inside its
    /// edges, as the theme's glow is: nothing is read from the texture. Takes effect at the next `Show`.
    void SetWorksOutGlow(bool glow);

    /// Has a child node draw `middle`, a part of the picture with nothing cut from it, mixed over `beneath`
    /// and opaque, as `SetColorBeneath` has it. The middles of boxes of any colour share the white picture,
    /// so Qt Quick draws those of one clip and batch root in one batch. None without a middle.
    void ShowMiddle(const MeshPtr& middle, const TexturePtr& texture, Color tint, Color beneath,
                    QQuickWindow* window);

    /// Shows rectangles of the sprite page, in their order, which draw in one batch with the page's other
    /// pictures and boxes. False, showing nothing, when there are too many for one node.
    bool ShowQuads(const QList<FlatQuad>& quads, const TexturePtr& page, QQuickWindow* window);

private:
    class Material;
    class Program;

    void ShowVertices(const MeshPtr& newMesh, Color newTint, const std::optional<RoundedBox>& newRounded,
                      Color newUnder);

    Material* drawing;
    MeshPtr mesh;
    /// Where the picture lies in what is drawn from, in its coordinates from the top left.
    Rect area{0, 0, 1, 1};
    /// For a white picture that shares its cell, the channel of the page that holds it; else -1.
    int channel = -1;
    Color tint;
    std::optional<RoundedBox> rounded;
    /// Opaque, or transparent while what lies beneath is not known.
    Color beneath;
    /// The colour beneath that the vertices carry: `beneath` where the picture is drawn opaque, else none.
    Color under;
    bool worksOutGlow = false;
};

} // namespace Vexlin
