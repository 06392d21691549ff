#include "ui/art/SceneEventSequence.h"

#include "engine/time/Clock.h"

namespace Vexlin {

void SceneEventSequence::Play() {
    Guarded([&] {
        orderedKeys.clear();
        for (const Ref<SequenceKey>& key : keys) {
            // Before the first of equal time: keys of one time fire in reverse order, as they always have.
            const auto later = std::ranges::find_if(
                orderedKeys, [&](const Ref<SequenceKey>& other) { return other->time >= key->time; });
            orderedKeys.insert(later, key);
        }
        timeSinceStart = 0;
        isPlaying = true;
        if (IsActiveInTree()) {
            CheckEvents();
        }
    });
}

void SceneEventSequence::OnEnable() {
    if (isPlaying) {
        CheckEvents();
    }
}

void SceneEventSequence::Update() {
    if (isPlaying) {
        timeSinceStart += Clock::DeltaTime();
        CheckEvents();
    }
}

void SceneEventSequence::CheckEvents() {
    while (!orderedKeys.isEmpty() && orderedKeys.first()->time <= timeSinceStart) {
        const Ref<SequenceKey> key = orderedKeys.takeFirst();
        emit key->fired();
    }
    // A sequence without keys, or whose keys have all fired, is done.
    if (orderedKeys.isEmpty()) {
        isPlaying = false;
    }
}

} // namespace Vexlin
