#pragma once

#include "engine/controls/Sprite.h"
#include "engine/space/Renderer.h"

namespace Vexlin {

/// Draws a sprite in space: a flat picture of `size`, centred on its object and facing the camera that has
/// not been turned.
class SpriteRenderer : public Renderer {
    Q_OBJECT
    QML_ELEMENT
    /// A picture that ships with the app.
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY spriteChanged)

public:
    explicit SpriteRenderer(QObject* parent = nullptr);

    /// The drawn size, in the object's units.
    OBSERVABLE(Vexlin::Vector2, size, Size, Vector2::One());

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value);

    QUrl Source() const { return source; }
    void SetSource(const QUrl& url);

Q_SIGNALS:
    void spriteChanged();

protected:
    Surface Geometry(const QMatrix4x4& cameraToWorld) const override;

private:
    Sprite sprite;
    QUrl source;
    mutable MeshPtr mesh;
};

} // namespace Vexlin
