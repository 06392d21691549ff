#pragma once

#include "core/config/EditionDependents.h"
#include "ui/pools/MonoBehaviourPool.h"
#include "ui/pools/TemplateTags.h"
#include "ui/templates/TemplateController.h"
#include "ui/templates/TemplateGroup.h"

#include <optional>

namespace Vexlin::Templates {

/// Turns models into items on screen. Each model names a template id; each id names the object templates of
/// a normal and a small view, in flat (`UITemplate`) and 3D (`MeshTemplate`) looks, authored in template
/// groups: one common to every edition and one for each edition, which restyles or adds looks. Controllers
/// and views are pooled by the object template they were made from, so scrolling lists reuse them.
///
/// This holds the logic for every family; `TemplateFactory` gives it a family's types.
class TemplateFactoryBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// A controller under `parent` holding a view built for the model, initialised and loading; none when
    /// no item can be built.
    Ref<TemplateControllerBase> Create(const TemplatableModelPtr& model, const CreationDataPtr& creationData,
                                       const Ref<QObject>& parent);
    /// Gives a controller made by `Create`, and its view, back to the pools. Others are left alone.
    void Destroy(const Ref<TemplateControllerBase>& controller);
    /// Builds a controller made by `Create` again for another model where it stands, with its view, when
    /// the model's look is made from the same object templates: a list that shows another item in a cell
    /// keeps the cell's objects instead of trading them through the pools. False, with nothing changed,
    /// when the looks differ.
    bool Rebuild(const Ref<TemplateControllerBase>& controller, const TemplatableModelPtr& model,
                 const CreationDataPtr& creationData);
    /// The same for a sub-view that `GetOrCreateView` made, for the sub-template entry that the model names.
    bool RebuildView(const Ref<TemplateView>& view, const QString& subTemplateKey, const QString& templateId,
                     const TemplatableModelPtr& model, const CreationDataPtr& creationData);
    /// A built sub-view under `parent`, for one entry of a model's sub-templates.
    Ref<TemplateView> GetOrCreateView(const QString& subTemplateKey, const QString& templateId,
                                      const TemplatableModelPtr& model, const CreationDataPtr& creationData,
                                      const Ref<QObject>& parent);
    void DestroyView(const Ref<TemplateView>& view);

    /// Deletes a share of the parked views, oldest first; returns how many.
    int ClearViewPool(float percentageToClear);
    /// Rebuilds the lookup for the running edition and deletes the parked objects. Items on screen survive.
    void InitializeTemplates();
    /// Preloads the views of every edition's groups, so that an edition switch needs no loading.
    Task<bool> LoadTemplatesAsync(CancellationToken cancellationToken);

    void ConfigAddAppTemplate(GameConfig::AppName appName, const Ref<TemplateGroup>& templateGroup);
    void ClearAppTemplates() { appTemplateGroups.Items().clear(); }

protected:
    void Awake() override;
    QString ClassName() const;

private:
    using TemplateMap = StringMap<Ref<Template>>;

    Ref<TemplateControllerBase> CreateItem(TemplateType type, const TemplatableModelPtr& model,
                                           const CreationDataPtr& creationData, const Ref<QObject>& parent);
    Ref<TemplateControllerBase> GetOrCreateController(const TemplateReference& controllerTemplate,
                                                      const Ref<QObject>& parent);
    Ref<TemplateView> GetOrCreateView(TemplateType type, const QString& templateId,
                                      const TemplatableModelPtr& model, const CreationDataPtr& creationData,
                                      const Ref<QObject>& parent);
    Ref<TemplateView> GetOrCreateView(const TemplateMap& dictionary, const QString& templateId,
                                      const QString& defaultId, const TemplatableModelPtr& model,
                                      const CreationDataPtr& creationData, const Ref<QObject>& parent);
    Ref<TemplateView> GetOrCreateView(const Template& record, const TemplatableModelPtr& model,
                                      const CreationDataPtr& creationData, const Ref<QObject>& parent);
    /// The record that the id names in the map, or else the default id's; `fallback` says which.
    static const Template* FindRecord(const TemplateMap& dictionary, const QString& templateId,
                                      const QString& defaultId, bool& fallback);
    void LogFallback(const QString& templateId, const QString& defaultId) const;
    /// The object template of the record's view in the size asked for: the small one where it has one.
    static TemplateReference ViewReference(const Template& record, const CreationDataPtr& creationData);
    /// Whether the handed-out view was made from the object template that the record gives at this size.
    bool MadeFrom(const Ref<TemplateView>& view, const Template& record, const CreationDataPtr& creationData);
    static void BuildView(const Ref<TemplateView>& view, const TemplatableModelPtr& model,
                          const CreationDataPtr& creationData);
    QString TemplateIdOf(TemplateType type, const TemplatableModelPtr& model) const;
    /// A copy of the object template under `parent`, or none (logged) when it has no `T`.
    template <class T>
    Ref<T> Copy(const ObjectTemplate& objectTemplate, const Ref<QObject>& parent);

