#pragma once

#include "engine/controls/Graphic.h"
#include "engine/controls/ImageMesh.h"
#include "engine/objects/RefreshingObservable.h"
#include "engine/rendering/Texture.h"

#include <QPointer>

namespace Vexlin {

class PictureLayer;

/// Shows a shared texture, or a plain box in its colour while it has none.
class RawImage : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    /// A picture that ships with the app.
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY textureChanged)
    Q_PROPERTY(bool hasTexture READ HasTexture NOTIFY textureChanged)

public:
    enum class Fit {
        Stretch,
        /// All of the picture, undistorted, in the middle.
        Contain,
        /// The middle of the picture, undistorted, over the whole item.
        Cover,
    };
    Q_ENUM(Fit)

    explicit RawImage(QQuickItem* parent = nullptr);
    ~RawImage() override;

    OBSERVABLE_REFRESHING(Fit, fit, FitMode, Reshape, Fit::Stretch);
    /// Rounds the corners.
    OBSERVABLE_REFRESHING(float, radius, Radius, Reshape, 0);
    /// The part of the texture that is shown, from (0, 0) at its bottom left to (1, 1).
    OBSERVABLE_REFRESHING(Vexlin::Rect, uvRect, UvRect, Reshape, Rect(0, 0, 1, 1));
    /// Drawn by the `PictureLayer` of a holder, when one has a layer and it is drawn in the plain look.
    OBSERVABLE_REFRESHING(bool, drawsOnPictureLayer, DrawsOnPictureLayer, update, false);
    /// An opaque colour known to lie under the whole picture, such as its backdrop's: the picture is mixed
    /// over it in its shader and drawn opaque, which costs less than blending and hides what it covers; a
    /// rounded one only in its middle, past its corners. Only for a picture in the plain look; transparent,
    /// as it is unless set, blends it as usual.
    OBSERVABLE_REFRESHING(QColor, colorBeneath, ColorBeneath, update, Qt::transparent);
    /// Says that the picture is the theme's glow, white and brightest in the middle of its square, falling
    /// smoothly to nothing at the circle inside its edges, which the plain look's shader then works out at
    /// each pixel instead of reading it: the software rasteriser spends about half its time reading textures.
    /// Drawn any other way, the picture is read as usual.
    OBSERVABLE_REFRESHING(bool, worksOutGlow, WorksOutGlow, update, false);

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(const TexturePtr& value);
    bool HasTexture() const { return texture != nullptr; }

    QUrl Source() const { return source; }
    void SetSource(const QUrl& url);

    /// Takes the size that the shown part of the texture has in pixels.
    void SetNativeSize();

Q_SIGNALS:
    void textureChanged();

protected:
    /// The outline over `area`, which shows the part `uv` of the texture.
    virtual ImageMesh Outline(const QRectF& area, const Rect& uv) const;

    /// Has the outline made again before the next frame.
    void Reshape();

    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    Vector2 NativeSize() const;
    /// Whether the picture goes to Qt Quick's batches, whose shader rounds the corners of its quad.
    bool RoundsInShader() const;
    /// Whether the middle of its rounded box, where nothing is cut, is drawn opaque apart from its edge: a
    /// box of an opaque colour, or a picture over one.
    bool DrawsMiddleOpaque() const;
    /// Whether that middle is its own opaque colour, so that it may reach along the sides to the edge.
    bool MiddleIsOwnColor() const;
    void BuildMesh();

    TexturePtr texture;
    QUrl source;
    QMetaObject::Connection textureWatch;
    MeshPtr mesh;
    /// What the shader cuts `mesh` to, and whether `mesh` was made for that shader.
    std::optional<RoundedBox> rounded;
    bool meshRoundsInShader = false;
    /// The middle that is drawn opaque, and whether `mesh` leaves one out.
    MeshPtr middle;
    bool meshDrawsMiddleOpaque = false;
    bool meshMiddleIsOwnColor = false;
    /// The layer that draws it, while one does.
    QPointer<PictureLayer> drawnOn;
};

} // namespace Vexlin
