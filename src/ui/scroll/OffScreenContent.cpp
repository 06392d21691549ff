#include "ui/scroll/OffScreenContent.h"

#include "ui/scrolltools/ScrollPorts.h"

#include <QAccessible>

namespace Vexlin {

bool OffScreenContent::MayWait() {
    const bool guiding = ScrollPorts::GuideInProgress && ScrollPorts::GuideInProgress();
    return !guiding && !QAccessible::isActive();
}

} // namespace Vexlin
