#pragma once

#include "ui/templates/TemplateView.h"

#include <functional>

namespace Vexlin::Templates {

/// Logs the failures of one frame as one console error, at the end of the frame, so that a whole page of
/// failing items makes one entry for each family.
class TemplateErrorLog {
public:
    void LogError(const QString& error);

private:
    QHash<std::int64_t, QStringList> logStack;
};

/// Owns one templated item: holds its view and model, waits for the view's loading and post-loading tasks
/// behind a loading indicator, and reports the outcome once. Pooled by the factory, so every `Initialize`
/// starts a new load and abandons the one before.
class TemplateControllerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;
    using LoadListener = std::function<void(bool success, Ref<TemplateControllerBase> controller)>;

    /// Raised as the controller's object is destroyed, before the controller lets go of anything.
    Event<Ref<TemplateControllerBase>> Destroyed;

    void Initialize(const Ref<TemplateView>& view, const TemplatableModelPtr& model,
                    const CreationDataPtr& creationData);
    virtual void Cleanup();
    /// Ends the item when it is about to be built again where it stands, for another model of the same
    /// look. A controller may keep parts of the item (its overlays) for the next one to take up.
    virtual void CleanupForRebuild() { Cleanup(); }

    /// Called once when the current load ends, or at once when it already has. `Cleanup` drops listeners.
    void OnLoadComplete(const Lifetime& owner, LoadListener listener);
    void RemoveLoadListeners(const Lifetime& owner) { loadComplete.RemoveAll(owner); }

    /// The loading phase's outcome; (false, ["Cancelled"]) when the load is abandoned. Empty before a load.
    Task<PhaseOutcome> LoadingTask() const;

    const TemplatableModelPtr& GetModel() const { return model; }
    const CreationDataPtr& GetCreationData() const { return creationData; }
    Ref<TemplateView> GetView() const { return view; }
    Ref<SceneObject> ViewRoot() const;
    bool FinishedLoading() const { return finishedLoading; }
    bool SuccessLoading() const { return successLoading; }
    bool LoadedSuccessfully() const { return finishedLoading && successLoading; }
    bool HasCleaned() const { return hasCleaned; }

protected:
    /// One for each family, which the family's controller type gives.
    virtual TemplateErrorLog& ErrorLog() const;
    /// Called by `Initialize` before the load starts.
    virtual void Setup() {}
    virtual Task<> AwaitLoadingInternal(CancellationToken token);

    void SetLoadingState(bool isLoading);
    void OnDestroy() override;

private:
    bool CheckForLoadingErrors(const PhaseOutcome& results, const QString& loadingType);
    QString FailurePrefix(const QString& loadingType) const;
    void ReportLoaded(const TaskCompletionSource<PhaseOutcome>& source, const PhaseOutcome& loadResult);

    AUTHORED_REF(SceneObject, viewRoot);
    AUTHORED_REF(SceneObject, loadingRoot);

    Ref<TemplateView> view;
    TemplatableModelPtr model;
    CreationDataPtr creationData;
    std::optional<CancellationSource> cancellationSource;
    std::optional<TaskCompletionSource<PhaseOutcome>> loadingTaskSource;
    Event<bool, Ref<TemplateControllerBase>> loadComplete;
    bool hasCleaned = true;
    bool finishedLoading = false;
    bool successLoading = false;
};

/// The controller of one family: its view and model by their own types, and the family's error log. `Base`
/// is the kind of controller the family's items share.
template <class Traits, class Base = TemplateControllerBase>
class TemplateController : public Base {
public:
    using Base::Base;
    using View = typename Traits::View;
    using Model = typename Traits::Model;
    using CreationData = typename Traits::CreationData;

    Ref<View> GetView() const { return Base::GetView().template As<View>(); }
    std::shared_ptr<Model> GetModel() const { return std::dynamic_pointer_cast<Model>(Base::GetModel()); }
    std::shared_ptr<CreationData> GetCreationData() const {
        return std::dynamic_pointer_cast<CreationData>(Base::GetCreationData());
    }

protected:
    TemplateErrorLog& ErrorLog() const override {
        static TemplateErrorLog familyLog;
        return familyLog;
    }
};

} // namespace Vexlin::Templates
