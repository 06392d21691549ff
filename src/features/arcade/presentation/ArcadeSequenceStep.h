#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <QStringList>

#include <memory>

namespace Vexlin {
class Animator;
}

namespace Vexlin::Arcade {

/// What the steps of an arcade's sequence are played with: one record a view, shared by its steps.
struct ArcadeSequenceData {
    /// The prize being revealed.
    int rewardId = 0;
    QStringList CollectibleIds;
};

using ArcadeSequenceDataPtr = std::shared_ptr<ArcadeSequenceData>;

/// One named beat of an arcade's sequence. It ends as soon as it starts, unless the scene says that
/// something else (an animation's event) ends it.
class ArcadeSequenceStep : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Starts the step over, with a new completion.
    void Play(ArcadeSequenceDataPtr data, OwnedCallback<> completeCb);
    /// Completes a waiting step; one that is not waiting only says so.
    virtual void End();
    /// Ends the step unless it waits to be ended.
    void EndStep();
    bool IsWaiting() const { return isWaiting; }

protected:
    virtual void PlayStep();

    AUTHORED(bool, disableAutoEnd, false);

    ArcadeSequenceDataPtr arcadeData;

private:
    OwnedCallback<> stepComplete;
    bool isWaiting = false;
};

/// A step that plays a state, sets a trigger, or hands the prize's index to an animator.
class AnimatorArcadeSequenceStep : public ArcadeSequenceStep {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AnimatorOptions : qint32 { Play = 0, SetTrigger = 1, SetInt = 2 };
    Q_ENUM(AnimatorOptions)

    using ArcadeSequenceStep::ArcadeSequenceStep;

protected:
    void PlayStep() override;

private:
    AUTHORED_REQUIRED(Animator, animator);
    AUTHORED(AnimatorOptions, options, AnimatorOptions::Play);
    /// A state, a trigger or an integer parameter.
    AUTHORED(QString, animationName);
};

/// A step that tells the scene which prize is revealed, through `sequence`, and can show that prize's own
/// object among the scene's.
class RewardIdEventArcadeSequenceStep : public ArcadeSequenceStep {
    Q_OBJECT
    QML_ELEMENT

public:
    using ArcadeSequenceStep::ArcadeSequenceStep;

    /// Shows the object of that prize alone.
    Q_INVOKABLE void ShowSelectedPrizeObject(int index);
    /// Shows every prize's object after a delay in seconds.
    Q_INVOKABLE void ShowAllPrizeObject(float delay);

signals:
    /// The scene's wiring: the index of the prize being revealed.
    void sequence(int rewardId);

protected:
    void PlayStep() override;

private:
    Task<> ShowAllLater(float delay);

    /// One object a prize, in prize order; a scene may have none.
    AUTHORED_LIST(SceneObject, prizeObjects);
};

} // namespace Vexlin::Arcade
