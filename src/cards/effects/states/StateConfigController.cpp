/*
 * Spreads one configuration over groups of other controllers. A configuration is a list of (group
 * key, state key) pairs; `Load` finds each group in `lookup` and awaits `LoadState` on its
 * controllers one after another. `Initialize` and `Reset` are passed on to the controllers in
 * `target`, so the whole tree is filled and emptied together.
 */
#include "cards/effects/states/StateConfigController.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

template <class Action>
void StateConfigController::ForEachController(Action action) {
    for (const Ref<KeyPairObjectStateController>& pair : target) {
        for (const Ref<ObjectStateController>& controller : pair ? pair->value.Items() : Controllers{}) {
            if (controller) {
                action(*controller);
            }
        }
    }
}

void StateConfigController::Initialize() {
    // The base goes first: its first run calls the virtual `Reset`, which also resets the child
    // controllers. Initialising the children before it would have their look-ups emptied again.
    GenericObjectStateController::Initialize();
    lookup.Reset();
    ForEachController([](ObjectStateController& controller) { controller.Initialize(); });
}

void StateConfigController::Reset() {
    lookup.Reset();
    ForEachController([](ObjectStateController& controller) { controller.Reset(); });
    GenericObjectStateController::Reset();
}

QList<std::pair<QString, StateControllerConfigData>> StateConfigController::SavedStates() const {
    QList<std::pair<QString, StateControllerConfigData>> states;
    for (const Ref<KeyPairStateControllerConfigData>& pair : savedStates) {
        if (!pair) {
            continue;
        }
        StateControllerConfigData data;
        for (const Ref<StateControllerConfigValue>& value : pair->configValues) {
            if (value) {
                data.append({value->key, value->value});
            }
        }
        states.append({pair->key, data});
    }
    return states;
}

Task<TaskOutcome> StateConfigController::Load(StateControllerConfigData data) {
    for (const auto& [groupKey, stateKey] : data) {
        std::optional<Controllers> controllers;
        if (!lookup.TryGetValue(groupKey, controllers)) {
            // A group key that the look-up does not find is passed over, so a configuration may
            // name groups this controller lacks.
            continue;
        }
        if (!controllers) {
            co_return TaskOutcome::Failure("No Controllers");
        }
        for (const Ref<ObjectStateController>& controller : *controllers) {
            if (!controller) {
                continue;
            }
            const TaskOutcome outcome = co_await controller->LoadState(stateKey);
            if (!outcome.success) {
                // The first failure stops the rest. With the pairs (a, on) and (b, off), a failure
                // in b leaves group a in state "on"; nothing is rolled back.
                co_return outcome;
            }
        }
    }
    co_return TaskOutcome::Success();
}

} // namespace Vexlin::Collectibles
