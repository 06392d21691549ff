#pragma once

#include "engine/events/Event.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

#include <functional>

namespace Vexlin {

/// Holds a level, 0 for minimized and 1 for maximized, and passes it on to its followers. Each kind shows the
/// level on one visual property, so a single leader can drive all of a panel's fades, sizes and switches.
class Enhanceable : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float level READ Level WRITE AuthorLevel NOTIFY levelShown)

public:
    using Callback = OwnedCallback<>;

    /// Raised after a level has been shown.
    Event<float> OnEnhance;

    float Level() const { return level; }
    /// Goes to a level in the kind's own way: at once, unless it is a transition.
    virtual void Enhance(float newLevel) { SetLevel(newLevel); }
    /// Shows a level at once.
    void SetLevel(float newLevel);
    void Reset() { SetLevel(0); }
    /// `onComplete` runs when the level is reached. It replaces a callback that is still waiting.
    virtual void Minimize(Callback onComplete = {}) { Aim(0, std::move(onComplete)); }
    virtual void Maximize(Callback onComplete = {}) { Aim(1, std::move(onComplete)); }

    /// While inactive, this and its followers store levels but show none. It does not touch the scene object.
    void SetActive(bool isActive);
    void AddSynchrony(const Ref<Enhanceable>& follower);
    void RemoveSynchrony(const Ref<Enhanceable>& follower);
    /// Shows the level, passes it on and reports it.
    void Sync();

Q_SIGNALS:
    void levelShown();

protected:
    /// Shows the level on the kind's property.
    virtual void RefreshLevel() {}

    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float NoTarget = -1;

    void AuthorLevel(float newLevel);
    void Aim(float target, Callback onComplete);
    bool Leads(const Enhanceable* other) const;
    Routine DelayedSync();

    /// The leader that this follows from the moment it wakes.
    AUTHORED_REF(Enhanceable, synchronizer);
    QList<Ref<Enhanceable>> synchronies;
    float level = 0;
    float targetLevel = NoTarget;
    Callback onEnhanceTargetComplete;
    bool active = true;
    bool awake = false;
};

} // namespace Vexlin
