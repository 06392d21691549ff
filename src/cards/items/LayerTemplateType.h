#pragma once

#include <set>

namespace Vexlin::DisplayableItems {

/// The kinds of animated art a shown item carries, which it needs templates for.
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

} // namespace Vexlin::DisplayableItems
