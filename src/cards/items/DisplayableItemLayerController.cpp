#include "cards/items/DisplayableItemLayerController.h"

#include "cards/collectibles/CollectibleModel.h"
#include "core/config/EditionDependents.h"
#include "core/memory/MemoryManager.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"

namespace Vexlin::DisplayableItems {

namespace {

using Pairs = AuthoredList<LayerTemplatePair>;

/// A layer covers the item it is on.
void Fill(const Ref<DisplayableItemLayer>& layer) {
    if (const Ref<RectTransform> rect = RectTransform::Of(layer.As<QObject>())) {
        rect->SetLocalScale(Vector2::One());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

DisplayableItemLayerTemplateGroup::TemplateMap MapOf(const Pairs& pairs) {
    DisplayableItemLayerTemplateGroup::TemplateMap map;
    for (const Ref<LayerTemplatePair>& pair : pairs) {
        if (pair && !pair->value.IsEmpty() && !map.Contains(pair->key)) {
            map.Set(pair->key, pair->value);
        }
    }
    return map;
}

} // namespace

DisplayableItemLayerTemplateGroup::TemplateMap
DisplayableItemLayerTemplateGroup::TemplatesOf(LayerType type) const {
    switch (type) {
    case LayerType::Count:
        return MapOf(countLayerTemplates);
    case LayerType::Type:
        return MapOf(typeLayerTemplates);
    case LayerType::Status:
        return MapOf(statusLayerTemplates);
    case LayerType::Need:
        return MapOf(needItTemplates);
    case LayerType::Boost:
        return MapOf(boostLayerTemplates);
    case LayerType::Selection:
        return MapOf(selectionLayerTemplates);
    case LayerType::Remove:
        return MapOf(removeLayerTemplates);
    case LayerType::Highlight:
        return MapOf(highlightTemplates);
    case LayerType::Restricted:
        return MapOf(restrictedTemplates);
    case LayerType::Parallel:
        return MapOf(parallelTemplates);
    case LayerType::Upgrade:
        return MapOf(upgradeTemplates);
    }
    return {};
}

GameConfig::AppName LayerAppTemplateGroup::App() const {
    return ParseEnum<GameConfig::AppName>(app).value_or(GameConfig::AppName::Unknown);
}

void DisplayableItemLayerFactory::Awake() {
    MonoBehaviourSingleton::Awake();
    EditionDependents::AddFactory("DisplayableItemLayerFactory", Ref<QObject>(this),
                                  [this] { InitializeTemplates(); });
    InitializeTemplates();
    MemoryManager::Pools[MemoryManager::Pool::DisplayableItemLayerFactory] = {
        this, [this](float share) { return ClearViewPool(share); }};
    ReadTemplatesAhead();
}

Task<> DisplayableItemLayerFactory::ReadTemplatesAhead() {
    // The factory wakes with the boot scene, before the first frame; Qt draws between frames.
    co_await NextFrame();
    co_await NextFrame();
    for (const DisplayableItemLayerTemplateGroup::TemplateMap& looks : std::as_const(templates)) {
        for (const auto& [key, look] : looks) {
            look.LoadAsync();
        }
    }
}

void DisplayableItemLayerFactory::OnDestroy() {
    MemoryManager::Pools.erase(MemoryManager::Pool::DisplayableItemLayerFactory);
    MonoBehaviourSingleton::OnDestroy();
}

void DisplayableItemLayerFactory::InitializeTemplates() {
    lookup = ++lookupsMade;
    templates.clear();
    GenerateTemplateLookup();
    if (objectPool) {
        objectPool->Clear();
    } else {
        EnsurePool();
    }
}

void DisplayableItemLayerFactory::EnsurePool() {
    if (!objectPool) {
        objectPool.emplace(Object(), 0);
    }
}

void DisplayableItemLayerFactory::GenerateTemplateLookup() {
    Ref<DisplayableItemLayerTemplateGroup> group;
    for (const Ref<LayerAppTemplateGroup>& entry : appTemplateGroups) {
        if (entry && entry->App() == GameConfig::App()) {
            group = entry->templateGroup.Get();
        }
    }
    if (!group) {
        EngineLog::Warning("App layer template group not set!");
        return;
    }
    for (int type = 0; type <= static_cast<int>(LayerType::Upgrade); ++type) {
        templates.insert(static_cast<LayerType>(type), group->TemplatesOf(static_cast<LayerType>(type)));
    }
}

void DisplayableItemLayerFactory::ConfigAddAppTemplate(GameConfig::AppName appName,
                                                       const Ref<DisplayableItemLayerTemplateGroup>& group) {
    for (const Ref<LayerAppTemplateGroup>& entry : appTemplateGroups) {
        if (entry && entry->App() == appName) {
            entry->Write_templateGroup(group.Get());
            return;
        }
    }
    auto* entry = new LayerAppTemplateGroup(this);
    entry->app = EnumName(appName);
    entry->Write_templateGroup(group.Get());
    appTemplateGroups.Items().append(entry);
}

Ref<DisplayableItemLayer> DisplayableItemLayerFactory::GetOrCreateLayer(LayerType type, const QString& key,
                                                                        const Ref<QObject>& parent) {
    EnsurePool();
    const ObjectTemplate layerTemplate = TemplateOf(type, key);
    if (!layerTemplate) {
        EngineLog::Warning(Format("No layer template found! [Type: {0}] [Key: {1}]", EnumName(type), key));
        return {};
    }
    const int tag = templateTags.Of(layerTemplate);
    Ref<DisplayableItemLayer> layer = objectPool->TryAcquireObject(parent, tag);
    bool pooled = bool(layer);
    if (!layer) {
        layer = MakeLayer(type, key, layerTemplate, parent);
        if (!layer) {
            return {};
        }
        pooled = objectPool->AddAndAcquireObject(layer, tag);
        layer->Object()->SetActive(true);
    }
    // `Makes` vouches only for a layer that the pool holds as handed out.
    layer->handedOut =
        pooled ? DisplayableItemLayer::HandedOut{lookup, type, key} : DisplayableItemLayer::HandedOut{};
    Fill(layer);
    return layer;
}

bool DisplayableItemLayerFactory::MakeSpare(LayerType type, const QString& key, int spares) {
    EnsurePool();
    const ObjectTemplate layerTemplate = TemplateOf(type, key);
    if (!layerTemplate) {
        return false;
    }
    const int tag = templateTags.Of(layerTemplate);
    if (objectPool->Count(tag) >= spares) {
        return false;
    }
    // Made where the pool parks its free layers, and given back at once as any layer is: the first item
    // that asks for the look takes it as it takes one that an item gave back.
    const Ref<DisplayableItemLayer> layer = MakeLayer(type, key, layerTemplate, Object());
    if (!layer) {
        return false;
    }
    const bool pooled = objectPool->AddAndAcquireObject(layer, tag);
    layer->Object()->SetActive(true);
    // A spare is taken in a fling's frame, so what a take would do for the first time is done here. Placed
    // by code now, it lets QML's anchors go, which its first move would otherwise work out again first. Its
    // widgets wait hidden, so that the take shows none of them inside the layer before they go to their
    // places (the build shows each in its place, once), and their attach finds their rectangles made.
    Fill(layer);
    layer->WaitAsSpare();
    if (!pooled || !objectPool->ReleaseObject(layer)) {
        layer->Object()->SetActive(false);
        Vexlin::Destroy(layer->Object());
        return false;
    }
    return true;
}

int DisplayableItemLayerFactory::SpareCount(LayerType type, const QString& key) {
    const ObjectTemplate layerTemplate = TemplateOf(type, key);
    return layerTemplate && objectPool ? objectPool->Count(templateTags.Of(layerTemplate)) : 0;
}

Ref<DisplayableItemLayer> DisplayableItemLayerFactory::MakeLayer(LayerType type, const QString& key,
                                                                 const ObjectTemplate& layerTemplate,
                                                                 const Ref<QObject>& parent) {
    const Ref<SceneObject> copy = layerTemplate.Instantiate(parent);
    const Ref<DisplayableItemLayer> layer =
        copy ? copy->GetComponent<DisplayableItemLayer>() : Ref<DisplayableItemLayer>();
    if (!layer) {
        EngineLog::Error(
            Format("The layer template for [Type: {0}] [Key: {1}] has no layer", EnumName(type), key));
        if (copy) {
            Vexlin::Destroy(copy);
        }
    }
    return layer;
}

void DisplayableItemLayerFactory::DestroyLayer(const Ref<DisplayableItemLayer>& layer) {
    if (!layer) {
        return;
    }
    layer->Cleanup();
    layer->handedOut = {};
    if (!objectPool || !objectPool->ReleaseObject(layer)) {
        layer->SetActive(false);
        Vexlin::Destroy(layer->Object());
    }
}

bool DisplayableItemLayerFactory::Makes(const Ref<DisplayableItemLayer>& layer, LayerType type,
                                        const QString& key) {
    // An item asks this of each layer it keeps, at every build.
    if (layer && layer->handedOut.lookup == lookup && layer->handedOut.type == type &&
        layer->handedOut.key == key) {
        return true;
    }
    const ObjectTemplate layerTemplate = TemplateOf(type, key);
    return layerTemplate && objectPool && objectPool->IsAcquired(layer, templateTags.Of(layerTemplate));
}

ObjectTemplate DisplayableItemLayerFactory::TemplateOf(LayerType type, const QString& key) const {
    const auto map = templates.constFind(type);
    const TemplateReference* const look = map != templates.cend() ? map->Find(key) : nullptr;
    return look ? look->Asset() : ObjectTemplate();
}

int DisplayableItemLayerFactory::ClearViewPool(float percentageToClear) {
    return objectPool ? objectPool->Clear(percentageToClear) : 0;
}

void DisplayableItemLayerController::Initialize(
    const std::shared_ptr<const IDisplayableItemModel>& model,
    const std::shared_ptr<const DisplayableItemCreationData>& data) {
    BuildLayers(model, data);
    // The layers of the items before that this one does not show wait hidden where they stand, for a later
    // item that shows them. Sent back to the pool, each would be moved out of the item and in again, its
    // widgets with it, and a grid of cards with counts and without would send one back most builds.
    for (const auto& [type, layer] : keptLayers) {
        if (layer) {
            layer->HideInPlace();
        }
    }
}

void DisplayableItemLayerController::BuildLayers(
    const std::shared_ptr<const IDisplayableItemModel>& model,
    const std::shared_ptr<const DisplayableItemCreationData>& data) {
    if (!model) {
        EngineLog::Error("DisplayableItemLayerFactory.GenerateLayers() : invalid data! model=''");
        return;
    }
    if (!data || data->LayerTypes.isEmpty()) {
        SetConfiguration(LayerConfiguration::Standard);
        return;
    }
    const int count = data->AlwaysShowMyCount ? model->MyOwnedCount() : model->OwnedCount();
    const int limitedCount =
        data->SelectionInstanceLimit ? std::min(count, *data->SelectionInstanceLimit) : count;
    // Each layer shows or hides its widgets once, as the whole build leaves it.
    const DisplayableItemLayer::RefreshBatch refreshOnce;
    Ref<DisplayableItemUpgradeLayer> upgradeLayer;
    bool built = false;
    for (const LayerType type : data->LayerTypes) {
        if (layers.Contains(type)) {
            EngineLog::Warning(Format("Multiple layers of same type set! [{0}]", EnumName(type)));
            continue;
        }
        built = true;
        if (const Ref<DisplayableItemLayer> layer = Build(type, model, *data, count, limitedCount)) {
            layers.Set(type, layer);
            if (type == LayerType::Upgrade) {
                upgradeLayer = layer.As<DisplayableItemUpgradeLayer>();
            }
        }
    }
    // The look is given once, when every layer is built, and the item ends as if it had been given after
    // each. Given after each, it would switch the layers before an upgrade layer to the standard look and
    // back, and hide and show a slab's case again, on every card rebuilt in place.
    if (built) {
        SetConfiguration(upgradeLayer ? LayerConfiguration::Slab : LayerConfiguration::Standard);
        OnUpgradeLayerChangeVisible(upgradeLayer && upgradeLayer->ShouldBeVisible());
    }
}

Ref<DisplayableItemLayer>
DisplayableItemLayerController::Build(LayerType type,
                                      const std::shared_ptr<const IDisplayableItemModel>& item,
                                      const DisplayableItemCreationData& data, int count, int limitedCount) {
    const IDisplayableItemModel& model = *item;
    // A card works its types out from its designs and effects, so they are asked for once.
    const LayerTemplateTypes types =
        type == LayerType::Type ? model.LayerTemplateTypes() : LayerTemplateTypes();
    const auto wanted = [&] {
        switch (type) {
        case LayerType::Count:
            return limitedCount >= 2;
        case LayerType::Type:
            return !types.empty();
        case LayerType::Need:
            return model.MyOwnedCount() <= 0;
        case LayerType::Restricted:
            return model.RestrictedCount() >= 1;
        case LayerType::Parallel:
            return GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle());
        default:
            return true;
        }
    };
    const Ref<DisplayableItemLayerFactory> factory = DisplayableItemLayerFactory::Instance();
    if (!wanted() || !factory) {
        return {};
    }
    Ref<DisplayableItemLayer> layer = TakeKeptLayer(*factory, type);
    if (!layer) {
        layer = factory->Create(type, key, Object());
    }
    if (!layer) {
        return {};
    }
    const Ref<OrderedAttachPanel> panel = attachPanel.Get();
    switch (type) {
    case LayerType::Count:
        layer.As<DisplayableItemCountLayer>()->Init(panel, count,
                                                    model.IsMyInstance() || data.AlwaysShowMyCount);
        break;
    case LayerType::Type:
        layer.As<DisplayableItemTypeLayer>()->Init(panel, types);
        break;
    case LayerType::Status:
        layer.As<DisplayableItemStatusLayer>()->Init(panel, model.Availability());
        break;
    case LayerType::Boost:
        layer.As<DisplayableItemBoostLayer>()->Init(panel, model.BoostDisplay(), model.HeatIndexId());
        break;
    case LayerType::Selection: {
        const auto selection = layer.As<DisplayableItemSelectionLayer>();
        selection->Init(panel, data.SelectionOverrideLimit.value_or(limitedCount), data.SelectionMode);
        selection->OnSelectionChanged.Add(this, &DisplayableItemLayerController::HandleOnSelectionChanged);
        break;
    }
    case LayerType::Remove: {
        const auto remove = layer.As<DisplayableItemRemoveLayer>();
        remove->Init(panel, data.Size);
        remove->OnRemove.Add(this, &DisplayableItemLayerController::HandleOnRemove);
        break;
    }
    case LayerType::Restricted:
        layer.As<DisplayableItemRestrictedLayer>()->Init(panel, model.RestrictedCount());
        break;
    case LayerType::Parallel:
        layer.As<DisplayableItemParallelLayer>()->Init(panel, model.Parallel());
        break;
    case LayerType::Upgrade: {
        layer.As<DisplayableItemUpgradeLayer>()->Init(
            panel, std::dynamic_pointer_cast<const Collectibles::CollectibleModel>(item),
            {this, &DisplayableItemLayerController::OnUpgradeLayerChangeEnable},
            {this, &DisplayableItemLayerController::OnUpgradeLayerChangeVisible});
        break;
    }
    case LayerType::Need:
    case LayerType::Highlight:
        layer->Init(panel);
        break;
    }
    return layer;
}

// A layer already switched so is left as it stands: every change of its state shows its widgets as that state
// calls for, and an upgrade layer that is on has given the item its slab look. A grid switches the layers of
// each card it builds, which its build has left on.
void DisplayableItemLayerController::SetEnabledLayers(const QList<LayerType>& types) {
    for (const auto& [type, layer] : layers) {
        if (const bool enabled = types.contains(type); layer && layer->IsEnabled() != enabled) {
            layer->EnableLayer(enabled);
        }
    }
}

void DisplayableItemLayerController::EnableLayer(LayerType type, bool isEnabled) {
    if (const Ref<DisplayableItemLayer> layer = layers.Get(type)) {
        layer->EnableLayer(isEnabled);
    }
}

void DisplayableItemLayerController::SetConfiguration(LayerConfiguration configuration) {
    const bool slab = configuration == LayerConfiguration::Slab;
    for (const Ref<LayerVisibilitySettings>& settings : visibilityConfigurations) {
        if (!settings) {
            continue;
        }
        for (const Ref<SceneObject>& object : settings->sceneObjects) {
            if (object) {
                object->SetActive(slab ? settings->slabVisible : settings->standardVisible);
            }
        }
    }
    for (const Ref<LayerAnchorSettings>& settings : anchorConfigurations) {
        if (!settings) {
            continue;
        }
        for (const Ref<SceneObject>& object : settings->rectangles) {
            if (const Ref<RectTransform> rect = RectTransform::Of(object)) {
                rect->SetAnchorMin(Vector2(slab ? settings->slabAnchorMin : settings->standardAnchorMin));
                rect->SetAnchorMax(Vector2(slab ? settings->slabAnchorMax : settings->standardAnchorMax));
                rect->SetOffsetMin({0, 0});
                rect->SetOffsetMax({0, 0});
            }
        }
    }
    for (const auto& [type, layer] : layers) {
        if (layer) {
            layer->SetConfiguration(configuration);
        }
    }
}

void DisplayableItemLayerController::OnUpgradeLayerChangeEnable(bool isEnabled) {
    SetConfiguration(isEnabled ? LayerConfiguration::Slab : LayerConfiguration::Standard);
}

void DisplayableItemLayerController::OnUpgradeLayerChangeVisible(bool isVisible) {
    if (const Ref<DisplayableItemParallelLayer> parallel = GetLayer<DisplayableItemParallelLayer>()) {
        parallel->RestrictLayer(isVisible);
    }
}

Ref<DisplayableItemLayer> DisplayableItemLayerController::TakeKeptLayer(DisplayableItemLayerFactory& factory,
                                                                        LayerType type) {
    const Ref<DisplayableItemLayer> kept = keptLayers.Get(type);
    if (!kept) {
        return {};
    }
    keptLayers.Remove(type);
    if (!factory.Makes(kept, type, key)) {
        factory.DestroyLayer(kept);
        return {};
    }
    // A layer that never left the item still covers it as the factory placed it.
    if (kept->Object()->Item()->parentItem() != Object()->Item()) {
        Fill(kept);
    }
    return kept;
}

void DisplayableItemLayerController::ReleaseKeptLayers() {
    const Ref<DisplayableItemLayerFactory> factory = DisplayableItemLayerFactory::Instance();
    for (const auto& [type, layer] : std::exchange(keptLayers, {})) {
        if (factory) {
            factory->DestroyLayer(layer);
        } else if (layer) {
            layer->Cleanup();
            Vexlin::Destroy(layer->Object());
        }
    }
}

void DisplayableItemLayerController::CleanupForRebuild() {
    // Each is cleaned as on its way back to the pool, but stays where it is, its widgets in their places: the
    // next build takes them up there, and those of a layer that it does not show go back with their layer.
    // Moving a badge out and in again would cost the card's rebuild, and the renderer a rebuild of its whole
    // scene, for nothing.
    bool allThere = true;
    for (const auto& [type, layer] : layers) {
        if (layer) {
            layer->CleanupInPlace();
        } else {
            allThere = false;
        }
    }
    // A grid rebuilds each card in place as it scrolls, and the two lists trade their entries at every build:
    // they keep their storage for it. With no layer waiting and none gone, the item's layers become the kept
    // ones as they stand.
    if (keptLayers.IsEmpty() && allThere) {
        std::swap(layers, keptLayers);
        return;
    }
    for (const auto& [type, layer] : layers) {
        if (layer) {
            keptLayers.Set(type, layer);
        }
    }
    while (!layers.IsEmpty()) {
        const LayerType first = layers.begin()->first;
        layers.Remove(first);
    }
}

void DisplayableItemLayerController::Cleanup() {
    CleanupForRebuild();
    ReleaseKeptLayers();
    attachPanel->Clear();
}

} // namespace Vexlin::DisplayableItems
