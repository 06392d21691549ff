#include "engine/controls/ImageMesh.h"

namespace Vexlin {
namespace {

constexpr float QuarterTurn = 90;
constexpr float HalfTurn = 180;
/// A corner is drawn as straight steps, as many as keep the steps within this many units of the true curve,
/// and at most `MaxStepsPerCorner`: each triangle costs the drawing thread its set-up, and the small radii of
/// badges and card corners need few.
constexpr float CornerTolerance = 0.25F;
constexpr int MinStepsPerCorner = 2;
constexpr int MaxStepsPerCorner = 12;

int StepsPerCorner(float radius) {
    if (radius <= CornerTolerance) {
        return MinStepsPerCorner;
    }
    // A step of angle a leaves its chord radius * (1 - cos(a / 2)) from the arc.
    const float widest = 2 * std::acos(1 - CornerTolerance / radius) * Maths::RadiansToDegrees;
    return std::clamp(int(std::ceil(QuarterTurn / widest)), MinStepsPerCorner, MaxStepsPerCorner);
}

/// 0 is up and angles grow clockwise, with y down.
Vector2 Heading(float degrees) {
    const float radians = degrees * Maths::DegreesToRadians;
    return {std::sin(radians), -std::cos(radians)};
}

Vector2 UvAt(Vector2 place, const QRectF& area, const Rect& uv) {
    return uv.PointAt({(place.x - area.left()) / area.width(), (area.bottom() - place.y) / area.height()});
}

/// The radius that fits in `area`; none where the corners are too small to be rounded under their soft edge.
std::optional<float> RoundingRadius(const QRectF& area, float radius, float softness) {
    radius = std::min<float>({radius, float(area.width() / 2), float(area.height() / 2)});
    return radius > softness / 2 ? std::optional(radius) : std::nullopt;
}

} // namespace

ImageMesh ImageMesh::Box(const QRectF& area, const Rect& uv, float fullRadius, float softness) {
    const std::optional<float> rounding = RoundingRadius(area, fullRadius, softness);
    if (!rounding) {
        return Plain(area, uv);
    }
    ImageMesh mesh;
    const float radius = *rounding;
    const QRectF centres = area.adjusted(radius, radius, -radius, -radius);
    Piece inner;
    Piece outer;
    const int steps = StepsPerCorner(radius);
    float startAngle = 0;
    for (const QPointF centre :
         {centres.topRight(), centres.bottomRight(), centres.bottomLeft(), centres.topLeft()}) {
        for (int step = 0; step <= steps; ++step) {
            const Vector2 outwards = Heading(startAngle + QuarterTurn * float(step) / float(steps));
            const Vector2 solid = Vector2(centre) + outwards * (radius - softness / 2);
            inner.push_back({solid, UvAt(solid, area, uv), 1});
            outer.push_back({solid + outwards * softness, UvAt(solid, area, uv), 0});
        }
        startAngle += QuarterTurn;
    }
    for (std::size_t index = 0; index < inner.size(); ++index) {
        const std::size_t next = (index + 1) % inner.size();
        mesh.pieces.push_back({inner[index], outer[index], outer[next], inner[next]});
    }
    mesh.pieces.push_back(std::move(inner));
    return mesh;
}

ImageMesh ImageMesh::RoundedQuad(const QRectF& area, const Rect& uv, float fullRadius, float softness) {
    const std::optional<float> radius = RoundingRadius(area, fullRadius, softness);
    if (!radius) {
        return Plain(area, uv);
    }
    ImageMesh mesh;
    // Texture coordinates carry on past the area's edge at the same rate; the shader holds them to the
    // solid part's.
    const qreal half = softness / 2;
    const QRectF edge = area.adjusted(-half, -half, half, half);
    const QRectF solid = area.adjusted(half, half, -half, -half);
    Piece quad;
    for (const QPointF corner : {edge.bottomLeft(), edge.topLeft(), edge.topRight(), edge.bottomRight()}) {
        quad.push_back({Vector2(corner), UvAt(Vector2(corner), area, uv)});
    }
    mesh.pieces.push_back(std::move(quad));
    const Vector2 lowest = UvAt(Vector2(solid.bottomLeft()), area, uv);
    const Vector2 highest = UvAt(Vector2(solid.topRight()), area, uv);
    mesh.rounded = RoundedBox{
        .outline = area,
        .radius = *radius,
        .softness = softness,
        .uvBounds = Rect::FromMinMax(Vector2::Min(lowest, highest), Vector2::Max(lowest, highest))};
    return mesh;
}

ImageMesh ImageMesh::RoundedEdge(const QRectF& area, const Rect& uv, float fullRadius, float softness,
                                 float depth, MiddleReach reach) {
    ImageMesh mesh = RoundedQuad(area, uv, fullRadius, softness);
    if (!mesh.rounded) {
        return mesh;
    }
    // Between the centres of the corners along a side, a pixel's distance from the outline is its distance
    // from that side, so the inside is whole from the line's soft edge in; past the centres both ways, from
    // the corners' curves in too.
    const qreal line = depth + softness / 2;
    const qreal corners = std::max<qreal>(mesh.rounded->radius, line);
    if (2 * corners > area.width() || 2 * corners > area.height()) {
        return mesh;
    }
    const qreal sides = reach == MiddleReach::ToTheLine ? line : corners;
    const qreal half = softness / 2;
    // One grid for the edge and the middle, in from the quad's sides: the line, then the corners.
    const std::array xs{area.left() - half,     area.left() + sides,  area.left() + corners,
                        area.right() - corners, area.right() - sides, area.right() + half};
    const std::array ys{area.top() - half,       area.top() + sides,    area.top() + corners,
                        area.bottom() - corners, area.bottom() - sides, area.bottom() + half};
    struct Spot {
        std::size_t column;
        std::size_t row;
    };
    // A piece by the grid's points it passes through, mirrored to each side. Every point of a neighbour
    // that lies on a piece's side is one of its corners, so the pieces meet side to side, and a box turned
    // on the screen leaves no pixel of its edge drawn twice or not at all.
    const auto piece = [&](std::initializer_list<Spot> spots, bool mirrorX, bool mirrorY) {
        Piece made;
        for (const Spot spot : spots) {
            const QPointF place(xs[mirrorX ? xs.size() - 1 - spot.column : spot.column],
                                ys[mirrorY ? ys.size() - 1 - spot.row : spot.row]);
            const Corner corner{.place = Vector2(place), .uv = UvAt(Vector2(place), area, uv)};
            // A part of the grid with no width, as where the middle reaches only past the corners, adds no
            // corner.
            if (made.empty() || (corner.place != made.back().place && corner.place != made.front().place)) {
                made.push_back(corner);
            }
        }
        return made;
    };
    const auto cell = [&](std::size_t column, std::size_t row, bool mirrorX, bool mirrorY) {
        return piece({{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}, mirrorX,
                     mirrorY);
    };
    std::vector<Piece> edge;
    std::vector<Piece> middle;
    for (const bool mirrorX : {false, true}) {
        for (const bool mirrorY : {false, true}) {
            // A corner, with the points where the middle and the sides' pieces meet it.
            edge.push_back(piece({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}, mirrorX, mirrorY));
        }
        // A side's piece, out from the line.
        edge.push_back(cell(0, 2, mirrorX, false));
        edge.push_back(cell(2, 0, false, mirrorX));
        // Where it reaches to the line, the middle along a side, between the corners.
        middle.push_back(cell(1, 2, mirrorX, false));
        middle.push_back(cell(2, 1, false, mirrorX));
    }
    middle.push_back(cell(2, 2, false, false));
    // A pill or a circle, with no middle past its corners, is drawn whole: a middle between its ends alone
    // would be a node more, and an opaque batch more in every clip that holds one.
    if (middle.back().size() < 3) {
        return mesh;
    }
    std::erase_if(middle, [](const Piece& part) { return part.size() < 3; });
    std::erase_if(edge, [](const Piece& part) { return part.size() < 3; });
    mesh.pieces = std::move(edge);
    mesh.middle = std::move(middle);
    return mesh;
}

ImageMesh ImageMesh::Sliced(const QRectF& area, const Rect& uv, QMarginsF border, const QMarginsF& uvBorder) {
    border *= std::min({1.0, area.width() / std::max(border.left() + border.right(), 1.0),
                        area.height() / std::max(border.top() + border.bottom(), 1.0)});
    const QRectF middle = area.marginsRemoved(border);
    const std::array xs{area.left(), middle.left(), middle.right(), area.right()};
    const std::array ys{area.top(), middle.top(), middle.bottom(), area.bottom()};
    const std::array<qreal, 4> us{uv.XMin(), uv.XMin() + uvBorder.left(), uv.XMax() - uvBorder.right(),
                                  uv.XMax()};
    const std::array<qreal, 4> vs{uv.YMax(), uv.YMax() - uvBorder.top(), uv.YMin() + uvBorder.bottom(),
                                  uv.YMin()};

    ImageMesh mesh;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            mesh.AddQuad({QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])},
                         Rect::FromMinMax({us[column], vs[row + 1]}, {us[column + 1], vs[row]}));
        }
    }
    return mesh;
}

