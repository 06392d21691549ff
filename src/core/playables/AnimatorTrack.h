#pragma once

#include "engine/timeline/TimelineTrack.h"

namespace Vexlin {

/// A stretch of an animator's "Progress", begun with a trigger.
class AnimatorClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(QString, trigger);
};

/// Sets an animator's trigger as each clip begins, and its "Progress" from 0 to 1 across the clip.
class AnimatorTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PROGRESS_PARAMETER = "Progress";

    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;
};

/// Does one thing to the bound object's animator each time the clip becomes active.
class AnimatorStateControlClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AnimatorOptions { Play, PlayRandomClip, SetTrigger, SetFloat, SetBool, SetInt, SetRandomInt };
    Q_ENUM(AnimatorOptions)

    using TimelineClip::TimelineClip;

    std::unique_ptr<TimelineBehaviour> CreateBehaviour() override;

    AUTHORED(AnimatorOptions, animatorOption, AnimatorOptions::Play);
    /// A state for `Play`, a parameter for the rest.
    AUTHORED(QString, paramName);
    AUTHORED(float, floatValue, 0);
    AUTHORED(int, intValue, 0);
    AUTHORED(bool, boolValue, false);
    AUTHORED(QStringList, randomClipName);
    /// `SetRandomInt` draws from the minimum up to but not including the maximum.
    AUTHORED(int, randomintMin, 0);
    AUTHORED(int, randomintMax, 0);
};

/// The track of `AnimatorStateControlClip`s, whose clips act by themselves.
class AnimatorStateControlTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineTrack::TimelineTrack;
};

} // namespace Vexlin
