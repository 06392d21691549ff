/*
 * Makes, pools, rebuilds and retires templated items, each a controller paired with a view.
 * Template groups are first flattened into lookup maps by presentation type and by sub-template
 * key; `Create` then picks the controller template and the view record, takes both objects from
 * their pools or copies them, builds the view and starts the controller's load.
 * `controllerViewMap` records which view belongs to which controller, and rebuilding, destroying
 * and the handlers of unexpected destruction all go by it. Pool tags stand for the template asset
 * an object was copied from, so that an object is reused for the same asset. The pools come into
 * being in `InitializeTemplates`, which `Awake` calls, and the assets must be loaded before an
 * item can be made from them.
 */
#include "ui/templates/TemplateFactoryBase.h"

#include "core/utility/DebugManager.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin::Templates {

namespace {

/// A flat item covers its parent; a 3D one sits at its parent's origin, unscaled and unturned.
void Place(const Ref<QObject>& component, TemplateType type) {
    // A mesh item is placed by its transform and returns before the rectangle is asked for, which
    // just the flat layout needs.
    if (type == TemplateType::MeshTemplate) {
        TransformState::Place(SceneObject::Of(component), Vector3::Zero(), Quaternion::Identity(),
                              Vector3::One());
        return;
    }
    const Ref<RectTransform> rect = RectTransform::Of(component);
    RectTransformExtensions::FillParent(rect);
}

QString TextOf(const std::shared_ptr<ValueObject>& object) {
    return object ? object->ToString() : QString();
}

QString ModelIdOf(const TemplatableModelPtr& model) {
    return model ? model->Id() : QString();
}

} // namespace

// `typeid(*this)` gives the class of the actual factory, so the messages logged from this base
// name the derived one.
QString TemplateFactoryBase::ClassName() const {
    return TypeName(typeid(*this));
}

// The default ids of the sub-templates are gathered here, outside `InitializeTemplates`, so
// running that again leaves them as they are.
void TemplateFactoryBase::Awake() {
    for (const Ref<SubTemplatePair>& pair : defaultSubTemplates) {
        if (defaultSubTemplateMap.Contains(pair->typeKey)) {
            EngineLog::Warning(ClassName() + " found multiple default sub-templates for [" + pair->typeKey +
                               "]!");
        }
        defaultSubTemplateMap.Set(pair->typeKey, pair->templateId);
    }
    InitializeTemplates();
}

// Can be run again to take up changed groups: the roots and both lookups are emptied before they
// are filled, and pools that already exist are cleared instead of being made anew. Until the first
// run the pools are empty optionals, which `Create` and `Rebuild` test for.
void TemplateFactoryBase::InitializeTemplates() {
    uiControllerRoot = {};
    meshControllerRoot = {};
    templates.clear();
    subTemplates.Clear();
    GenerateTemplateLookup();
    if (controllerPool) {
        controllerPool->Clear();
    } else {
        // Without an authored pool root, the factory's own object serves as the root.
        controllerPool.emplace(controllerPoolRoot ? Ref<QObject>(controllerPoolRoot) : Ref<QObject>(Object()),
                               0);
    }
    if (viewPool) {
        viewPool->Clear();
    } else {
        viewPool.emplace(viewPoolRoot ? Ref<QObject>(viewPoolRoot) : Ref<QObject>(Object()), 0);
    }
}

// The common group goes first, so that the group of the running app can replace its controller
// roots and the templates with the same id. Groups of other apps are left out of the lookup,
// although `LoadTemplatesAsync` loads them too.
void TemplateFactoryBase::GenerateTemplateLookup() {
    ExtractTemplates(commonTemplateGroup);
    for (const Ref<AppTemplateGroup>& entry : appTemplateGroups) {
        if (entry->App() == GameConfig::App()) {
            ExtractTemplates(entry->templateGroup);
        }
    }
}

