/*
 * Sorts a clip's mixed contents by type: keyframes become channels for one playing, events become
 * a timeline.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/records/StableSort.h"

namespace Vexlin {

std::vector<Channel> AnimationClip::MakeChannels(QObject* defaultTarget) const {
    std::vector<Channel> channels;
    // The clip's own channels come first, and what this call returns serves as the defaults of the
    // nested keyframes.
    const Defaults own = AddChannels(channels, {.target = defaultTarget});
    for (const Ref<QObject>& entry : contents) {
        if (const Ref<Keyframes> keyframes = entry.As<Keyframes>()) {
            keyframes->AddChannels(channels, own);
        }
    }
    return channels;
}

QList<Ref<AnimationEvent>> AnimationClip::Events() const {
    QList<Ref<AnimationEvent>> events;
    for (const Ref<QObject>& entry : contents) {
        if (const Ref<AnimationEvent> event = entry.As<AnimationEvent>()) {
            events.append(event);
        }
    }
    // Events at the same moment keep the order in which they were declared.
    StableSort(events, [](const auto& first, const auto& second) { return first->At() < second->At(); });
    return events;
}

} // namespace Vexlin