    Ref<TemplateView> RemoveController(const Ref<TemplateControllerBase>& controller);
    bool RemoveView(const Ref<TemplateView>& view);
    /// Forgets and deletes a controller destroyed behind the factory's back; its view, when it had one.
    std::optional<Ref<TemplateView>> ReleaseController(const Ref<TemplateControllerBase>& controller);
    void Discard(const Ref<QObject>& component);
    void OnControllerDestroyed(Ref<TemplateControllerBase> controller);
    void OnViewDestroyed(Ref<TemplateView> view);

    void GenerateTemplateLookup();
    void ExtractTemplates(const Ref<TemplateGroup>& group);
    void ExtractTemplates(TemplateType type, const QList<Ref<Template>>& records);
    void ExtractSubTemplates(const QString& type, const QList<Ref<Template>>& records);

    /// The group every edition uses; a factory may leave it out and take everything from its editions'
    /// groups.
    AUTHORED_REF(TemplateGroup, commonTemplateGroup);
    AUTHORED_LIST(AppTemplateGroup, appTemplateGroups);
    AUTHORED(QString, defaultUiTemplateId);
    AUTHORED(QString, defaultMeshTemplateId);
    AUTHORED_LIST(SubTemplatePair, defaultSubTemplates);
    AUTHORED_REF(SceneObject, controllerPoolRoot);
    AUTHORED_REF(SceneObject, viewPoolRoot);

    TemplateReference uiControllerRoot;
    TemplateReference meshControllerRoot;
    QHash<int, TemplateMap> templates;
    StringMap<TemplateMap> subTemplates;
    StringMap<QString> defaultSubTemplateMap;
    std::optional<MonoBehaviourPool<TemplateControllerBase, int>> controllerPool;
    OrderedMap<Ref<TemplateControllerBase>, Ref<TemplateView>> controllerViewMap;
    std::optional<MonoBehaviourPool<TemplateView, int>> viewPool;
    /// Stands for the object template in the pools.
    TemplateTags templateTags;
};

/// The factory of one family. `Traits` names its types:
///
/// ```cpp
/// struct PackTemplates {
///     using Factory = PackFactory;            // the concrete factory, which is the family's singleton
///     using Controller = PackController;      // a TemplateController<PackTemplates>
///     using View = PackView;                  // a TemplateView
///     using SubView = PackSubView;            // a TemplateView
///     using Model = PackDefinitionModel;      // an ITemplatableModel
///     using CreationData = PackCreationData;  // a TemplateCreationData
/// };
/// ```
template <class Traits>
class TemplateFactory : public TemplateFactoryBase {
public:
    using TemplateFactoryBase::TemplateFactoryBase;
    using Controller = typename Traits::Controller;
    using View = typename Traits::View;
    using SubView = typename Traits::SubView;
    using Model = typename Traits::Model;
    using CreationData = typename Traits::CreationData;

    /// Empty until a factory of the family has woken, and again once it is destroyed.
    static Ref<typename Traits::Factory> Instance() { return instance; }

    template <class TController = Controller>
    Ref<TController> Create(const std::shared_ptr<Model>& model,
                            const std::shared_ptr<CreationData>& creationData, const Ref<QObject>& parent) {
        const Ref<TemplateControllerBase> made = TemplateFactoryBase::Create(model, creationData, parent);
        const Ref<TController> controller = made.template As<TController>();
        if (made && !controller) {
            TemplateFactoryBase::Destroy(made);
        }
        return controller;
    }

    template <class TView = SubView>
    Ref<TView> GetOrCreateView(const QString& subTemplateKey, const QString& templateId,
                               const std::shared_ptr<Model>& model,
                               const std::shared_ptr<CreationData>& creationData,
                               const Ref<QObject>& parent) {
        const Ref<TemplateView> made =
            TemplateFactoryBase::GetOrCreateView(subTemplateKey, templateId, model, creationData, parent);
        const Ref<TView> view = made.template As<TView>();
        if (made && !view) {
            TemplateFactoryBase::DestroyView(made);
        }
        return view;
    }

protected:
    void Awake() override {
        instance = static_cast<typename Traits::Factory*>(this);
        EditionDependents::AddFactory(ClassName(), Ref<QObject>(this), [this] { InitializeTemplates(); });
        TemplateFactoryBase::Awake();
    }

private:
    static inline Ref<typename Traits::Factory> instance;
};

} // namespace Vexlin::Templates