void TemplateFactoryBase::ExtractTemplates(const Ref<TemplateGroup>& group) {
    if (!group) {
        EngineLog::Warning(ClassName() + " invalid template in TemplateFactory!");
        return;
    }
    // A group without a controller root of its own leaves the one an earlier group gave.
    if (!group->uiControllerRoot.IsEmpty()) {
        uiControllerRoot = group->uiControllerRoot;
    }
    if (!group->meshControllerRoot.IsEmpty()) {
        meshControllerRoot = group->meshControllerRoot;
    }
    ExtractTemplates(TemplateType::UITemplate, group->uiTemplates);
    ExtractTemplates(TemplateType::MeshTemplate, group->meshTemplates);
    for (const Ref<SubTemplateGroup>& subGroup : group->subTemplates) {
        ExtractSubTemplates(subGroup->key, subGroup->templates);
    }
}

void TemplateFactoryBase::ExtractTemplates(TemplateType type, const QList<Ref<Template>>& records) {
    for (const Ref<Template>& record : records) {
        // The subscript creates the map for the type at its first record. A type without records
        // thus has no map, and `GetOrCreateView` reports it as a type it cannot locate, while
        // `Rebuild` refuses it.
        TemplateMap& map = templates[int(type)];
        // An empty id is reported with the same message as a repeated one. Neither stops the
        // record from being stored.
        if (record->templateId.isEmpty() || map.Contains(record->templateId)) {
            EngineLog::Error(
                Format("{0}>{1}>{2}[{3}] found duplicate templates! Overwriting... TemplateType={4} "
                       "id='{5}'",
                       ClassName(), "templates", type, record->templateId, type, record->templateId));
        }
        map.Set(record->templateId, record);
    }
}

// Sub-templates share ids freely across keys, since each key has its own map: "small" under one
// key does not collide with "small" under another. Within one key a repeated id is a warning here,
// not an error as for the main templates.
void TemplateFactoryBase::ExtractSubTemplates(const QString& type, const QList<Ref<Template>>& records) {
    for (const Ref<Template>& record : records) {
        TemplateMap& map = subTemplates[type];
        if (record->templateId.isEmpty() || map.Contains(record->templateId)) {
            EngineLog::Warning(ClassName() + ">subTemplates>" + type + "[" + record->templateId +
                               "] found duplicate templates! Overwriting... TemplateType=" + type + " id='" +
                               record->templateId + "'");
        }
        map.Set(record->templateId, record);
    }
}

// Checks what the later steps rely on without testing again: a model, creation data and both
// pools. On failure the result is an empty reference and the reason is in the log. A type outside
// the two cases ends in the empty reference at the bottom, without a message.
Ref<TemplateControllerBase> TemplateFactoryBase::Create(const TemplatableModelPtr& model,
                                                        const CreationDataPtr& creationData,
                                                        const Ref<QObject>& parent) {
    if (!model) {
        EngineLog::Error(ClassName() + " failed to generate template, model is null!");
        return {};
    }
    if (!creationData) {
        EngineLog::Error(ClassName() + " failed to generate template, creationData is null!");
        return {};
    }
    if (!controllerPool || !viewPool) {
        EngineLog::Error(ClassName() + " failed to generate template, the factory has not woken yet!");
        return {};
    }
    switch (creationData->Type) {
    case TemplateType::UITemplate:
    case TemplateType::MeshTemplate:
        return CreateItem(creationData->Type, model, creationData, parent);
    }
    return {};
}

// The order matters. The controller comes first because the view is parented to its `ViewRoot`,
// and the view is built before `Initialize` because the controller then takes the token of that
// build and awaits its phases.
Ref<TemplateControllerBase> TemplateFactoryBase::CreateItem(TemplateType type,
                                                            const TemplatableModelPtr& model,
                                                            const CreationDataPtr& creationData,
                                                            const Ref<QObject>& parent) {
    const bool flat = type == TemplateType::UITemplate;
    const Ref<TemplateControllerBase> controller =
        GetOrCreateController(flat ? uiControllerRoot : meshControllerRoot, parent);
    if (!controller) {
        return {};
    }
    Place(controller, type);
    const Ref<TemplateView> view =
        GetOrCreateView(type, TemplateIdOf(type, model), model, creationData, controller->ViewRoot());
    if (!view) {
        // Nothing may hold a controller without a view: it goes back to its pool.
        if (!controllerPool->ReleaseObject(controller)) {
            Discard(controller);
        }
        return {};
    }
    view->Object()->SetAsFirstSibling();
    // Entered before `Initialize`, since `Rebuild` and `Destroy` ignore a controller that is not
    // in the map, and a callback of the load may call either.
    controllerViewMap.Set(controller, view);
    Place(view, type);
    controller->Initialize(view, model, creationData);
    return controller;
}

