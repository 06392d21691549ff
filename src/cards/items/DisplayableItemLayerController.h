#pragma once

#include "cards/items/DisplayableItemLayer.h"
#include "core/assets/VexlinAssetReference.h"
#include "core/config/GameConfig.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/geometry/RectTransform.h"
#include "ui/pools/MonoBehaviourPool.h"
#include "ui/pools/TemplateTags.h"

namespace Vexlin::DisplayableItems {

/// One look of a layer kind, under the key that item templates ask for.
class LayerTemplatePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(QString, key);
    AUTHORED_ASSET(ObjectTemplate, value);
};

/// An edition's layer looks: one list of keyed templates for each layer type.
class DisplayableItemLayerTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    /// A look is read from its file when a layer is first made from it.
    using TemplateMap = StringMap<TemplateReference>;

    /// The keyed templates of one layer type; the first of two with one key counts.
    TemplateMap TemplatesOf(LayerType type) const;

    AUTHORED_LIST(LayerTemplatePair, countLayerTemplates);
    AUTHORED_LIST(LayerTemplatePair, typeLayerTemplates);
    AUTHORED_LIST(LayerTemplatePair, statusLayerTemplates);
    AUTHORED_LIST(LayerTemplatePair, needItTemplates);
    AUTHORED_LIST(LayerTemplatePair, boostLayerTemplates);
    AUTHORED_LIST(LayerTemplatePair, selectionLayerTemplates);
    AUTHORED_LIST(LayerTemplatePair, removeLayerTemplates);
    AUTHORED_LIST(LayerTemplatePair, highlightTemplates);
    AUTHORED_LIST(LayerTemplatePair, restrictedTemplates);
    AUTHORED_LIST(LayerTemplatePair, parallelTemplates);
    AUTHORED_LIST(LayerTemplatePair, upgradeTemplates);
};

/// The layer looks of one edition.
class LayerAppTemplateGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    GameConfig::AppName App() const;

    AUTHORED(QString, app);
    AUTHORED_REF(DisplayableItemLayerTemplateGroup, templateGroup);
};

/// Makes the overlay layers of the running edition, by type and key, and pools them so that scrolling
/// lists make each overlay once.
class DisplayableItemLayerFactory : public MonoBehaviourSingleton<DisplayableItemLayerFactory> {
    Q_OBJECT
    QML_ELEMENT

public:
    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    Ref<DisplayableItemLayer> Create(LayerType type, const QString& key, const Ref<QObject>& parent) {
        return GetOrCreateLayer(type, key, parent);
    }
    Ref<DisplayableItemLayer> GetOrCreateLayer(LayerType type, const QString& key,
                                               const Ref<QObject>& parent);
    void DestroyLayer(const Ref<DisplayableItemLayer>& layer);
    /// Makes one layer of the look to wait free in the pool, for the next item that asks for it, when fewer
    /// than `spares` wait there; says whether it made one. A list makes these while it is at rest, so that
    /// the frames of a fling find a layer to take instead of making one.
    bool MakeSpare(LayerType type, const QString& key, int spares);
    /// The free layers of the look that wait in the pool.
    int SpareCount(LayerType type, const QString& key);
    /// Whether a layer that the factory handed out is made from the look that the type and key name now.
    bool Makes(const Ref<DisplayableItemLayer>& layer, LayerType type, const QString& key);
    /// Rebuilds the lookup for the running edition and deletes the parked layers.
    void InitializeTemplates();
    int ClearViewPool(float percentageToClear);
    void ConfigAddAppTemplate(GameConfig::AppName appName,
                              const Ref<DisplayableItemLayerTemplateGroup>& group);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GenerateTemplateLookup();
    void EnsurePool();
    /// The template of a type's look under `key`, read from its file at the first use; empty without one.
    ObjectTemplate TemplateOf(LayerType type, const QString& key) const;
    /// A new layer from the look's template under `parent`; none, and an error logged, when the copy has
    /// no layer.
    Ref<DisplayableItemLayer> MakeLayer(LayerType type, const QString& key,
                                        const ObjectTemplate& layerTemplate, const Ref<QObject>& parent);
    /// Reads the looks' files in the background once the first frames are drawn, so that the first card
    /// shown need not wait for them, and the first frame does not wait for the eleven files either.
    Task<> ReadTemplatesAhead();

    AUTHORED_LIST(LayerAppTemplateGroup, appTemplateGroups);

