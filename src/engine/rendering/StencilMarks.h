#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"

#include <QMatrix4x4>

#include <optional>

namespace Vexlin {

/// The area that a flat surface has marked: its texture's square, as it lies on the screen.
struct StencilMark {
    /// From clip space to the marking surface's texture coordinates.
    QMatrix4x4 fromClipSpace;
    /// Its transparent parts are not marked.
    TexturePtr shape;
};

/// Stands in for a stencil buffer, which Qt Quick keeps for its own clipping. It remembers, for each
/// reference value, the last surface of this pass that wrote it; the surfaces drawn later use that one as a
/// mask.
namespace StencilMarks {

/// The values of `_StencilComp` and `_StencilOp` that have an effect.
enum Comparison { Equal = 3, NotEqual = 6 };
enum Operation { Replace = 2 };

void Clear();
void Write(int reference, const Mesh& mesh, const QMatrix4x4& toClipSpace, TexturePtr shape);
std::optional<StencilMark> Find(int reference);

} // namespace StencilMarks

} // namespace Vexlin