// An empty id from the model means the default and is no error: with the default "basic", a model
// without an id looks up "basic" directly. A model that asks for an unknown id also ends at
// "basic", but `FindRecord` marks that as a fallback and it is logged.
QString TemplateFactoryBase::TemplateIdOf(TemplateType type, const TemplatableModelPtr& model) const {
    const bool flat = type == TemplateType::UITemplate;
    const QString templateId = flat ? model->UITemplateId() : model->MeshTemplateId();
    if (!templateId.isEmpty()) {
        return templateId;
    }
    return flat ? defaultUiTemplateId : defaultMeshTemplateId;
}

Ref<TemplateControllerBase>
TemplateFactoryBase::GetOrCreateController(const TemplateReference& controllerTemplate,
                                           const Ref<QObject>& parent) {
    // The reference is asked for its asset only when it is set. An unset reference and an asset
    // that is not there both end in the error below.
    const ObjectTemplate objectTemplate =
        controllerTemplate.IsEmpty() ? ObjectTemplate() : controllerTemplate.Asset();
    if (!objectTemplate) {
        EngineLog::Error(ClassName() + " has no controller template for this presentation type!");
        return {};
    }
    // The tag limits the pool to controllers copied from this same template, so a flat item is not
    // handed a mesh controller.
    const int tag = templateTags.Of(objectTemplate);
    Ref<TemplateControllerBase> controller = controllerPool->TryAcquireObject(parent, tag);
    if (!controller) {
        controller = Copy<TemplateControllerBase>(objectTemplate, parent);
        if (!controller) {
            return {};
        }
        // The fresh copy is entered as already acquired under its tag, which is what `Rebuild`
        // later asks the pool about.
        controllerPool->AddAndAcquireObject(controller, tag);
    }
    // A controller from the pool may still carry the subscription of its earlier use. Adding it
    // again would run the handler more than once for one destruction.
    if (!controller->Destroyed.Contains(this, &TemplateFactoryBase::OnControllerDestroyed)) {
        controller->Destroyed.Add(this, &TemplateFactoryBase::OnControllerDestroyed);
    }
    return controller;
}

// Turns an asset into a live object and returns its component of type `T`. An exception while
// copying is caught and logged, so one bad template costs its own item and does not unwind through
// the caller.
template <class T>
Ref<T> TemplateFactoryBase::Copy(const ObjectTemplate& objectTemplate, const Ref<QObject>& parent) {
    Ref<SceneObject> copy;
    try {
        copy = objectTemplate.Instantiate(parent);
    } catch (const std::exception& error) {
        EngineLog::Error(
            Format("{0} could not copy a template: {1}", ClassName(), QString::fromUtf8(error.what())));
        return {};
    }
    const Ref<T> component = copy->GetComponent<T>();
    if (!component) {
        EngineLog::Error(
            Format("{0} could not use '{1}': it has no {2}", ClassName(), copy->Name(), TypeName<T>()));
        // The copy exists by now but is of no use without the component; returning without this
        // would leave it in the scene with nothing to retire it.
        Vexlin::Destroy(copy);
        return {};
    }
    // The instance id tells the copies of one template apart in the log: a copy named "Card" with
    // id 42 becomes "Card42".
    copy->SetName(copy->Name() + Format("{0}", copy->InstanceId()));
    return component;
}