    QHash<LayerType, DisplayableItemLayerTemplateGroup::TemplateMap> templates;
    /// The number of the current lookup, counted over every factory of the run: a layer handed out for a type
    /// and key under it is made from the look that they name, without asking the lookup again.
    int lookup = 0;
    static inline int lookupsMade = 0;
    std::optional<MonoBehaviourPool<DisplayableItemLayer, int>> objectPool;
    TemplateTags templateTags;
};

/// A group of objects shown or hidden in each look.
class LayerVisibilitySettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_LIST(SceneObject, sceneObjects);
    /// Shown in the standard and in the slab look.
    AUTHORED(bool, standardVisible, true);
    AUTHORED(bool, slabVisible, true);
};

/// Rectangles anchored differently in each look.
class LayerAnchorSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED_LIST(SceneObject, rectangles);
    AUTHORED(QPointF, standardAnchorMin);
    AUTHORED(QPointF, standardAnchorMax, QPointF(1, 1));
    AUTHORED(QPointF, slabAnchorMin);
    AUTHORED(QPointF, slabAnchorMax, QPointF(1, 1));
};

/// Builds an item's overlay layers from the factory, places them on the item's attach panel, switches them,
/// applies the standard or slab look, and passes on their selection and remove events.
class DisplayableItemLayerController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<int, int> OnSelectionChanged;
    Event<> OnRemove;

    void Initialize(const std::shared_ptr<const IDisplayableItemModel>& model,
                    const std::shared_ptr<const DisplayableItemCreationData>& creationData);
    void Cleanup();
    /// Lets go of the item's layers but keeps them where they are, for the next `Initialize` to take up
    /// those of the types it builds; the others wait there hidden, for a later one, until `Cleanup` gives
    /// them back.
    void CleanupForRebuild();

    Ref<DisplayableItemLayer> GetLayer(LayerType type) const { return layers.Get(type); }
    template <class T>
    Ref<T> GetLayer(LayerType type) const {
        return GetLayer(type).template As<T>();
    }
    /// The first layer of exactly that kind.
    template <class T>
    Ref<T> GetLayer() const {
        for (const auto& [type, layer] : layers) {
            if (layer && layer->metaObject() == &T::staticMetaObject) {
                return layer.template As<T>();
            }
        }
        return {};
    }
    QList<LayerType> LayerTypes() const { return layers.Keys(); }
    /// Whether the item has a layer of the type, shown or kept hidden for a later build.
    bool Holds(LayerType type) const { return layers.Contains(type) || keptLayers.Contains(type); }
    /// The key under which the item asks the factory for its layers' looks.
    const QString& LayerKey() const { return key; }

    /// Switches on the layers of these types and off the others, leaving alone those already so.
    void SetEnabledLayers(const QList<LayerType>& types);
    void EnableLayer(LayerType type, bool isEnabled);
    void SetConfiguration(LayerConfiguration configuration);

    void OnUpgradeLayerChangeEnable(bool isEnabled);
    void OnUpgradeLayerChangeVisible(bool isVisible);

private:
    void HandleOnSelectionChanged(int amount, int total) { OnSelectionChanged.RaiseGuarded(amount, total); }
    void HandleOnRemove() { OnRemove.RaiseGuarded(); }
    /// Builds one layer of the type, or gives none when the edition has no look for it.
    Ref<DisplayableItemLayer> Build(LayerType type, const std::shared_ptr<const IDisplayableItemModel>& item,
                                    const DisplayableItemCreationData& data, int count, int limitedCount);
    void BuildLayers(const std::shared_ptr<const IDisplayableItemModel>& model,
                     const std::shared_ptr<const DisplayableItemCreationData>& data);
    /// The kept layer of the type, cleaned for another item, when it still has the type's look.
    Ref<DisplayableItemLayer> TakeKeptLayer(DisplayableItemLayerFactory& factory, LayerType type);
    void ReleaseKeptLayers();

    AUTHORED_REQUIRED(OrderedAttachPanel, attachPanel);
    AUTHORED(QString, key);
    AUTHORED_LIST(LayerVisibilitySettings, visibilityConfigurations);
    AUTHORED_LIST(LayerAnchorSettings, anchorConfigurations);

    OrderedMap<LayerType, Ref<DisplayableItemLayer>> layers;
    /// The layers of the items before, cleaned where they stand: while the next item is built in place, and
    /// hidden after it for those of the types that it does not show.
    OrderedMap<LayerType, Ref<DisplayableItemLayer>> keptLayers;
};

} // namespace Vexlin::DisplayableItems
