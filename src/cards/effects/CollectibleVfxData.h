#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/effects/VfxGroupOptions.h"
#include "engine/objects/Ref.h"
#include "engine/rendering/MaterialPropertyBlock.h"

#include <QHash>
#include <QList>

#include <memory>

namespace Vexlin {
class Graphic;
class Material;
class Renderer;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectibleRenderTextureController;
class ParticleVfxBinding;
class VfxDataModel;
class VfxView;

/// The targets of one initialisation of an effect: its groups of renderers, graphics, particle bindings and
/// objects, its material copies with a property block for each, and the card and effect data they are for.
/// Every step and shader setter of the effect finds what it acts on here.
class CollectibleVfxData {
public:
    using Renderers = QList<Ref<Renderer>>;
    using Graphics = QList<Ref<Graphic>>;
    using Particles = QList<Ref<ParticleVfxBinding>>;
    using Objects = QList<Ref<SceneObject>>;
    using BlockPtr = std::shared_ptr<MaterialPropertyBlock>;

    CollectibleVfxData(Ref<QObject> vfx, Ref<VfxView> view, CollectibleModelPtr model,
                       std::shared_ptr<VfxDataModel> vfxDataModel);

    /// The effect object that owns the record.
    const Ref<QObject>& Vfx() const { return vfx; }
    const Ref<VfxView>& View() const { return view; }
    const CollectibleModelPtr& Model() const { return model; }
    const std::shared_ptr<VfxDataModel>& GetVfxDataModel() const { return vfxDataModel; }
    /// The card render-texture controller of the view, which the effect object copies in; none for views that
    /// draw no card face into a texture.
    const Ref<CollectibleRenderTextureController>& RenderTextureController() const {
        return renderTextureController;
    }
    void SetRenderTextureController(const Ref<CollectibleRenderTextureController>& controller) {
        renderTextureController = controller;
    }

    QHash<RendererGroupOptions, Renderers>& RendererLookup() { return rendererLookup; }
    QHash<GraphicGroupOptions, Graphics>& GraphicLookup() { return graphicLookup; }
    QHash<ParticleGroupOptions, Particles>& ParticleLookup() { return particleLookup; }
    QHash<ObjectGroupOptions, Objects>& ObjectLookup() { return objectLookup; }
    QHash<MaterialOptions, Ref<Material>>& MaterialLookup() { return materialLookup; }
    QHash<MaterialOptions, BlockPtr>& MaterialPropertyBlocksLookup() { return materialBlockLookup; }

    /// The full name of the card, for log lines; empty without a card.
    QString CardName() const;
    /// A short text form for failure texts.
    QString ToString() const;

    /// Clears every property block and empties the look-ups. The effect object cleans the particle bindings,
    /// whose type this record only names.
    void Cleanup();

private:
    Ref<QObject> vfx;
    Ref<VfxView> view;
    CollectibleModelPtr model;
    std::shared_ptr<VfxDataModel> vfxDataModel;
    Ref<CollectibleRenderTextureController> renderTextureController;

    QHash<RendererGroupOptions, Renderers> rendererLookup;
    QHash<GraphicGroupOptions, Graphics> graphicLookup;
    QHash<ParticleGroupOptions, Particles> particleLookup;
    QHash<ObjectGroupOptions, Objects> objectLookup;
    QHash<MaterialOptions, Ref<Material>> materialLookup;
    QHash<MaterialOptions, BlockPtr> materialBlockLookup;
};

using CollectibleVfxDataPtr = std::shared_ptr<CollectibleVfxData>;

/// The card's effect data of a group record, or null.
inline const VfxDataModel* VfxDataOf(const CollectibleVfxDataPtr& groupData) {
    return groupData ? groupData->GetVfxDataModel().get() : nullptr;
}

/// The list of a group, or an error that ends the step: a group that the effect does not hold is a mistake of
/// its template.
template <class Key, class Value>
const Value& GroupOf(const QHash<Key, Value>& lookup, Key key) {
    const auto found = lookup.find(key);
    if (found == lookup.end()) {
        throw std::out_of_range("The effect holds no group " + std::to_string(static_cast<int>(key)));
    }
    return found.value();
}

} // namespace Vexlin::Collectibles
