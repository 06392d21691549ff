#include "cards/items/DisplayableItemViewBase.h"

#include "engine/controls/Selectable.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "ui/templates/ModelCast.h"

namespace Vexlin::DisplayableItems {

namespace {

/// A run that ended as it began: what `Task<bool>::Completed` gives, without the coroutine frame that it
/// makes and ends. The view's own actions end so, and every view and face runs its normal look at each build.
Task<bool> EndedWith(bool done) {
    auto state = std::make_shared<Detail::TaskStateOf<bool>>();
    state->value.emplace(done);
    state->Succeed();
    return Task<bool>(std::move(state));
}

/// Runs a template action by its own name, so that a face's actions and its template's run together.
class TemplateActionRef : public IDisplayableItemAction {
public:
    explicit TemplateActionRef(Ref<TemplateAction> action) : action(std::move(action)) {}
    QString Id() const override { return action ? action->Id() : QString(); }
    Task<bool> ExecuteAction(ActionParamsPtr parameters, CancellationToken token) override {
        return action ? action->ExecuteAction(std::move(parameters), std::move(token)) : EndedWith(false);
    }

private:
    Ref<TemplateAction> action;
};

} // namespace

void DisplayableItemViewBase::Build(const Templates::TemplatableModelPtr& model,
                                    const Templates::CreationDataPtr& creationData) {
    TemplateView::Build(model, creationData);
    const auto itemModel = Templates::ModelCast<IDisplayableItemModel>(model);
    const auto itemData = Templates::ModelCast<DisplayableItemCreationData>(creationData);
    SetOwned(itemModel && itemModel->MyOwnedCount() > 0);
    SetDisabled(itemData && itemData->ShowNotOwned && !isOwned);
    for (const InteractionLayer layer : InteractionLayers) {
        EnableInteraction(layer, itemData && itemData->HasInteractionLayer(layer));
    }

    // The view keeps its actions itself.
    if (!actionsKept) {
        const auto own = [this](const char* id, auto method) {
            RegisterOwnAction(std::make_shared<DisplayableItemAction>(
                id, DisplayableItemAction::ExecuteDelegate(this, method)));
        };
        own(DisplayableItemAction::INTERACTION_NORMAL, &DisplayableItemViewBase::SetInteractionNormal);
        own(DisplayableItemAction::INTERACTION_PRESSED, &DisplayableItemViewBase::SetInteractionPressed);
        own(DisplayableItemAction::ACTIVATE, &DisplayableItemViewBase::Activate);
        own(DisplayableItemAction::DEACTIVATE, &DisplayableItemViewBase::Deactivate);
        for (const Ref<TemplateAction>& action : templateActions) {
            RegisterOwnAction(std::make_shared<TemplateActionRef>(action));
        }
    }

    const auto fieldModel = Templates::ModelCast<Fields::IPropertyFieldModel>(model);
    if (propertyGroup) {
        AddLoadingTasks(propertyGroup->Evaluate(fieldModel));
    }
    if (disabledOverlayFields && isDisabled) {
        overlayFieldsEvaluated = true;
        AddLoadingTasks(disabledOverlayFields->Evaluate(fieldModel));
    }
    OnBuildComplete(model, itemData);
    HandlePressedStateChanged(false);
}

void DisplayableItemViewBase::OnBuildComplete(const Templates::TemplatableModelPtr& /*model*/,
                                              const DisplayableItemCreationDataPtr& /*creationData*/) {
    Q_EMIT buildCompleted();
}

void DisplayableItemViewBase::Cleanup() {
    if (propertyGroup) {
        propertyGroup->Cleanup();
    }
    if (disabledOverlayFields && std::exchange(overlayFieldsEvaluated, false)) {
        disabledOverlayFields->Cleanup();
    }
    // A run still going would act on this view while it shows the next item.
    CancelAllActions();
    actionsKept = keepingActions && !othersActions && !actionMap.isEmpty();
    if (!actionsKept) {
        actionMap.clear();
        othersActions = false;
    }
    ResetArtChecks();
    TemplateView::Cleanup();
}

void DisplayableItemViewBase::CleanupForRebuild() {
    keepingActions = true;
    Cleanup();
    keepingActions = false;
}

void DisplayableItemViewBase::DropKeptActions() {
    if (std::exchange(actionsKept, false)) {
        actionMap.clear();
        othersActions = false;
    }
}

void DisplayableItemViewBase::ResetArtChecks() {
    for (const Ref<AlphaChecker>& checker : alphaCheckers) {
        if (checker) {
            checker->ResetCheck();
        }
    }
    foundAlpha.reset();
    foundMotion = false;
}

void DisplayableItemViewBase::RegisterAction(const ActionPtr& newAction) {
    if (!newAction) {
        EngineLog::Warning("Attempting to add an action that is null [" + Name() + "]");
        return;
    }
    othersActions = true;
    actionMap[newAction->Id()].actions.append(newAction);
}

void DisplayableItemViewBase::RegisterOwnAction(const ActionPtr& newAction) {
    actionMap[newAction->Id()].actions.append(newAction);
}

Task<bool> DisplayableItemViewBase::ExecuteAction(const QString& id, ActionParamsPtr parameters) {
    const auto entry = actionMap.find(id);
    if (entry == actionMap.end()) {
        return EndedWith(false);
    }
    // The run before is cancelled as `CancelAction` would, from the entry found here. A run that kept nothing
    // of its token, as most do, would hear nothing of it: its source serves this run as a new one would.
    if (!entry->cts || entry->cts->IsCancelled() || entry->cts->IsObserved()) {
        if (entry->cts && !entry->cts->IsCancelled()) {
            entry->cts->Cancel();
        }
        entry->cts.emplace();
    }
    if (!runIds.contains(id)) {
        runIds.append(id);
    }
    const CancellationToken token = entry->cts->Token();
    // Copied, since an action may register another under the same id while it starts.
    const QList<ActionPtr> actions = entry->actions;
    if (actions.size() == 1) {
        // Most ids hold one action, the view's own, whose run ends at once: that run is the outcome.
        Task<bool> run = actions.front()->ExecuteAction(std::move(parameters), token);
        if (run.IsSucceeded()) {
            return run;
        }
        return AwaitRun({std::move(run)});
    }
    QList<Task<bool>> tasks;
    for (const ActionPtr& action : actions) {
        tasks.append(action->ExecuteAction(parameters, token));
    }
    // A view runs the actions of its state at every build; most need no wait for their outcome.
    if (const std::optional<bool> done = EndedAtOnce(tasks)) {
        return EndedWith(*done);
    }
    return AwaitRun(std::move(tasks));
}

std::optional<bool> DisplayableItemViewBase::EndedAtOnce(const QList<Task<bool>>& runs) {
    if (!std::ranges::all_of(runs, &Task<bool>::IsSucceeded)) {
        return std::nullopt;
    }
    return std::ranges::all_of(runs, [](const Task<bool>& run) { return run.Result(); });
}

Task<bool> DisplayableItemViewBase::AwaitRun(QList<Task<bool>> tasks) {
    const QList<bool> results = co_await WhenAll(std::move(tasks));
    co_return std::ranges::all_of(results, [](bool done) { return done; });
}

void DisplayableItemViewBase::CancelAction(const QString& id) {
    const auto entry = actionMap.find(id);
    if (entry != actionMap.end() && entry->cts && !entry->cts->IsCancelled()) {
        entry->cts->Cancel();
    }
}

void DisplayableItemViewBase::CancelAllActions() {
    // Gathered first: a run that ends on its cancellation may start or register another. Only the ids run
    // since the last time are looked at, not every id the view has. A run that kept nothing of its token
    // would hear nothing: its source is left for the id's next run.
    QVarLengthArray<CancellationSource, 16> running;
    for (const QString& id : std::exchange(runIds, {})) {
        const auto entry = actionMap.constFind(id);
        if (entry != actionMap.cend() && entry->cts && !entry->cts->IsCancelled() &&
            entry->cts->IsObserved()) {
            running.append(*entry->cts);
        }
    }
    for (const CancellationSource& source : running) {
        source.Cancel();
    }
}

void DisplayableItemViewBase::SetDisabled(bool disabled) {
    isDisabled = disabled;
    disabledOverlays.SetActive(isDisabled);
}

Task<bool> DisplayableItemViewBase::Activate(ActionParamsPtr /*parameters*/, CancellationToken /*token*/) {
    return EndedWith(true);
}

Task<bool> DisplayableItemViewBase::Deactivate(ActionParamsPtr /*parameters*/, CancellationToken /*token*/) {
    return EndedWith(true);
}

Task<bool> DisplayableItemViewBase::SetInteractionNormal(ActionParamsPtr /*parameters*/,
                                                         CancellationToken /*token*/) {
    pressedObjects.SetActive(false);
    return EndedWith(true);
}

Task<bool> DisplayableItemViewBase::SetInteractionPressed(ActionParamsPtr /*parameters*/,
                                                          CancellationToken /*token*/) {
    pressedObjects.SetActive(true);
    return EndedWith(true);
}

void DisplayableItemViewBase::EnableInteraction(InteractionLayer /*layer*/, bool /*enable*/) {}

bool DisplayableItemViewBase::HasAlpha() {
    if (alwaysHasAlpha) {
        foundAlpha = true;
    }
    if (foundAlpha == true) {
        return true;
    }
    const bool any = std::ranges::any_of(
        alphaCheckers, [](const Ref<AlphaChecker>& checker) { return checker && checker->Check(); });
    foundAlpha = any;
    return any;
}

bool DisplayableItemViewBase::HasMotion() {
    if (alwaysHasMotion) {
        foundMotion = true;
    }
    if (foundMotion != true) {
        foundMotion = false;
    }
    return *foundMotion;
}

bool DisplayableItemViewBase::HasInteractionLayer(InteractionLayer layer,
                                                  bool /*atCurrentOrientation*/) const {
    return std::ranges::any_of(interactionLayerGroups, [layer](const Ref<InteractionLayerGroup>& group) {
        return group && group->Layer() == layer;
    });
}

void DisplayableItemViewBase::HandleClicked() {
    OnViewTapped.RaiseGuarded(this);
}

void DisplayableItemViewBase::HandleDoubleClicked() {
    OnViewDoubleTapped.RaiseGuarded(this);
}

void DisplayableItemViewBase::HandleLongPressed() {
    OnViewLongPressed.RaiseGuarded(this);
}

void DisplayableItemViewBase::HandlePressedStateChanged(bool pressed) {
    // Made once: every build ends in the normal look.
    static const QString normal = DisplayableItemAction::INTERACTION_NORMAL;
    static const QString pressedLook = DisplayableItemAction::INTERACTION_PRESSED;
    ExecuteAction(pressed ? pressedLook : normal);
}

} // namespace Vexlin::DisplayableItems
