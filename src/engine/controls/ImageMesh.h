#pragma once

#include "engine/geometry/Rect.h"
#include "engine/rendering/FlatImageNode.h"
#include "engine/rendering/Mesh.h"

#include <QMarginsF>

#include <optional>
#include <vector>

namespace Vexlin {

/// The outline of an image, as convex pieces that can be cut before they become a mesh. Places are in the
/// item's own coordinates (y down); texture coordinates count from the bottom left.
class ImageMesh {
public:
    /// `area` showing the part `uv` of a picture. With a radius, the corners are rounded and the edge is
    /// softened over `softness` units.
    static ImageMesh Box(const QRectF& area, const Rect& uv, float radius, float softness);

    /// The same box as one quad over `area` and its soft edge, for a shader that rounds it to `Rounded()`.
    static ImageMesh RoundedQuad(const QRectF& area, const Rect& uv, float radius, float softness);

    /// How far the middle that `RoundedEdge` leaves out reaches along the sides.
    enum class MiddleReach {
        /// Only past the corners' centres both ways, clear of anything drawn along the outline beneath.
        PastTheCorners,
        /// Between the corners, to the line's soft edge.
        ToTheLine,
    };

    /// The edge of that quad alone, for a box with a line `depth` units wide inside its outline: the middle,
    /// where the shader draws the inside as it is, at full coverage, is left to `BuildMiddle`. That is
    /// nothing for a clear box, and for one of an opaque colour what can be drawn opaque. The whole quad, and
    /// no middle, where nothing is left past the corners' centres both ways, as in a pill or a circle.
    static ImageMesh RoundedEdge(const QRectF& area, const Rect& uv, float radius, float softness,
                                 float depth, MiddleReach reach);

    /// The same in nine slices, whose border is `border` units thick and shows `uvBorder` of the picture.
    static ImageMesh Sliced(const QRectF& area, const Rect& uv, QMarginsF border, const QMarginsF& uvBorder);

    /// Keeps what lies on the side of the line through `point` towards which `normal` points.
    void Keep(Vector2 point, Vector2 normal);

    /// Keeps the sector that starts in the direction `startDegrees` (0 is up) and sweeps clockwise.
    void KeepSector(Vector2 centre, float startDegrees, float sweepDegrees);

    MeshPtr Build() const;
    /// The middle that `RoundedEdge` leaves out, in plain quads; none for any other outline.
    MeshPtr BuildMiddle() const;

    /// The box that a shader must cut the mesh to, if any.
    const std::optional<RoundedBox>& Rounded() const { return rounded; }

private:
    struct Corner {
        Vector2 place;
        Vector2 uv;
        float alpha = 1;
    };
    using Piece = std::vector<Corner>;

    /// One quad over `area`, for shapes too small to round.
    static ImageMesh Plain(const QRectF& area, const Rect& uv);
    static Piece Cut(const Piece& piece, Vector2 point, Vector2 normal);
    static MeshPtr Build(const std::vector<Piece>& parts);
    void AddQuad(const QRectF& area, const Rect& uv);

    std::vector<Piece> pieces;
    std::vector<Piece> middle;
    std::optional<RoundedBox> rounded;
};

} // namespace Vexlin
