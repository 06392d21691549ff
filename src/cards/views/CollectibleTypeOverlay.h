#pragma once

#include "cards/items/LayerTemplateType.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Animator;
class Graphic;
class Image;
class MeshTracker;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectibleController;

/// The icon and colour of one effect kind.
class CollectibleTypeData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    DisplayableItems::LayerTemplateType Key() const {
        return static_cast<DisplayableItems::LayerTemplateType>(key);
    }

    /// A `LayerTemplateType`, by number.
    AUTHORED(int, key, 0);
    AUTHORED(QUrl, icon);
    AUTHORED(QColor, color, QColor(Qt::white));
};

/// Announces a card's effect kinds as it comes forward: their icons one after another over the card, each in
/// its colour, following the card on screen. The icon's animation calls `AnimationComplete` when it is done.
class CollectibleTypeOverlay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Milliseconds between the card's loading and its first icon.
    static constexpr int DELAY = 500;

    /// Starts announcing the card and returns at once; a later card replaces it.
    void SetCollectible(const Ref<CollectibleController>& controller);
    void ShowNext();
    void Reset();
    Q_INVOKABLE void AnimationComplete() { ShowNext(); }
    Ref<CollectibleController> Collectible() const { return collectibleController; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const std::map<DisplayableItems::LayerTemplateType, Ref<CollectibleTypeData>>& Lookup();
    Task<> Announce(Ref<CollectibleController> controller);

    AUTHORED_REQUIRED(MeshTracker, meshTracker);
    AUTHORED_LIST(CollectibleTypeData, typeData);
    AUTHORED_REQUIRED(Image, icon);
    AUTHORED_LIST(Graphic, tintGraphics);
    AUTHORED_REQUIRED(Animator, animator);
    AUTHORED(QString, animationTrigger);

    std::optional<std::map<DisplayableItems::LayerTemplateType, Ref<CollectibleTypeData>>> lookup;
    Ref<CollectibleController> collectibleController;
    QList<Ref<CollectibleTypeData>> queue;
};

/// One effect kind and what shows it.
class CollectibleTypePair : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    DisplayableItems::LayerTemplateType LayerType() const {
        return static_cast<DisplayableItems::LayerTemplateType>(layerType);
    }

    AUTHORED(int, layerType, 0);
    AUTHORED_REF(SceneObject, root);
};

/// A row of effect-kind icons, of which those of the card's kinds show.
class CollectibleTypeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetTypes(const DisplayableItems::LayerTemplateTypes& types);

private:
    AUTHORED_LIST(CollectibleTypePair, typeMap);
};

} // namespace Vexlin::Collectibles
