/*
 * Runs the load of one templated item and reports how it ended. `Initialize` cancels the load
 * before it, stores the new view, model and creation data, calls `Setup` and starts
 * `AwaitLoadingInternal`, which awaits the view's two phases in turn. The cancellation token ties
 * that coroutine to its own load: once `Initialize` or `Cleanup` has cancelled it, the coroutine
 * leaves without touching state that may belong to a later load. Failures go through `ErrorLog`,
 * which gathers the texts of a frame into one entry.
 */
#include "ui/templates/TemplateController.h"

#include "core/events/MonoEventSender.h"
#include "core/utility/DebugManager.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/TypeName.h"
#include "engine/time/Clock.h"

namespace Vexlin::Templates {

void TemplateControllerBase::Initialize(const Ref<TemplateView>& newView, const TemplatableModelPtr& newModel,
                                        const CreationDataPtr& newCreationData) {
    if (cancellationSource) {
        // The token is cancelled before the old task is completed, so that a waiter resumed by the
        // result already finds the old load given up.
        cancellationSource->Cancel();
    }
    cancellationSource.emplace();
    if (loadingTaskSource) {
        loadingTaskSource->TrySetResult(PhaseOutcome::Cancelled());
    }
    loadingTaskSource.emplace();
    view = newView;
    model = newModel;
    creationData = newCreationData;
    hasCleaned = false;
    Setup();
    AwaitLoadingInternal(cancellationSource->Token());
}

void TemplateControllerBase::Cleanup() {
    if (cancellationSource) {
        cancellationSource->Cancel();
        cancellationSource.reset();
    }
    if (loadingTaskSource) {
        loadingTaskSource->TrySetResult(PhaseOutcome::Cancelled());
        loadingTaskSource.reset();
    }
    loadComplete.Clear();
    view = {};
    model.reset();
    creationData.reset();
    hasCleaned = true;
}

void TemplateControllerBase::OnLoadComplete(const Lifetime& owner, LoadListener listener) {
    loadComplete.Add(owner, listener);
    // A load that has already ended raises no further event, so a late listener is told here.
    if (finishedLoading) {
        listener(successLoading, this);
    }
}

Task<PhaseOutcome> TemplateControllerBase::LoadingTask() const {
    return loadingTaskSource ? loadingTaskSource->GetTask() : Task<PhaseOutcome>();
}

Ref<SceneObject> TemplateControllerBase::ViewRoot() const {
    return viewRoot ? Ref<SceneObject>(viewRoot) : Object();
}

Task<> TemplateControllerBase::AwaitLoadingInternal(CancellationToken token) {
    // Kept by value, because a listener raised below may clean up or initialize the controller
    // again, which resets or replaces the member.
    const TaskCompletionSource<PhaseOutcome> source = *loadingTaskSource;
    SetLoadingState(true);
    finishedLoading = false;
    successLoading = false;

    const Ref<TemplateView> loadingView = view;
    // A build of the view that ends under the load gives it up, as when a waiter of the last load builds the
    // item again from inside its clean-up and the view's clean-up comes after: what it cancelled is no
    // failure.
    const CancellationToken build = loadingView ? loadingView->GetCancellationToken() : CancellationToken();
    const PhaseOutcome loadResult =
        loadingView ? co_await loadingView->AwaitLoading() : PhaseOutcome{false, {"The view is gone"}};
    if (token.IsCancelled()) {
        co_return;
    }
    // A cancelled build short-circuits the check: the outcome is false, nothing is logged and the
    // second phase is not awaited.
    bool outcome = !build.IsCancelled() && CheckForLoadingErrors(loadResult, "loading");
    if (outcome) {
        const PhaseOutcome postResult = loadingView ? co_await loadingView->AwaitPostLoading()
                                                    : PhaseOutcome{false, {"The view is gone"}};
        if (token.IsCancelled()) {
            co_return;
        }
        outcome = !build.IsCancelled() && CheckForLoadingErrors(postResult, "postLoading");
    }
    // The flags are set before the listeners run, so that one asking `LoadedSuccessfully` gets the
    // final answer.
    successLoading = outcome;
    finishedLoading = true;
    SetLoadingState(false);
    loadComplete.RaiseGuarded(successLoading, this);
    source.TrySetResult(loadResult);
}

void TemplateControllerBase::SetLoadingState(bool isLoading) {
    loadingRoot.SetActive(isLoading);
}

bool TemplateControllerBase::CheckForLoadingErrors(const PhaseOutcome& results, const QString& loadingType) {
    // Text outweighs the success flag: {true, {"x"}} fails, {true, {""}} passes, and {false, {}}
    // fails with the unknown error.
    const bool anyText =
        std::ranges::any_of(results.errors, [](const QString& text) { return !text.isEmpty(); });
    if (results.success && !anyText) {
        return true;
    }
    if (anyText) {
        ErrorLog().LogError(FailurePrefix(loadingType) + "' view because of the following errors: \n\t-'" +
                            results.errors.join("', \n\t-'") + "'");
    } else {
        ErrorLog().LogError(FailurePrefix(loadingType) + "' view because of an unknown error");
    }
    return false;
}

QString TemplateControllerBase::FailurePrefix(const QString& loadingType) const {
    const QString id = model ? model->Id() : QString();
    const QString name = model ? model->Name() : QString();
    const QString viewName = view ? view->Name() : QString();
    // `typeid` of a dereferenced null pointer throws, so the class is read only from a view that
    // still exists.
    const TemplateView* const shownView = view.Get();
    const QString viewClass = shownView ? TypeName(typeid(*shownView)) : QString();
    return id + " : '" + name + "' error: \n\t" + Name() + "<" + TypeName(typeid(*this)) + "> failed " +
           loadingType + " '" + viewName + " <" + viewClass + ">";
}

TemplateErrorLog& TemplateControllerBase::ErrorLog() const {
    static TemplateErrorLog log;
    return log;
}

void TemplateControllerBase::OnDestroy() {
    // The factory hears of it first, while the controller still holds its item.
    Destroyed.RaiseGuarded(this);
    if (!hasCleaned && !DebugManager::ApplicationQuitting()) {
        const QString modelId = model ? model->Id() : QString();
        EngineLog::Warning(QString("Looks like you missed an explicit %1.Cleanup() method call for '%2<%1>', "
                                   "modelId=%3")
                               .arg(TypeName(typeid(*this)), Name(), modelId));
        Cleanup();
    }
}

void TemplateErrorLog::LogError(const QString& error) {
    const std::int64_t frame = Clock::FrameCount();
    // The first error of a frame queues the event and later ones join its list: three errors in
    // frame 120 give one entry of three texts. `take` removes the list, so an error that comes
    // after it queues a new event.
    const bool created = !logStack.contains(frame);
    logStack[frame].append(error);
    if (created) {
        MonoEventSender::SendEvent(Lifetime::Forever(),
                                   [this, frame] { EngineLog::Error(logStack.take(frame).join("; \n\n")); });
    }
}

} // namespace Vexlin::Templates