// Picks the record map and the default id for an item's main view. The overload that takes a
// sub-template key does the same for views nested in an item, and both go on to the shared lookup
// below.
Ref<TemplateView> TemplateFactoryBase::GetOrCreateView(TemplateType type, const QString& templateId,
                                                       const TemplatableModelPtr& model,
                                                       const CreationDataPtr& creationData,
                                                       const Ref<QObject>& parent) {
    const auto map = templates.constFind(int(type));
    if (map != templates.constEnd()) {
        const QString defaultId =
            type == TemplateType::UITemplate ? defaultUiTemplateId : defaultMeshTemplateId;
        return GetOrCreateView(*map, templateId, defaultId, model, creationData, parent);
    }
    EngineLog::Error(Format("{0}.CreateView() : unable to locate template type! type={1}, templateId='{2}'",
                            ClassName(), type, templateId));
    return {};
}

Ref<TemplateView> TemplateFactoryBase::GetOrCreateView(const QString& subTemplateKey,
                                                       const QString& templateId,
                                                       const TemplatableModelPtr& model,
                                                       const CreationDataPtr& creationData,
                                                       const Ref<QObject>& parent) {
    if (subTemplateKey.isEmpty()) {
        EngineLog::Error(
            ClassName() +
            ".CreateView() : failed to generate template, no subTemplate key given! subTemplateKey=" +
            subTemplateKey);
        return {};
    }
    const TemplateMap* map = subTemplates.Find(subTemplateKey);
    // The pool is tested here because this overload can be reached without passing through
    // `Create`, which makes that test for main views.
    if (!map || !viewPool) {
        EngineLog::Error(ClassName() + ".CreateView() : unable to locate sub-template! subTemplateKey=" +
                         subTemplateKey + ", templateId='" + templateId + "'");
        return {};
    }
    return GetOrCreateView(*map, templateId, defaultSubTemplateMap.Get(subTemplateKey), model, creationData,
                           parent);
}

// An empty id is refused here even when a default exists. For main views `TemplateIdOf` has
// already put the default in its place, so an empty id means that neither was given; callers with
// a sub-template key have to pass an id themselves.
Ref<TemplateView> TemplateFactoryBase::GetOrCreateView(const TemplateMap& dictionary,
                                                       const QString& templateId, const QString& defaultId,
                                                       const TemplatableModelPtr& model,
                                                       const CreationDataPtr& creationData,
                                                       const Ref<QObject>& parent) {
    if (!creationData || !model || templateId.isEmpty()) {
        EngineLog::Error(
            Format("{0}.CreateView() : failed to generate template, invalid data! templateId='{1}', "
                   "model={2}, creationData={3}",
                   ClassName(), templateId, TextOf(model), TextOf(creationData)));
        return {};
    }
    bool fallback = false;
    if (const Template* record = FindRecord(dictionary, templateId, defaultId, fallback)) {
        if (fallback) {
            LogFallback(templateId, defaultId);
        }
        return GetOrCreateView(*record, model, creationData, parent);
    }
    EngineLog::Error(ClassName() + ".CreateView() : unable to locate fallback template! templateId='" +
                     templateId + "', defaultId='" + defaultId + "'");
    return {};
}

// Looks up the id, then the default, and reports through `fallback` which one matched. An entry
// that holds an empty reference counts as absent. It logs nothing itself, so that the rebuild
// methods can first find out whether they will go ahead. The result is a plain pointer to a record
// that the map's reference refers to, and is meant for use at once, not for keeping.
const Template* TemplateFactoryBase::FindRecord(const TemplateMap& dictionary, const QString& templateId,
                                                const QString& defaultId, bool& fallback) {
    fallback = false;
    if (const Ref<Template>* record = dictionary.Find(templateId); record && *record) {
        return record->Get();
    }
    // An empty default id means that there is no default, so it is not looked up.
    if (const Ref<Template>* record = defaultId.isEmpty() ? nullptr : dictionary.Find(defaultId);
        record && *record) {
        fallback = true;
        return record->Get();
    }
    return nullptr;
}

