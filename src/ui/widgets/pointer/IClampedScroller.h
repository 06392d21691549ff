#pragma once

#include "engine/geometry/Vector2.h"

namespace Vexlin {

/// A scroller, other than a ScrollRect, that can tell a DragHandlerMediator when it has nowhere to go.
class IClampedScroller {
public:
    virtual ~IClampedScroller() = default;

    virtual bool IsClampedAlong(Axis axis) const = 0;
};

} // namespace Vexlin
