#pragma once

#include "engine/rendering/Texture.h"

namespace Vexlin {

/// What an image fetch gives: a texture, or the reason why there is none.
struct TextureResult {
    static TextureResult Failure(const QString& error) { return {nullptr, error}; }
    static TextureResult Cancelled() { return Failure(QStringLiteral("Cancelled")); }

    TexturePtr Texture{};
    QString Error{};
};

} // namespace Vexlin
