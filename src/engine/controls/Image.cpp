/*
 * Builds the outline of a picture that may be sliced and partly filled. `Outline` starts from the
 * whole shape, either the plain one of `RawImage` or one sliced by the border, and then cuts it
 * down to the fill amount. The cut is a straight edge for the four directions and a sector about
 * the centre for the two turning fills.
 */
#include "engine/controls/Image.h"

namespace Vexlin {
namespace {

constexpr float FullTurn = 360;

} // namespace

Image::Image(QQuickItem* parent) : RawImage(parent) {}

void Image::SetSprite(const Sprite& sprite) {
    SetTexture(sprite.texture);
    SetUvRect(sprite.uv);
}

ImageMesh Image::Outline(const QRectF& area, const Rect& uv) const {
    ImageMesh outline = FillAmount() > 0 ? WholeOutline(area, uv) : ImageMesh();
    if (FillAmount() < 1) {
        CutToFill(outline, Rect(area));
    }
    return outline;
}

ImageMesh Image::WholeOutline(const QRectF& area, const Rect& uv) const {
    const float border = SliceBorder();
    // An empty texture must be turned away here, as its size is the divisor below.
    if (border <= 0 || !GetTexture() || GetTexture()->Size().isEmpty()) {
        return RawImage::Outline(area, uv);
    }
    // The border as a share of the texture: 16 on a 64 by 32 texture gives 0.25 across and 0.5
    // down.
    const Vector2 share = Vector2(border, border) / Vector2(GetTexture()->Width(), GetTexture()->Height());
    return ImageMesh::Sliced(area, uv, {border, border, border, border},
                             {share.x, share.y, share.x, share.y});
}

void Image::CutToFill(ImageMesh& outline, const Rect& area) const {
    const float amount = FillAmount();
    // At 0.3, a fill from the left is cut 30% of the way across, and one from the right at 70%.
    const Vector2 fromStart = area.PointAt({amount, amount});
    const Vector2 fromEnd = area.PointAt({1 - amount, 1 - amount});
    switch (FillMethod()) {
    case Fill::FromLeft:
        return outline.Keep(fromStart, {-1, 0});
    case Fill::FromRight:
        return outline.Keep(fromEnd, {1, 0});
    case Fill::FromTop:
        return outline.Keep(fromStart, {0, -1});
    case Fill::FromBottom:
        return outline.Keep(fromEnd, {0, 1});
    case Fill::Clockwise:
        return outline.KeepSector(area.Center(), 0, amount * FullTurn);
    case Fill::CounterClockwise:
        // Starts back by the angle it covers: at 0.25 it begins at -90 and spans 90 degrees,
        // ending where the clockwise fill begins.
        return outline.KeepSector(area.Center(), -amount * FullTurn, amount * FullTurn);
    }
}

} // namespace Vexlin
