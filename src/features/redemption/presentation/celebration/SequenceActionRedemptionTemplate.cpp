/*
 * Plays redemption records as a sequence of steps, kind by kind. The property field hands a record
 * list to an action through Init; the chain then collects the actions that have data, so Init has
 * to come before the chain's Preload. Within an action, one step is active while the next is
 * already made and initialising, hidden. When no further step can be made, the action raises
 * OnLastExecute, and the chain starts preloading the following kind. Steps belong to the action
 * that made them, and destroying one gives its template back to the factory.
 */
#include "features/redemption/presentation/celebration/SequenceActionRedemptionTemplate.h"

#include "core/logging/ConsoleLog.h"
#include "engine/tasks/Tasks.h"
#include "features/redemption/presentation/celebration/RedemptionTemplateFactory.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Redemption {
namespace {

constexpr ConsoleLog Log{"SequenceActionRedemptionTemplate"};

} // namespace

void SequenceActionRedemptionTemplate::Init(std::shared_ptr<RedemptionStepDataList> steps,
                                            Ref<LayeredScene> scene) {
    stepData = std::move(steps);
    layeredScene = std::move(scene);
}

// The stored task doubles as the marker that loading has begun, so repeated calls start nothing
// new and ExecuteInternal can await the same task.
void SequenceActionRedemptionTemplate::Preload() {
    if (!firstLoad) {
        firstLoad = PreloadFirstAsync(GetCancellationToken());
    }
}

// The records are sorted out first because PreloadNext picks by index: with activeIndex at -1 it
// takes record 0, which must be one that stays.
Task<> SequenceActionRedemptionTemplate::PreloadFirstAsync(CancellationToken token) {
    co_await ProcessDataAsync(token);
    if (!token.IsCancelled()) {
        co_await PreloadNext(token);
    }
}

Task<> SequenceActionRedemptionTemplate::ProcessDataAsync(CancellationToken token) {
    if (!HasData() || token.IsCancelled()) {
        co_return;
    }
    // The list keeps its own: records are asked one at a time, last first, and dropped when empty.
    const std::shared_ptr<RedemptionStepDataList> records = stepData;
    // Going backwards keeps the remaining indices valid while entries are removed: dropping record
    // 2 of three leaves 1 and 0 where they were.
    for (qsizetype index = records->size() - 1; index >= 0; --index) {
        const RedemptionStepDataPtr record = records->at(index);
        if (record) {
            co_await record->AwaitLoading();
        }
        if (token.IsCancelled()) {
            co_return;
        }
        if (!record || !record->HasData()) {
            records->removeAt(index);
        }
    }
}

Task<bool> SequenceActionRedemptionTemplate::PreloadNext(CancellationToken token) {
    if (nextStep) {
        Log.Warning("Overriding next step!");
        RemoveNextStep();
    }
    const Ref<RedemptionTemplateFactory> factory = RedemptionTemplateFactory::Instance();
    const int next = activeIndex + 1;
    // A record whose template the factory cannot make (a container key the app has no look for) is left out;
    // the kind goes on with the rest.
    while (factory && HasData() && next >= 0 && next < stepData->size()) {
        const RedemptionStepDataPtr record = stepData->at(next);
        const RedemptionCelebrationType type = Type();
        nextStep = co_await factory->CreateStepOfKindAsync(type, record, attach.Get(), token);
        if (nextStep) {
            // Whoever destroys the step, and whenever, its template is given back once.
            const Ref<SceneObject> instance = nextStep->Object();
            // Registered before the cancel check, so a step made just before cancellation also
            // returns its template. The lambda holds the record itself, so its keys are still
            // there after the list has let go of it.
            instance->Destroyed.Add(instance.Get(), [type, record] {
                if (const Ref<RedemptionTemplateFactory> owner = RedemptionTemplateFactory::Instance()) {
                    owner->Release(type, *record);
                }
            });
            if (token.IsCancelled()) {
                co_return false;
            }
            // Started but not awaited: ExecuteInternal waits for this task when the step's turn
            // comes. A record that is not an IPropertyFieldModel is passed as null.
            nextStepLoad = nextStep->Init(std::dynamic_pointer_cast<Fields::IPropertyFieldModel>(record),
                                          layeredScene, next);
            nextStep->SetVisibility(false);
            co_return true;
        }
        // A null step after cancellation does not mean the template is missing, so the record
        // stays in the list.
        if (token.IsCancelled()) {
            co_return false;
        }
        stepData->removeAt(next);
    }
    co_return false;
}

