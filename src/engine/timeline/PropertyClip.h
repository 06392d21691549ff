#pragma once

#include "engine/timeline/TimelineClip.h"

#include <QEasingCurve>
#include <QVariant>

namespace Vexlin {

/// A clip of a `PropertyTrack`: a number, a vector or a colour that goes from one value to another.
class PropertyClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(QVariant, from, From);
    OBSERVABLE(QVariant, to, To);
    OBSERVABLE(QEasingCurve, easing, Easing);

    using TimelineClip::TimelineClip;
};

} // namespace Vexlin
