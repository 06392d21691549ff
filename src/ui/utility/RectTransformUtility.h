#pragma once

#include "engine/geometry/RectTransform.h"

namespace Vexlin::RectTransformUtility {

/// Whether the size delta differs from what it was at the last call; false at the first.
bool HasSizeDeltaChanged(const Ref<RectTransform>& rect);

/// How many of the four corners are on the screen.
int CountCornersVisibleFrom(const Ref<RectTransform>& rect);
bool IsFullyVisibleFrom(const Ref<RectTransform>& rect);
bool IsVisible(const Ref<RectTransform>& rect);

} // namespace Vexlin::RectTransformUtility
