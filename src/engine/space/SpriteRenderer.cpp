/*
 * Draws a sprite as a single quad, built when first asked for and kept until the size or the
 * sprite changes, since the mesh holds both the corner positions and the picture's coordinates.
 * Moving the object does not rebuild it.
 */
#include "engine/space/SpriteRenderer.h"

#include "engine/space/Transform.h"

namespace Vexlin {

SpriteRenderer::SpriteRenderer(QObject* parent) : Renderer(parent) {
    for (const auto changed : {&SpriteRenderer::sizeChanged, &SpriteRenderer::spriteChanged}) {
        connect(this, changed, this, [this] {
            mesh = nullptr;
            MarkChanged();
        });
    }
}

void SpriteRenderer::SetSprite(const Sprite& value) {
    if (value == sprite) {
        return;
    }
    sprite = value;
    source.clear();
    emit spriteChanged();
}

void SpriteRenderer::SetSource(const QUrl& url) {
    if (url == source) {
        return;
    }
    SetSprite(url.isEmpty() ? Sprite() : Sprite::Load(url));
    source = url;
}

Surface SpriteRenderer::Geometry(const QMatrix4x4&) const {
    if (!mesh) {
        QList<MeshVertex> corners;
        for (const Vector2 corner : Mesh::QuadCorners) {
            // Shifts the corners so that the object lies in the middle: with a size of (4, 2),
            // corner (1, 1) lands at (2, 1).
            corners.append({Vector3((corner - Vector2(0.5F, 0.5F)) * Size()), sprite.uv.PointAt(corner)});
        }
        mesh = Mesh::FromQuads(corners);
    }
    return {.mesh = mesh, .texture = sprite.texture, .toWorld = Transform::LocalToWorldOf(Item())};
}

} // namespace Vexlin
