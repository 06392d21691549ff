#pragma once

#include <set>

namespace Vexlin::Collectibles {

/// The kinds of card layer that a shown item needs templates for.
enum class LayerTemplateType {
    None = -1,
    Award = 0,
    Motion = 1,
    Parallax = 2,
    Tilt = 3,
    Video = 4,
    Paint = 5
};

using LayerTemplateTypes = std::set<LayerTemplateType>;

} // namespace Vexlin::Collectibles