void TemplateFactoryBase::LogFallback(const QString& templateId, const QString& defaultId) const {
    EngineLog::Error(ClassName() +
                     ".CreateView() : unable to locate template and fallback used instead! "
                     "templateId='" +
                     templateId + "', defaultId='" + defaultId + "'");
}

// The small view is chosen when the small size is asked for and its asset is available. In other
// cases the normal view is returned, unchecked, so the caller still has to test its asset.
TemplateReference TemplateFactoryBase::ViewReference(const Template& record,
                                                     const CreationDataPtr& creationData) {
    const bool small = creationData->Size == TemplateSize::Small;
    const bool smallExists = small && !record.smallView.IsEmpty() && record.smallView.Asset();
    return smallExists ? record.smallView : record.normalView;
}

// Tells whether the view in use is a copy of the very asset that the record would give now. The
// size plays a part: a view made from the small asset does not match once the normal size is asked
// for, unless both references lead to the same asset.
bool TemplateFactoryBase::MadeFrom(const Ref<TemplateView>& view, const Template& record,
                                   const CreationDataPtr& creationData) {
    const TemplateReference reference = ViewReference(record, creationData);
    const ObjectTemplate asset = reference.IsEmpty() ? ObjectTemplate() : reference.Asset();
    return asset && viewPool->IsAcquired(view, templateTags.Of(asset));
}

// The one build sequence for new, pooled and rebuilt views. A view that was built before must have
// been cleaned up first, which the rebuild methods do themselves and `RemoveView` does on the way
// to the pool.
void TemplateFactoryBase::BuildView(const Ref<TemplateView>& view, const TemplatableModelPtr& model,
                                    const CreationDataPtr& creationData) {
    view->PreBuild(model);
    view->Build(model, creationData);
    view->PostBuild();
}

// Reuses the item where it stands when the new model leads to the same controller template and the
// same view asset. The checks all come before the first clean-up, so a false return leaves the
// item as it was and the caller can destroy it and create another.
bool TemplateFactoryBase::Rebuild(const Ref<TemplateControllerBase>& controller,
                                  const TemplatableModelPtr& model, const CreationDataPtr& creationData) {
    if (!controller || !model || !creationData || !controllerPool || !viewPool ||
        !controllerViewMap.Contains(controller)) {
        return false;
    }
    // A reference into the controller, good for the checks below; `CleanupForRebuild` may reset
    // what it refers to, so it must not be read after that.
    const CreationDataPtr& previous = controller->GetCreationData();
    const TemplateType type = creationData->Type;
    const bool flat = type == TemplateType::UITemplate;
    const TemplateReference& controllerTemplate = flat ? uiControllerRoot : meshControllerRoot;
    // A change between flat and mesh needs another controller. The tag test also refuses a
    // controller copied from a template that has since been replaced as the root.
    if (!previous || previous->Type != type || controllerTemplate.IsEmpty() ||
        !controllerPool->IsAcquired(controller, templateTags.Of(controllerTemplate.Asset()))) {
        return false;
    }
    const auto map = templates.constFind(int(type));
    if (map == templates.constEnd()) {
        return false;
    }
    const QString templateId = TemplateIdOf(type, model);
    const QString defaultId = flat ? defaultUiTemplateId : defaultMeshTemplateId;
    bool fallback = false;
    const Template* record = FindRecord(*map, templateId, defaultId, fallback);
    const Ref<TemplateView> view = controllerViewMap.Get(controller);
    if (!record || !view || !MadeFrom(view, *record, creationData)) {
        return false;
    }
    // Logged once the rebuild is certain. Logging before the checks would report the same fallback
    // twice when a refused rebuild is followed by `Create`.
    if (fallback) {
        LogFallback(templateId, defaultId);
    }
    // The controller lets go of the item first, as it does on its way back to the pool.
    controller->CleanupForRebuild();
    view->CleanupForRebuild();
    // From here the steps of `CreateItem` are repeated without acquiring, placing or mapping: the
    // pair stays in the map and both objects stay acquired in their pools.
    BuildView(view, model, creationData);
    controller->Initialize(view, model, creationData);
    return true;
}

