#pragma once

#include "engine/tasks/Task.h"
#include "features/redemption/business/RedemptionCelebrationData.h"

#include <functional>

namespace Vexlin::Redemption {

/// What the claims of rewards need of the screens that show them; `app/` fills these in.
struct RedemptionPorts {
    /// Plays a celebration to its end: true unless the user left it for another screen. Unfilled, a claim is
    /// announced without one.
    static inline std::function<Task<bool>(CelebrationDataPtr)> PlayCelebration;
    /// Set while a guide step holds the flow; the celebration's steps hide what they mark for it meanwhile.
    static inline bool LockSequenceFlow = false;
};

} // namespace Vexlin::Redemption
