/*
 * Measures progress through a clip; testing the end first keeps a zero duration from being divided
 * by.
 */
#include "engine/timeline/TimelineClip.h"

namespace Vexlin {

float TimelineClip::ProgressAt(double time) const {
    if (time >= End()) {
        return 1;
    }
    return time <= Start() ? 0 : static_cast<float>((time - Start()) / Duration());
}

} // namespace Vexlin