// The counterpart of `Rebuild` for a nested view, which has no controller here to clean up or
// start again. It refuses on the same terms, before anything is touched, and leaves it to the
// caller to replace the view.
bool TemplateFactoryBase::RebuildView(const Ref<TemplateView>& view, const QString& subTemplateKey,
                                      const QString& templateId, const TemplatableModelPtr& model,
                                      const CreationDataPtr& creationData) {
    const TemplateMap* map = subTemplates.Find(subTemplateKey);
    if (!view || !model || !creationData || !viewPool || !map || templateId.isEmpty()) {
        return false;
    }
    const QString defaultId = defaultSubTemplateMap.Get(subTemplateKey);
    bool fallback = false;
    const Template* record = FindRecord(*map, templateId, defaultId, fallback);
    if (!record || !MadeFrom(view, *record, creationData)) {
        return false;
    }
    if (fallback) {
        LogFallback(templateId, defaultId);
    }
    view->CleanupForRebuild();
    BuildView(view, model, creationData);
    return true;
}

Ref<TemplateView> TemplateFactoryBase::GetOrCreateView(const Template& record,
                                                       const TemplatableModelPtr& model,
                                                       const CreationDataPtr& creationData,
                                                       const Ref<QObject>& parent) {
    // When the small asset is not available this is already the normal reference, so the error
    // below can name the small size next to the key of the normal view.
    const TemplateReference reference = ViewReference(record, creationData);
    const ObjectTemplate asset = reference.IsEmpty() ? ObjectTemplate() : reference.Asset();
    if (!asset) {
        // The two messages separate a reference that is set but has no asset to give, where the
        // key and `IsDone` help to find the cause, from a record with no reference at all.
        if (!reference.IsEmpty()) {
            EngineLog::Error(
                Format("{0}.GetOrCreateView() : unable to locate {1} template '{2}' with ID={3} and "
                       "ModelID={4}, IsDone={5}",
                       ClassName(), creationData->Size, reference.RuntimeKey(), record.templateId,
                       model->Id(), reference.IsDone()));
        } else {
            EngineLog::Error(Format("{0}.GetOrCreateView() : unable to locate {1} template with ID={2} and "
                                    "ModelID={3}",
                                    ClassName(), creationData->Size, record.templateId, model->Id()));
        }
        return {};
    }
    const int tag = templateTags.Of(asset);
    Ref<TemplateView> view = viewPool->TryAcquireObject(parent, tag);
    if (!view) {
        view = Copy<TemplateView>(asset, parent);
        if (!view) {
            return {};
        }
        viewPool->AddAndAcquireObject(view, tag);
    }
    if (!view->Destroyed.Contains(this, &TemplateFactoryBase::OnViewDestroyed)) {
        view->Destroyed.Add(this, &TemplateFactoryBase::OnViewDestroyed);
    }
    // Built last, when the view is already acquired and its destruction is watched, so a view lost
    // during its build is still reported to this factory.
    BuildView(view, model, creationData);
    return view;
}

// Takes an item out of use. A controller that is not in the map, as after an earlier call, is
// ignored. The controller is cleaned up first, then the view is cleaned up and handed back, and
// the controller follows its view.
void TemplateFactoryBase::Destroy(const Ref<TemplateControllerBase>& controller) {
    if (!controller || !controllerViewMap.Contains(controller)) {
        return;
    }
    DestroyView(RemoveController(controller));
    if (controllerPool && controllerPool->ReleaseObject(controller)) {
        return;
    }
    Discard(controller);
}

// Also serves nested views, which have no entry in the map. An empty reference is accepted and
// ignored.
void TemplateFactoryBase::DestroyView(const Ref<TemplateView>& view) {
    if (!RemoveView(view)) {
        return;
    }
    if (viewPool && viewPool->ReleaseObject(view)) {
        return;
    }
    Discard(view);
}

