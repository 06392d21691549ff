#pragma once

#include <array>

namespace Vexlin::DisplayableItems {

/// The groups of controls an item can switch on and off together: the whole item, the controls nested in
/// its faces, and those of its effects.
enum class InteractionLayer { Whole = 0, Nested = 1, Vfx = 2 };

inline constexpr std::array<InteractionLayer, 3> InteractionLayers{
    InteractionLayer::Whole, InteractionLayer::Nested, InteractionLayer::Vfx};

enum class Orientation { Portrait = 0, Landscape = 1 };

} // namespace Vexlin::DisplayableItems
