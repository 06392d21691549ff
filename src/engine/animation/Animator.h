#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/objects/Component.h"
#include "engine/time/Seconds.h"

#include <QSet>

#include <map>
#include <memory>
#include <optional>

namespace Vexlin {

class Playback;

/// What a layer of an animator is playing. All is empty while it plays nothing.
struct AnimatorStateInfo {
    QString name;
    /// In seconds.
    float length = 0;
    /// 0 at the start and 1 at the end. It goes on growing afterwards.
    float normalizedTime = 0;
    bool loop = false;

    bool IsName(const QString& stateName) const { return name == stateName; }
};

/// Plays the clips declared inside it, one at a time on each layer, on game time.
///
///     Animator {
///         AnimationClip { name: "Show"; opacity: [0, 1]; offsetY: [80, 0] }
///         AnimationClip { name: "Hide"; opacity: 0; onEnded: relay.TriggerAnimation() }
///     }
///
/// Its parameters are the QML properties declared on it: "Progress" is `property real progress`. Disabling it
/// pauses it. Deactivating its object starts it afresh, unless `keepStateOnDisable` is set.
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")

public:
    static constexpr int AnyLayer = -1;

    OBSERVABLE(float, speed, Speed, 1);
    OBSERVABLE(bool, keepStateOnDisable, KeepStateOnDisable, false);

    /// Enters a state and shows it inside the call; without a name, the first clip. Its events follow in the
    /// next animation phase, so a state played at time 1 still reports its end.
    Q_INVOKABLE void Play(const QString& state = {}, int layer = AnyLayer, float normalizedTime = 0);
    /// Leaves every state, and the animated values as they are.
    Q_INVOKABLE void Stop();
    /// Puts back the values from before any clip played, forgets the triggers and returns to the initial
    /// states.
    Q_INVOKABLE void Rebind();
    /// Takes a step by hand, as each frame does.
    void Advance(float seconds);

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// Whether the layer has a clip that loops or has not reached its end.
    bool IsPlaying(int layer = 0) const;
    /// How long, on the game's clock, until the layer's clip ends and goes on into `state`, as its frames
    /// advance it; none if it goes elsewhere, never ends by itself or is still.
    std::optional<Seconds> TimeToEnter(const QString& state, int layer = 0) const;
    bool HasState(const QString& state) const { return bool(FindClip(state)); }
    /// Without a name, the first clip. Empty if there is none.
    Ref<AnimationClip> FindClip(const QString& state = {}, int layer = AnyLayer) const;
    const QList<Ref<AnimationClip>>& Clips() const { return clips; }

    /// The trigger stays set until a clip takes it, in an animation phase. One that no clip has is ignored.
    Q_INVOKABLE void SetTrigger(const QString& trigger);
    Q_INVOKABLE void ResetTrigger(const QString& trigger) { triggers.removeAll(trigger); }
    bool HasTrigger(const QString& trigger) const;

    void SetBool(const QString& parameter, bool value) { SetParameter(parameter, value); }
    void SetInteger(const QString& parameter, int value) { SetParameter(parameter, value); }
    void SetFloat(const QString& parameter, float value) { SetParameter(parameter, value); }
    bool GetBool(const QString& parameter) const { return Parameter(parameter).toBool(); }
    int GetInteger(const QString& parameter) const { return Parameter(parameter).toInt(); }
    float GetFloat(const QString& parameter) const { return Parameter(parameter).toFloat(); }
    /// Whether a value (not a trigger) of that name has been set.
    bool HasParameter(const QString& parameter) const { return Parameter(parameter).isValid(); }

protected:
    void componentComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OriginalValue {
        QQmlProperty property;
        QVariant value;
    };

    void OnAnimating();
    void EnterInitialStates();
    void Enter(AnimationClip* clip, float normalizedTime, bool raisesEvents = true);
    void TakeRequests();
    bool MayEnter(const AnimationClip& clip) const;
    void RememberOriginals(const Playback& playback);
    void Reset();
    std::shared_ptr<Playback> Current(int layer) const;

    void SetParameter(const QString& parameter, const QVariant& value);
    QVariant Parameter(const QString& parameter) const;

    std::map<int, std::shared_ptr<Playback>> layers;
    /// Oldest first.
    QStringList triggers;
    /// The clips whose `when` has become true, and that have not played for it yet.
    QSet<const AnimationClip*> wanted;
    QList<OriginalValue> originals;
    bool begun = false;

    AUTHORED_LIST(AnimationClip, clips);
};

} // namespace Vexlin
