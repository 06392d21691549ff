#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class FloatTransition;
class PointTracerTransition;
class Vector2Transition;

/// Plays transition timelines frame by frame, forwards or backwards, and shows their start again at the end.
class TransitionController : public Component {
    Q_OBJECT

public:
    using Component::Component;

    Q_INVOKABLE void Play(bool invert = false);
    Q_INVOKABLE void Stop();
    bool IsPlaying() const { return isPlaying; }
    virtual float GetTotalTime() const = 0;
    virtual void Process(float time) = 0;

protected:
    void Update() override;
    virtual void PlayInternal(bool invert) {}
    /// `atEnd` tells a run that ran out from one that was stopped.
    virtual void StopInternal(bool atEnd) {}

private:
    bool isPlaying = false;
    float timeSinceStart = 0;
};

/// Moves an object along a path, with timelines of numbers and pairs in step, and can go back and forth.
class PointTracerTransitionController : public TransitionController {
    Q_OBJECT
    QML_ELEMENT

public:
    using TransitionController::TransitionController;

    void Init();
    float GetTotalTime() const override;
    void Process(float time) override;

protected:
    void Awake() override;
    void PlayInternal(bool invert) override;
    void StopInternal(bool atEnd) override;

private:
    AUTHORED_REQUIRED(PointTracerTransition, transition);
    AUTHORED_LIST(FloatTransition, floatTransitions);
    AUTHORED_LIST(Vector2Transition, vector2Transitions);
    AUTHORED(bool, inverted, false);
    AUTHORED(bool, playOnAwake, false);
    /// Runs back the way it came at the end of each run.
    AUTHORED(bool, bounce, false);
};

/// Plays controllers chosen at random at random intervals; one that played sits out for a while.
class RandomizedTransitionController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    void RandomizeTimer();

protected:
    void Awake() override;
    void Update() override;

private:
    struct ActivatedTransition {
        Ref<TransitionController> Transition;
        float RepeatDelay = 0;
    };

    void CheckForActivation();

    AUTHORED_LIST(TransitionController, transitionControllers);
    /// The directions to choose from, inverted or not.
    AUTHORED(QList<bool>, states);
    /// Seconds between two plays: the least and the most.
    AUTHORED(Vexlin::Vector2, displayMinMax, Vector2(1, 1));
    AUTHORED(bool, displayImmediately, false);
    AUTHORED(float, repeatDelay, 1);
    AUTHORED(bool, playOnAwake, true);

    QList<Ref<TransitionController>> activationPool;
    QList<ActivatedTransition> activatedPool;
    bool isPlaying = false;
    float timer = 0;
};

} // namespace Vexlin
