#pragma once

#include "engine/controls/RawImage.h"
#include "engine/controls/Sprite.h"

namespace Vexlin {

/// A sprite or a plain box that can be stretched in nine slices and filled in part, like a meter. It takes
/// the place of Qt's `Image` in files that import `Vexlin`.
class Image : public RawImage {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where the fill starts. The last two sweep around the middle, from the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
    Q_ENUM(Fill)

    explicit Image(QQuickItem* parent = nullptr);

    /// The share that is drawn, from 0 to 1.
    OBSERVABLE_REFRESHING(float, fillAmount, FillAmount, Reshape, 1);
    OBSERVABLE_REFRESHING(Fill, fillMethod, FillMethod, Reshape, Fill::FromLeft);
    /// This many pixels along each edge of the sprite keep their size when it is stretched.
    OBSERVABLE_REFRESHING(float, sliceBorder, SliceBorder, Reshape, 0);

    Sprite GetSprite() const { return {GetTexture(), UvRect()}; }
    void SetSprite(const Sprite& sprite);

protected:
    ImageMesh Outline(const QRectF& area, const Rect& uv) const override;

private:
    ImageMesh WholeOutline(const QRectF& area, const Rect& uv) const;
    void CutToFill(ImageMesh& outline, const Rect& area) const;
};

} // namespace Vexlin
