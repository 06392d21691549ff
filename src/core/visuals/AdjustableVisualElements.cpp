/*
 * Carries out the lists of actions that a switched group of visuals runs. The element picks a list
 * by the new state, and each action walks its own targets, so no state is kept between two
 * switches.
 */
#include "core/visuals/AdjustableVisualElements.h"

#include "engine/particles/ParticleSystem.h"

namespace Vexlin {

void AdjustableComponentToggleAction::Apply() {
    for (const Ref<QObject>& target : targets) {
        // Targets are plain objects, so one that is no Behaviour is passed over.
        if (auto* behaviour = dynamic_cast<Behaviour*>(target.Get())) {
            behaviour->SetEnabled(action == ActionType::Enable);
        }
    }
}

void AdjustableObjectToggleAction::Apply() {
    for (const Ref<SceneObject>& target : targets) {
        target->SetActive(action == ActionType::Show);
    }
}

void AdjustableParticlesAction::Apply() {
    // A system passes each of these on to the systems below it.
    for (const Ref<ParticleSystem>& target : targets) {
        Apply(*target);
    }
}

void AdjustableParticlesAction::Apply(ParticleSystem& system) const {
    switch (action) {
    case ActionType::Play:
        system.Simulate(time);
        system.Play();
        break;
    case ActionType::Pause:
        system.Simulate(time);
        break;
    case ActionType::Stop:
        system.Stop();
        break;
    }
}

void AdjustableVisualElement::SetActiveState(bool active) {
    // Nothing is undone by itself: what activateActions enabled stays enabled unless
    // deactivateActions turns it off.
    for (const Ref<AdjustableVisualAction>& action : active ? activateActions : deactivateActions) {
        action->Apply();
    }
}

} // namespace Vexlin
