#pragma once

#include "engine/animation/Ease.h"
#include "engine/events/Lifetime.h"
#include "engine/tasks/Routine.h"
#include "engine/time/Seconds.h"

#include <cmath>
#include <concepts>
#include <functional>

namespace Vexlin {

/// Calls `apply` with the eased progress: 0 inside the call, then once a frame on game time, and last
/// exactly 1. The routine can be awaited or stopped. It is cancelled when `owner` goes, so `apply` may
/// capture that.
Routine Tween(Lifetime owner, Seconds duration, Ease::Type ease, std::function<void(float)> apply);

/// Runs a number, a vector or a colour from one value to another. Whole numbers are rounded on the way.
template <class T>
Routine Tween(const Lifetime& owner, T from, std::type_identity_t<T> to, Seconds duration, Ease::Type ease,
              std::function<void(std::type_identity_t<T>)> apply) {
    return Tween(owner, duration, ease, [from, to, apply = std::move(apply)](float progress) {
        if constexpr (std::integral<T>) {
            apply(static_cast<T>(std::llround(std::lerp(double(from), double(to), double(progress)))));
        } else {
            apply(from * (1 - progress) + to * progress);
        }
    });
}

} // namespace Vexlin
