#pragma once

#include "engine/geometry/Rect.h"
#include "engine/rendering/Texture.h"

namespace Vexlin {

/// A picture for an `Image`: a texture or a part of one. An empty sprite shows a plain box.
struct Sprite {
    TexturePtr texture;
    /// From (0, 0) at the texture's bottom left to (1, 1).
    Rect uv{0, 0, 1, 1};

    /// A picture that ships with the app. Author a sprite as its address.
    static Sprite Load(const QUrl& resource) { return {Texture::Load(resource)}; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Vexlin
