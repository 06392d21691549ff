#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Keyframes.h"

#include <limits>

namespace Vexlin {

/// One named state of an Animator: what moves, for how long, and how the state is reached. It is itself the
/// keyframes of one target (the animator's object by default), and holds `Keyframes` for further ones.
class AnimationClip : public Keyframes {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "contents")

public:
    OBSERVABLE(QString, name, Name);
    /// In seconds. A clip of no length is a pose.
    OBSERVABLE(float, duration, Duration, 0.25F);
    OBSERVABLE(bool, loop, Loops, false);
    /// Clips of different layers play at the same time.
    OBSERVABLE(int, layer, Layer, 0);
    /// Plays when the animator's object becomes active.
    OBSERVABLE(bool, initial, IsInitial, false);
    /// The clip that follows when this one has ended.
    OBSERVABLE(QString, next, Next);

    /// The trigger that starts the clip; its own name by default.
    OBSERVABLE(QString, trigger, AuthoredTrigger);
    /// The clip also starts whenever this becomes true. If it is true from the outset, the clip's end is
    /// shown.
    OBSERVABLE(bool, when, When, false);
    /// The states in which `trigger` and `when` count; all by default. In others they wait.
    OBSERVABLE(QStringList, from, From);
    /// Makes `trigger` and `when` wait until the current clip, or its present round, has ended.
    OBSERVABLE(bool, waitsForEnd, WaitsForEnd, false);

    /// Bind this to make the clip follow a value from 0 to 1 instead of time.
    OBSERVABLE(float, position, Position, FollowsTime);

    QString Trigger() const { return AuthoredTrigger().isEmpty() ? Name() : AuthoredTrigger(); }
    bool IsScrubbed() const { return Position() != FollowsTime; }

    /// The channels for one playing, which start from the values of this moment.
    std::vector<Channel> MakeChannels(QObject* defaultTarget) const;

    /// In the order of their moments.
    QList<Ref<AnimationEvent>> Events() const;

Q_SIGNALS:
    void entered();
    /// After the last frame has been applied; for a loop, after every round.
    void ended();

private:
    static constexpr float FollowsTime = std::numeric_limits<float>::lowest();

    AUTHORED_LIST(QObject, contents);
};

} // namespace Vexlin
