#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Animator;

/// Fires one of its triggers by index on an animator, so that data can choose an animation.
class AnimatorTriggerGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Play(int index);
    Q_INVOKABLE void play(int index) {
        Guarded([&] { Play(index); });
    }
    void SetTriggers(const QStringList& names) { triggers = names; }

private:
    AUTHORED_REF(Animator, animator);
    AUTHORED(QStringList, triggers);
};

/// One animator of a randomised group, with the trigger that ends its part.
class RandomizedAnimatorData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void TriggerAnimation() const;

    AUTHORED_REF(Animator, animator);
    /// Fired when the randomising stops.
    AUTHORED(QString, trigger);
    /// Seconds before it may be chosen again.
    float timer = 0;
};

/// Fires a trigger on animators of a group, chosen at random and at random intervals, in cycles if asked.
class RandomizedAnimatorGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LoopState { None, Trigger, Delay };

    using Component::Component;

    Q_INVOKABLE void Randomize();
    Q_INVOKABLE void StopRandomize();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetNextTriggerTime(float delay);
    void UpdateTrigger(float elapsed);
    void FireOnAll(const QString& name) const;

    AUTHORED(QString, introTrigger);
    AUTHORED(float, randomizeDelay, 0);
    AUTHORED(bool, randomizeOnAwake, true);
    /// A triggered animator may be chosen again after `minRepeatTime`.
    AUTHORED(bool, repeat, true);
    AUTHORED(float, minRepeatTime, 2);
    /// Seconds between two triggers: the least and the most.
    AUTHORED(Vexlin::Vector2, triggerTimeMinMax, Vector2(0, 1));
    AUTHORED(QString, trigger);
    AUTHORED_LIST(RandomizedAnimatorData, animatorData);
    /// Without repeats, starts a new cycle once every animator has been triggered.
    AUTHORED(bool, loop, false);
    AUTHORED(QString, loopTrigger);
    AUTHORED(float, loopTriggerDelay, 2);
    AUTHORED(float, loopDelay, 2);

    bool isRandomizing = false;
    float triggerTimer = 0;
    QList<Ref<RandomizedAnimatorData>> triggerables;
    QList<Ref<RandomizedAnimatorData>> delays;
    LoopState loopState = LoopState::None;
};

/// A trigger that a randomizer may fire, and how many entries in a row fire it once it is chosen.
class TriggerData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED(int, loopCount, 1);
};

/// Fires one of several triggers at random each time its animation state is entered: wire a clip's
/// `onEntered` to `OnStateEnter`.
class TriggerRandomizer : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mode { Default, DoNotRepeatLast, PlayAll };
    Q_ENUM(Mode)

    using QObject::QObject;

    Q_INVOKABLE void OnStateEnter(QObject* animator);

private:
    int ChooseIndex();

    AUTHORED(Mode, randomizationMode, Mode::Default);
    AUTHORED_LIST(TriggerData, triggers);

    int index = -1;
    QList<int> randomizationGroup;
    int loopsRemaining = 0;
};

/// Puts a random integer into an animator parameter each time its state machine is entered.
class RandomInteger : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void OnStateMachineEnter(QObject* animator) const;

private:
    AUTHORED(QString, parameterName);
    /// From 0 up to but not including this.
    AUTHORED(int, range, 5);
};

/// Decides, as it is made, whether the animator of its object keeps its state while the object is hidden.
class KeepAnimatorStateOnDisableSetter : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    AUTHORED(bool, value, true);
};

} // namespace Vexlin