// Shows the prepared step, waits for its initialisation, prepares the one after it, then plays.
// With two records the first round makes step 1 before playing step 0; the second finds nothing
// more, raises OnLastExecute and plays step 1. A cancelled token during the first load gives
// false, a cancelled action gives true.
Task<bool> SequenceActionRedemptionTemplate::ExecuteInternal() {
    const CancellationToken token = GetCancellationToken();
    if (!firstLoad) {
        Log.Warning("Did not preload!");
        firstLoad = PreloadFirstAsync(token);
    }
    SetLoading(true);
    co_await *firstLoad;
    if (token.IsCancelled()) {
        co_return false;
    }
    SetLoading(false);
    if (IsCancelled()) {
        co_return true;
    }
    // If no first step could be made, the loop is skipped and OnLastExecute is not raised, so the
    // next kind begins loading only when it is executed.
    while (!IsCancelled() && nextStep && nextStepLoad) {
        activeStepLoaded = false;
        RemoveActiveStep();
        nextStep->SetVisibility(true);
        SetLoading(true);
        // The task is copied because RemoveNextStep can reset the member while this run is
        // suspended.
        const Task<TaskOutcome> loading = *nextStepLoad;
        co_await loading;
        SetLoading(false);
        // The handover must be complete before PreloadNext: it counts from activeIndex, and a
        // nextStep still set would be removed as a leftover.
        activeStep = nextStep;
        ++activeIndex;
        activeStepLoaded = true;
        nextStep = nullptr;
        nextStepLoad.reset();
        if (IsCancelled()) {
            break;
        }
        const bool hasNext = co_await PreloadNext(token);
        if (IsCancelled()) {
            break;
        }
        if (!hasNext) {
            OnLastExecute.Raise();
        }
        if (activeStep) {
            co_await activeStep->Execute();
        }
    }
    RemoveActiveStep();
    co_return true;
}

// With an active step the call reports true, whether or not the step is passed it; between steps
// the base class answers.
bool SequenceActionRedemptionTemplate::Iterate() {
    if (activeStep) {
        if (activeStepLoaded) {
            activeStep->Iterate();
        }
        return true;
    }
    return SequenceActionRedemptionTemplateLoader::Iterate();
}

void SequenceActionRedemptionTemplate::CancelInternal() {
    CompleteActiveStep();
}

void SequenceActionRedemptionTemplate::Cleanup() {
    RemoveActiveStep();
    RemoveNextStep();
    SequenceActionRedemptionTemplateLoader::Cleanup();
}

void SequenceActionRedemptionTemplate::CompleteActiveStep() {
    if (activeStep) {
        activeStep->Cancel();
        // Does nothing if the run already took the step out during Cancel, since the exchange then
        // yields null.
        RemoveActiveStep();
    }
}

// A step's cleanup may end its run at once, and this action's run then removes the step itself: each
// removal takes the step out first.
void SequenceActionRedemptionTemplate::RemoveActiveStep() {
    if (const Ref<RedemptionSequenceStep> step = std::exchange(activeStep, nullptr)) {
        step->Cleanup();
        if (step) {
            Destroy(step->Object());
        }
    }
}

void SequenceActionRedemptionTemplate::RemoveNextStep() {
    if (const Ref<RedemptionSequenceStep> step = std::exchange(nextStep, nullptr)) {
        step->Cleanup();
        if (step) {
            Destroy(step->Object());
        }
    }
    // Cleared even when there was no step, so a load cannot remain without the step it belongs to.
    nextStepLoad.reset();
}

