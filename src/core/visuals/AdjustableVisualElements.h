#pragma once

#include "core/visuals/AdjustableVisualController.h"

namespace Vexlin {

class ParticleSystem;

/// One thing to do to some targets as a group of visuals is switched.
class AdjustableVisualAction : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// To every target, in order.
    virtual void Apply() = 0;
};

/// Enables or disables components.
class AdjustableComponentToggleAction : public AdjustableVisualAction {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ActionType { Enable, Disable };
    Q_ENUM(ActionType)

    using AdjustableVisualAction::AdjustableVisualAction;

    void Apply() override;

private:
    AUTHORED(ActionType, action, ActionType::Enable);
    AUTHORED_LIST(QObject, targets);
};

/// Shows or hides objects.
class AdjustableObjectToggleAction : public AdjustableVisualAction {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ActionType { Show, Hide };
    Q_ENUM(ActionType)

    using AdjustableVisualAction::AdjustableVisualAction;

    void Apply() override;

private:
    AUTHORED(ActionType, action, ActionType::Show);
    AUTHORED_LIST(SceneObject, targets);
};

/// Plays, pauses or stops particle systems and those below them.
class AdjustableParticlesAction : public AdjustableVisualAction {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ActionType { Play, Stop, Pause };
    Q_ENUM(ActionType)

    using AdjustableVisualAction::AdjustableVisualAction;

    void Apply() override;

private:
    void Apply(ParticleSystem& system) const;

    AUTHORED(ActionType, action, ActionType::Play);
    AUTHORED_LIST(ParticleSystem, targets);
    /// Played or paused systems start as if they had run this long, in seconds.
    AUTHORED(float, time, 0);
};

/// Runs one list of actions as the group is switched on, and another as it is switched off. (QML reads a
/// property that starts with "on" as a signal handler, hence the names of the lists.)
class AdjustableVisualElement : public AdjustableVisualActivationGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    using AdjustableVisualActivationGroup::AdjustableVisualActivationGroup;

    void SetActiveState(bool active) override;

private:
    AUTHORED_LIST(AdjustableVisualAction, activateActions);
    AUTHORED_LIST(AdjustableVisualAction, deactivateActions);
};

} // namespace Vexlin