// The end for an object that its pool did not take. The handlers are removed before the object is
// destroyed, or this intended destruction would come back as an unexpected one. While the
// application quits, the object is left for the shutdown to destroy.
void TemplateFactoryBase::Discard(const Ref<QObject>& component) {
    if (const Ref<TemplateControllerBase> controller = component.As<TemplateControllerBase>()) {
        controller->Destroyed.Remove(this, &TemplateFactoryBase::OnControllerDestroyed);
    }
    if (const Ref<TemplateView> view = component.As<TemplateView>()) {
        view->Destroyed.Remove(this, &TemplateFactoryBase::OnViewDestroyed);
    }
    if (!DebugManager::ApplicationQuitting()) {
        Vexlin::Destroy(SceneObject::Of(component));
    }
}

Ref<TemplateView> TemplateFactoryBase::RemoveController(const Ref<TemplateControllerBase>& controller) {
    // Read before the entry is removed, because the map is where the pairing is kept.
    const Ref<TemplateView> view = controllerViewMap.Get(controller);
    // Let go of first: a waiter of the item's load, told inside the clean-up that it was given up, may ask
    // for the item to be built again, and an item on its way out is no longer this factory's to build.
    controllerViewMap.Remove(controller);
    controller->Cleanup();
    return view;
}

bool TemplateFactoryBase::RemoveView(const Ref<TemplateView>& view) {
    if (!view) {
        return false;
    }
    view->Cleanup();
    return true;
}

// Drops a controller that is being destroyed from the map and from its pool. An empty optional
// means that nothing was released or that the pool did not know the controller; a set optional may
// still hold an empty view reference. The pool is told to delete and not to release, since an
// object on its way out must not be handed out again.
std::optional<Ref<TemplateView>>
TemplateFactoryBase::ReleaseController(const Ref<TemplateControllerBase>& controller) {
    if (DebugManager::ApplicationQuitting() || !controller || !controllerViewMap.Contains(controller)) {
        return std::nullopt;
    }
    const Ref<TemplateView> view = RemoveController(controller);
    if (!controllerPool || !controllerPool->DeleteObject(controller)) {
        return std::nullopt;
    }
    return view;
}

// Runs inside the controller's `OnDestroy`, before its own check for a missed clean-up. The
// clean-up done through `ReleaseController` sets `hasCleaned`, so a destroyed item gives the
// warning below and not that one as well.
void TemplateFactoryBase::OnControllerDestroyed(Ref<TemplateControllerBase> controller) {
    // Names are read first: clean-up lets go of the model.
    const QString controllerName = controller->Name();
    const Ref<TemplateView> mappedView = controllerViewMap.Get(controller);
    const QString viewName = mappedView ? mappedView->Name() : QString();
    const QString modelId = ModelIdOf(controller->GetModel());
    const std::optional<Ref<TemplateView>> view = ReleaseController(controller);
    if (!view) {
        return;
    }
    // `RemoveView` is false for an empty reference, which keeps the pool from being asked to
    // delete nothing.
    if (RemoveView(*view) && viewPool) {
        viewPool->DeleteObject(*view);
    }
    EngineLog::Warning(ClassName() + " automatically removed from the pool unexpectedly destroyed '" +
                       controllerName + "' controller, view='" + viewName + "', modelId='" + modelId + "'");
}

