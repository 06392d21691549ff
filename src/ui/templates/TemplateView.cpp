#include "ui/templates/TemplateView.h"

#include "core/logging/ConsoleLog.h"
#include "core/utility/DebugManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/TypeName.h"

namespace Vexlin::Templates {

namespace {

void AddIfPresent(QList<Task<TaskOutcome>>& list, const Task<TaskOutcome>& task) {
    if (task) {
        list.append(task);
    }
}

} // namespace

CancellationToken TemplateView::GetCancellationToken() const {
    return cancellationSource ? cancellationSource->Token() : CancellationToken();
}

void TemplateView::PreBuild(const TemplatableModelPtr& /*model*/) {
    EndBuild();
    cancellationSource.emplace();
    // Each build has its own lists, so that a build abandoned before its waits ends leaves nothing behind.
    loadingTasks.clear();
    postLoadingTasks.clear();
    buildGate.emplace();
    loadingTasks.append(buildGate->GetTask());
}

void TemplateView::Build(const TemplatableModelPtr& /*model*/, const CreationDataPtr& /*creationData*/) {
    hasCleaned = false;
}

void TemplateView::PostBuild() {
    if (buildGate) {
        buildGate->TrySetResult(TaskOutcome::Success());
        buildGate.reset();
    }
}

void TemplateView::Cleanup() {
    EndBuild();
    loadingTasks.clear();
    postLoadingTasks.clear();
    hasCleaned = true;
}

void TemplateView::EndBuild() {
    if (cancellationSource && !cancellationSource->IsCancelled()) {
        cancellationSource->Cancel();
    }
    cancellationSource.reset();
    if (buildGate) {
        buildGate->TrySetResult(TaskOutcome::Cancelled());
        buildGate.reset();
    }
}

Task<PhaseOutcome> TemplateView::AwaitLoading() {
    return AwaitPhase(std::exchange(loadingTasks, {}));
}

Task<PhaseOutcome> TemplateView::AwaitPostLoading() {
    return AwaitPhase(std::exchange(postLoadingTasks, {}));
}

void TemplateView::AddLoadingTasks(const Task<TaskOutcome>& task) {
    AddIfPresent(loadingTasks, task);
}

void TemplateView::AddLoadingTasks(const QList<Task<TaskOutcome>>& tasks) {
    for (const Task<TaskOutcome>& task : tasks) {
        AddIfPresent(loadingTasks, task);
    }
}

void TemplateView::AddPostLoadingTasks(const Task<TaskOutcome>& task) {
    AddIfPresent(postLoadingTasks, task);
}

void TemplateView::AddPostLoadingTasks(const QList<Task<TaskOutcome>>& tasks) {
    for (const Task<TaskOutcome>& task : tasks) {
        AddIfPresent(postLoadingTasks, task);
    }
}

void TemplateView::OnDestroy() {
    // The factory hears of it first, while the view still holds its build.
    Destroyed.RaiseGuarded(this);
    if (!hasCleaned && !DebugManager::ApplicationQuitting()) {
        EngineLog::Warning(QString("Looks like you missed an explicit %1.Cleanup() method call")
                               .arg(TypeName(typeid(*this))));
        Cleanup();
    }
}

Task<PhaseOutcome> AwaitPhase(QList<Task<TaskOutcome>> tasks) {
    // Waited for all at once, not one after another: a card's phase holds the fields of both of its faces,
    // and each of them that ends after the one before would resume the phase once more.
    if (const AllEnded all(tasks); all.Waits()) {
        co_await all.Ended();
    }
    PhaseOutcome phase{true, {}};
    for (const Task<TaskOutcome>& task : tasks) {
        TaskOutcome outcome;
        try {
            outcome = task.Result();
        } catch (const OperationCancelled&) {
            outcome = TaskOutcome::Cancelled();
        } catch (const std::exception& error) {
            outcome = TaskOutcome::Failure(QString::fromUtf8(error.what()));
        }
        phase.success = phase.success && outcome.success;
        if (!outcome.error.isEmpty()) {
            phase.errors.append(outcome.error);
        }
    }
    co_return phase;
}

} // namespace Vexlin::Templates