void SequenceActionRedemptionTemplate::SetLoading(bool shown) {
    if (!loadingScreen) {
        return;
    }
    if (shown) {
        loadingScreen->Show(true);
    } else {
        loadingScreen->Hide();
    }
}

void SequenceActionRedemptionTemplateChain::Preload() {
    if (templateGenerators) {
        return;
    }
    templateGenerators.emplace();
    for (const Ref<SequenceActionRedemptionTemplateLoader>& action : actions) {
        if (action && action->HasData()) {
            templateGenerators->append(action);
        }
    }
    if (!templateGenerators->isEmpty()) {
        // activeIndex is still -1 here, so this is the first kind. With no kinds it stays -1,
        // ActiveAction returns null and the chain ends at once with true.
        templateGenerators->at(activeIndex + 1)->Preload();
        activeIndex = 0;
    }
}

// Runs as the handler of OnLastExecute, while activeIndex still points at the kind that is
// playing; after the last kind it does nothing.
void SequenceActionRedemptionTemplateChain::PreloadNext() {
    const int next = activeIndex + 1;
    if (templateGenerators && next >= 0 && next < templateGenerators->size()) {
        templateGenerators->at(next)->Preload();
    }
}

Ref<SequenceActionRedemptionTemplateLoader> SequenceActionRedemptionTemplateChain::ActiveAction() const {
    if (!templateGenerators || activeIndex < 0 || activeIndex >= templateGenerators->size()) {
        return nullptr;
    }
    return templateGenerators->at(activeIndex);
}

// Runs the kinds one after another until the index passes the end. The result is true only if
// every kind that ran returned true.
Task<bool> SequenceActionRedemptionTemplateChain::ExecuteInternal() {
    Preload();
    bool result = true;
    bool first = true;
    while (!IsCancelled()) {
        const Ref<SequenceActionRedemptionTemplateLoader> action = ActiveAction();
        if (!action) {
            break;
        }
        if (!std::exchange(first, false)) {
            emit kindStarted();
        }
        // Attached only for the action's own run, so just the kind being played can trigger the
        // preload.
        action->OnLastExecute.Add(this, &SequenceActionRedemptionTemplateChain::PreloadNext);
        const bool completed = co_await action->Execute();
        result = result && completed;
        // Asked again because the action may have gone during the await.
        if (action) {
            action->OnLastExecute.Remove(this, &SequenceActionRedemptionTemplateChain::PreloadNext);
        }
        ++activeIndex;
    }
    co_return result;
}

bool SequenceActionRedemptionTemplateChain::Iterate() {
    if (const Ref<SequenceActionRedemptionTemplateLoader> action = ActiveAction()) {
        action->Iterate();
        return true;
    }
    return SequenceAction::Iterate();
}

void SequenceActionRedemptionTemplateChain::CancelInternal() {
    // Goes through the authored list, not the collected one, so kinds that were left out or have
    // not started are reached too.
    for (const Ref<SequenceActionRedemptionTemplateLoader>& action : actions) {
        if (action) {
            action->Cancel();
        }
    }
}

void SequenceActionRedemptionTemplateChain::Cleanup() {
    for (const Ref<SequenceActionRedemptionTemplateLoader>& action : actions) {
        if (action) {
            action->Cleanup();
        }
    }
    SequenceAction::Cleanup();
}

// A null value fails before anything changes, so the action keeps its earlier records. The action
// is given the shared list itself, which is why records it drops also vanish for the sender.
Task<TaskOutcome> RedemptionTemplateGeneratorPropertyField::SetValue(Value value) {
    const auto records = value.AsObject<RedemptionTemplateGeneratorPropertyFieldData>();
    if (!records) {
        return Done(TaskOutcome::Failure("Value is null"));
    }
    if (action) {
        action->Init(records->Data, records->LayeredScene);
    }
    return PropertyField::SetValue(std::move(value));
}

// OnDestroy calls this as well, so destroying the field also removes the action's active and
// prepared steps.
void RedemptionTemplateGeneratorPropertyField::Cleanup() {
    if (action) {
        action->Cleanup();
    }
}

} // namespace Vexlin::Redemption
