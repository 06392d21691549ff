#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/templates/TemplateTypes.h"

#include <optional>

namespace Vexlin::Templates {

/// The presentation of one templated item or sub-item. Building collects the asynchronous work it starts
/// (downloads, sub-views, effects) as loading and post-loading tasks, which the item's controller waits for.
/// Views are pooled: each hand-out is one build, and `Cleanup` ends it.
class TemplateView : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// Raised as the view's object is destroyed, before the view lets go of anything.
    Event<Ref<TemplateView>> Destroyed;

    /// Cancelled when the current build is replaced or cleaned up; never cancelled outside a build.
    CancellationToken GetCancellationToken() const;
    const QList<Task<TaskOutcome>>& LoadingTasks() const { return loadingTasks; }
    const QList<Task<TaskOutcome>>& PostLoadingTasks() const { return postLoadingTasks; }

    // The factory calls these three in this order, each time it hands the view out for a model.
    virtual void PreBuild(const TemplatableModelPtr& model);
    virtual void Build(const TemplatableModelPtr& model, const CreationDataPtr& creationData);
    virtual void PostBuild();
    virtual void Cleanup();
    /// Ends the build when the view is about to be built again where it stands, for another model of the
    /// same look. A view may keep parts of the build (its faces) for the next one to take up.
    virtual void CleanupForRebuild() { Cleanup(); }

    /// Waits for the build's loading tasks; the list is then spent.
    virtual Task<PhaseOutcome> AwaitLoading();
    virtual Task<PhaseOutcome> AwaitPostLoading();

    // Missing tasks are skipped. A parent view takes in a sub-view's tasks right after building it.
    void AddLoadingTasks(const Task<TaskOutcome>& task);
    void AddLoadingTasks(const QList<Task<TaskOutcome>>& tasks);
    void AddPostLoadingTasks(const Task<TaskOutcome>& task);
    void AddPostLoadingTasks(const QList<Task<TaskOutcome>>& tasks);

    bool HasCleaned() const { return hasCleaned; }

protected:
    void OnDestroy() override;

private:
    void EndBuild();

    QList<Task<TaskOutcome>> loadingTasks;
    QList<Task<TaskOutcome>> postLoadingTasks;
    std::optional<CancellationSource> cancellationSource;
    /// Open from `PreBuild` to `PostBuild`, so that nobody counts the item loaded before it is built.
    std::optional<TaskCompletionSource<TaskOutcome>> buildGate;
    bool hasCleaned = true;
};

/// Awaits every task and folds their outcomes: success when all succeeded, and every error text, in task
/// order. A task that throws counts as failed with its exception's text, so a phase always ends.
Task<PhaseOutcome> AwaitPhase(QList<Task<TaskOutcome>> tasks);

} // namespace Vexlin::Templates