void ImageMesh::Keep(Vector2 point, Vector2 normal) {
    for (std::vector<Piece>* part : {&pieces, &middle}) {
        for (Piece& piece : *part) {
            piece = Cut(piece, point, normal);
        }
    }
}

void ImageMesh::KeepSector(Vector2 centre, float startDegrees, float sweepDegrees) {
    // Two cuts give a sector of at most half a turn, so a wider one is made of two.
    ImageMesh rest;
    if (sweepDegrees > HalfTurn) {
        rest = *this;
        rest.KeepSector(centre, startDegrees + HalfTurn, sweepDegrees - HalfTurn);
    }
    Keep(centre, Heading(startDegrees + QuarterTurn));
    Keep(centre, Heading(startDegrees + std::min(sweepDegrees, HalfTurn) - QuarterTurn));
    std::ranges::move(rest.pieces, std::back_inserter(pieces));
    std::ranges::move(rest.middle, std::back_inserter(middle));
}

MeshPtr ImageMesh::Build() const {
    return Build(pieces);
}

MeshPtr ImageMesh::BuildMiddle() const {
    return Build(middle);
}

MeshPtr ImageMesh::Build(const std::vector<Piece>& parts) {
    QList<MeshVertex> vertices;
    QList<quint32> triangles;
    for (const Piece& piece : parts) {
        const auto first = static_cast<quint32>(vertices.size());
        for (const Corner& corner : piece) {
            vertices.append(
                {.position = Vector3(corner.place), .uv = corner.uv, .color = {1, 1, 1, corner.alpha}});
        }
        for (quint32 index = 2; index < piece.size(); ++index) {
            triangles << first << first + index - 1 << first + index;
        }
    }
    return triangles.isEmpty() ? nullptr : Mesh::Create(vertices, triangles);
}

ImageMesh::Piece ImageMesh::Cut(const Piece& piece, Vector2 point, Vector2 normal) {
    Piece kept;
    for (std::size_t index = 0; index < piece.size(); ++index) {
        const Corner& from = piece[index];
        const Corner& to = piece[(index + 1) % piece.size()];
        const float fromDepth = Vector2::Dot(from.place - point, normal);
        const float toDepth = Vector2::Dot(to.place - point, normal);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Vector2::Lerp(from.place, to.place, t), Vector2::Lerp(from.uv, to.uv, t),
                            Maths::Lerp(from.alpha, to.alpha, t)});
        }
    }
    return kept;
}

ImageMesh ImageMesh::Plain(const QRectF& area, const Rect& uv) {
    ImageMesh mesh;
    mesh.AddQuad(area, uv);
    return mesh;
}

void ImageMesh::AddQuad(const QRectF& area, const Rect& uv) {
    pieces.push_back({{Vector2(area.bottomLeft()), uv.Min()},
                      {Vector2(area.topLeft()), {uv.XMin(), uv.YMax()}},
                      {Vector2(area.topRight()), uv.Max()},
                      {Vector2(area.bottomRight()), {uv.XMax(), uv.YMin()}}});
}

} // namespace Vexlin
