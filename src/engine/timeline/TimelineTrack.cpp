/*
 * Works out how strongly a clip counts at a given time: its rise from the start multiplied by its
 * fall towards the end.
 */
#include "engine/timeline/TimelineTrack.h"

#include "engine/geometry/Maths.h"

#include <QQuickItem>

namespace Vexlin {
namespace {

float Ramp(double elapsed, double length) {
    // A length of 0 means no fade, so the weight is full at once.
    return length > 0 ? Maths::SmoothStep(0, 1, static_cast<float>(elapsed / length)) : 1;
}

/// How long the end of `first` and the start of `second` run together.
double Overlap(const TimelineClip& first, const TimelineClip& second) {
    // Clips from 0 to 4 and from 3 to 6 overlap by 1. A gap gives a negative number, which the
    // `max` in `WeightOf` drops, and a clip compared with itself gives 0.
    const bool isInOrder = first.Start() < second.Start() && first.End() <= second.End();
    return isInOrder ? first.End() - second.Start() : 0;
}

} // namespace

void TimelineTrack::SetBinding(const Ref<QObject>& object) {
    const Ref<SceneObject> sceneObject = object.As<SceneObject>();
    binding = sceneObject ? Ref<QObject>(sceneObject->Item()) : object;
}

double TimelineTrack::End() const {
    double end = 0;
    for (const Ref<TimelineClip>& clip : clips) {
        end = std::max(end, clip->End());
    }
    return end;
}

float TimelineTrack::WeightOf(const TimelineClip& clip, double time, double timelineEnd) const {
    // Of two clips that meet at 2 s, only the second counts there.
    if (time < clip.Start() || time > clip.End() || (time == clip.End() && time < timelineEnd)) {
        return 0;
    }
    double blendIn = 0;
    double blendOut = 0;
    for (const Ref<TimelineClip>& other : clips) {
        blendIn = std::max(blendIn, Overlap(*other, clip));
        blendOut = std::max(blendOut, Overlap(clip, *other));
    }
    return Ramp(time - clip.Start(), blendIn > 0 ? blendIn : clip.EaseIn()) *
           Ramp(clip.End() - time, blendOut > 0 ? blendOut : clip.EaseOut());
}

} // namespace Vexlin
