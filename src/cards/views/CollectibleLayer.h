#pragma once

#include "cards/views/ICollectibleLayer.h"
#include "engine/objects/Component.h"
#include "ui/fields/TextureFields.h"

#include <map>

namespace Vexlin::Collectibles {

/// A drawn element, held safely: the object that carries it may go before the card sorts again.
struct CollectibleLayerEntry {
    CollectibleLayerEntry(const Ref<QObject>& owner, ICollectibleLayer* layer) : owner(owner), layer(layer) {}

    ICollectibleLayer* Get() const { return owner ? layer : nullptr; }

    Ref<QObject> owner;
    ICollectibleLayer* layer = nullptr;
};

/// Render queue to the elements drawn at it, lowest first.
using RenderQueueMap = std::map<int, QList<CollectibleLayerEntry>>;

/// The queues of a card's drawn parts. `Custom` takes a layer group's own number instead.
enum class RenderQueuePresets {
    CUSTOM = 0,
    FOCUS_OFFSET = 500,
    BASE_RENDERQUEUE = 2500,
    VFX_RENDERQUEUE = 2600,
    LOADINGROOT_RENDERQUEUE = 2700,
    OVERLAY_RENDERQUEUE = 2800,
    CELEBRATION_RENDERQUEUE = 2900,
};

/// A drawn art layer of a card, made of material slots. It takes the queue it is given and hands the same
/// queue on.
class CollectibleLayer : public Component, public ICollectibleLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    int GetOffset() override { return 0; }
    int SetRenderQueue(int queue) override;

private:
    AUTHORED_LIST(Fields::RendererIndexedMaterial, indexedRenderers);
};

/// A fixed art layer of a card template and the queue it draws at.
class CollectibleLayerGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    int QueueKey() const { return preset == int(RenderQueuePresets::CUSTOM) ? customRenderQueue : preset; }

    /// One of `RenderQueuePresets`, by number.
    AUTHORED(int, preset, int(RenderQueuePresets::BASE_RENDERQUEUE));
    AUTHORED(int, customRenderQueue, 0);
    AUTHORED_REF(CollectibleLayer, layer);
};

} // namespace Vexlin::Collectibles
