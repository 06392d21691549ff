/*
 * Stores a level and pushes it down through followers. Sync shows it, signals it, passes it to
 * each follower, runs a completion callback that is due and raises OnEnhance, in that order. An
 * inactive node stores the level but stops the push there, and its callback keeps waiting.
 */
#include "ui/enhanceables/Enhanceable.h"

#include "core/logging/VELog.h"
#include "engine/geometry/Maths.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {

void Enhanceable::SetLevel(float newLevel) {
    level = newLevel;
    Sync();
}

void Enhanceable::SetActive(bool isActive) {
    active = isActive;
    for (const Ref<Enhanceable>& follower : QList(synchronies)) {
        if (follower) {
            follower->SetActive(isActive);
        }
    }
}

void Enhanceable::AddSynchrony(const Ref<Enhanceable>& follower) {
    synchronies.removeAll(nullptr);
    // Refuses duplicates, itself and any follower that already leads here, since a ring would make
    // Sync and Leads recurse without end.
    if (synchronies.contains(follower) || follower->Leads(this)) {
        VELog::LogWarning("Attempting to add synchrony that already synchronizing!");
        return;
    }
    synchronies.append(follower);
}

void Enhanceable::RemoveSynchrony(const Ref<Enhanceable>& follower) {
    if (!synchronies.removeOne(follower)) {
        VELog::LogWarning("Attempting to remove synchrony that isn't synchronizing!");
    }
}

void Enhanceable::Sync() {
    if (!active) {
        return;
    }
    RefreshLevel();
    Q_EMIT levelShown();
    // A follower may wake others, which join the list.
    for (const Ref<Enhanceable>& follower : QList(synchronies)) {
        if (follower) {
            follower->Enhance(level);
        }
    }
    // The steps of a transition pass here too, so the callback waits for the level that was aimed
    // at.
    if (onEnhanceTargetComplete && Maths::Approximately(level, targetLevel)) {
        std::exchange(onEnhanceTargetComplete, {})();
        onEnhanceTargetComplete = {};
    }
    OnEnhance.Raise(level);
}

void Enhanceable::Awake() {
    awake = true;
    if (synchronizer) {
        // Adding a follower does not send it the level, so it is taken over here before the first
        // show.
        level = synchronizer->Level();
        synchronizer->AddSynchrony(this);
    }
    DelayedSync();
}

void Enhanceable::OnDestroy() {
    if (synchronizer) {
        synchronizer->synchronies.removeOne(Ref(this));
    }
    onEnhanceTargetComplete = {};
    OnEnhance.Clear();
}

void Enhanceable::AuthorLevel(float newLevel) {
    if (awake) {
        Guarded([&] { Enhance(newLevel); });
    } else {
        // Awake shows this level later, unless a leader's level replaces it.
        level = newLevel;
    }
}

void Enhanceable::Aim(float target, Callback onComplete) {
    // Both are set before Enhance, because a kind that goes at once completes within that call.
    targetLevel = target;
    onEnhanceTargetComplete = std::move(onComplete);
    Enhance(target);
}

bool Enhanceable::Leads(const Enhanceable* other) const {
    return other == this || std::ranges::any_of(synchronies, [other](const Ref<Enhanceable>& follower) {
               return follower && follower->Leads(other);
           });
}

Routine Enhanceable::DelayedSync() {
    Sync();
    // Values that are measured on other objects are only right once those have been laid out.
    co_await EndOfFrame();
    Sync();
}

} // namespace Vexlin