void TemplateFactoryBase::OnViewDestroyed(Ref<TemplateView> view) {
    if (DebugManager::ApplicationQuitting()) {
        return;
    }
    const QString viewName = view->Name();
    Ref<TemplateControllerBase> controller;
    // The map is keyed by controller, so finding the owner of a view takes a walk over the pairs.
    // The owner is copied out and the loop left before `ReleaseController` removes the entry,
    // which would otherwise change the map under the walk.
    for (const auto& [candidate, candidateView] : controllerViewMap) {
        if (candidateView == view) {
            controller = candidate;
            break;
        }
    }
    if (controller) {
        const QString controllerName = controller->Name();
        const QString modelId = ModelIdOf(controller->GetModel());
        // A main view takes its controller out of the map and the pool with it, as neither is of
        // use alone. If the controller could not be released, the view is still dealt with below.
        if (ReleaseController(controller)) {
            if (RemoveView(view) && viewPool) {
                viewPool->DeleteObject(view);
            }
            EngineLog::Warning(ClassName() + " automatically removed from the pool unexpectedly destroyed '" +
                               viewName + " view and its controller='" + controllerName + "', modelId='" +
                               modelId + "'");
            return;
        }
    }
    // Reached by nested views, which have no controller in the map. A view that the pool does not
    // know ends here without a warning.
    if (!RemoveView(view) || !viewPool || !viewPool->DeleteObject(view)) {
        return;
    }
    EngineLog::Warning(ClassName() + " automatically removed from the pool unexpectedly destroyed '" +
                       viewName + "' view");
}

// Clears views alone and returns what the pool reports for them. The count in the log is that of
// the controller pool, which this call does not change.
int TemplateFactoryBase::ClearViewPool(float percentageToClear) {
    const int cleared = viewPool ? viewPool->Clear(percentageToClear) : 0;
    EngineLog::Warning(Format("{0} controller pool count is {1}", ClassName(),
                              controllerPool ? controllerPool->Count() : 0));
    return cleared;
}

// Starts the loads of all the groups and then waits for them together. It fills no lookup and
// makes no pool; it brings in the assets without which `GetOrCreateController` and
// `GetOrCreateView` report an error.
Task<bool> TemplateFactoryBase::LoadTemplatesAsync(CancellationToken cancellationToken) {
    if (cancellationToken.IsCancelled()) {
        co_return false;
    }
    const QString className = ClassName();
    const double started = Clock::RealTime();
    EngineLog::Info("[Addressables] Initialising LoadTemplatesAsync(" + className + ")");
    QList<Task<bool>> loads;
    for (const Ref<AppTemplateGroup>& entry : appTemplateGroups) {
        if (entry->templateGroup) {
            loads.append(entry->templateGroup->LoadTemplatesAsync(
                Format("{0}>{1}>{2}", className, "appTemplateGroups", entry->app), cancellationToken));
        }
    }
    if (commonTemplateGroup) {
        loads.append(
            commonTemplateGroup->LoadTemplatesAsync(className + ">commonTemplateGroup", cancellationToken));
    }
    // Having nothing to load counts as success.
    if (loads.isEmpty()) {
        co_return true;
    }
    EngineLog::Info(
        Format("[Addressables] Starting LoadTemplatesAsync({0}), count={1}", className, loads.size()));
    const QList<bool> results = co_await WhenAll(loads);
    EngineLog::Info(Format("[Addressables] Finished LoadTemplatesAsync({0}), count={1}, "
                           "elapsed=<color=orange>{2}</color>",
                           className, loads.size(), Clock::RealTime() - started));
    // A cancellation that arrives during the wait makes the result false even if every group has
    // loaded.
    co_return !cancellationToken.IsCancelled() &&
        std::ranges::all_of(results, [](bool loaded) { return loaded; });
}

// The first group added for an app is kept, and a second one is logged and dropped. The entry just
// joins the list: its templates can be found after the next `InitializeTemplates`, so a group
// added after `Awake` needs that to run again.
void TemplateFactoryBase::ConfigAddAppTemplate(GameConfig::AppName appName,
                                               const Ref<TemplateGroup>& templateGroup) {
    for (const Ref<AppTemplateGroup>& entry : appTemplateGroups) {
        if (entry->App() == appName) {
            EngineLog::Error(
                Format("{0} attempting to add app template for app={1} but it has already been added! "
                       "Only add 1 per app",
                       ClassName(), appName));
            return;
        }
    }
    auto* entry = new AppTemplateGroup(this);
    // The app is stored as the text of its enum name, while the test above compares the value that
    // `App()` gives.
    entry->app = EnumName(appName);
    entry->templateGroup = templateGroup.Get();
    appTemplateGroups.Items().append(entry);
}

} // namespace Vexlin::Templates
