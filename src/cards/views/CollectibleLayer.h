#pragma once

#include "engine/objects/Component.h"

#include <map>

namespace Vexlin {
class Renderer;
class Material;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// Something drawn on a card in render-queue order: fixed art, an effect, a face of a layered card.
class ICollectibleLayer {
public:
    virtual ~ICollectibleLayer() = default;
    /// How many queues above the one it is given it needs for its own parts.
    virtual int GetOffset() = 0;
    /// Draws at `queue` (and its own offsets above it), and answers the queue that the next element takes.
    virtual int SetRenderQueue(int queue) = 0;
};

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

/// One material slot of one renderer. It always works on the renderer's own copy of the material, so that
/// a queue or a texture set through it never reaches the shared asset.
class RendererIndexedMaterial : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Asked once; the answer is kept.
    bool HasRenderer();
    Ref<Material> GetMaterial();
    int GetRenderQueue(const Ref<Material>& material) const;
    int GetOffset() const { return renderQueueOffset; }
    /// Sets `queue` plus the slot's offset, and answers that sum, with or without a renderer.
    int SetRenderQueue(int queue);

    AUTHORED_REF(Renderer, renderer);
    AUTHORED(int, index, 0);
    AUTHORED(int, renderQueueOffset, 0);

private:
    std::optional<bool> hasRenderer;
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
    AUTHORED_LIST(RendererIndexedMaterial, indexedRenderers);
};

/// A fixed art layer of a card template and the queue it draws at.
class CollectibleLayerGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    int QueueKey() const {
        return preset == int(RenderQueuePresets::CUSTOM) ? customRenderQueue : preset;
    }

    /// One of `RenderQueuePresets`, by number.
    AUTHORED(int, preset, int(RenderQueuePresets::BASE_RENDERQUEUE));
    AUTHORED(int, customRenderQueue, 0);
    AUTHORED_REF(CollectibleLayer, layer);
};

} // namespace Vexlin::Collectibles
