#pragma once

#include "cards/views/LayeredFaces.h"
#include "cards/views/TwoSidedUICollectibleView.h"

namespace Vexlin::Collectibles {

/// The flat card of an upgradeable card: one face for each upgrade layer, placed beside the card's front in
/// depth order, where the "entity" layer (the card itself) decides which layers draw under the front and
/// which over it. The effects of every layer face start once it has loaded, and switch with the card's.
class LayeredTwoSidedUICollectibleView : public TwoSidedUICollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using TwoSidedUICollectibleView::TwoSidedUICollectibleView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    Task<Templates::PhaseOutcome> LoadAdditionalViewAsync(CancellationToken token) override;
    void SetVfxAsActive(int index, bool value) override;

    QList<Ref<DisplayableItems::SubView>> SubViewList() const;
    Task<TaskOutcome> CreateLayersAsync(CollectibleModelPtr model, CollectibleCreationDataPtr creationData,
                                        CancellationToken token);
    TaskOutcome CreateLayers(const Ref<DisplayableItems::SubView>& subViewTemplate,
                             const CollectibleModelPtr& model,
                             const CollectibleCreationDataPtr& creationData);
    std::pair<Ref<CollectibleLayerSubView>, QString>
    CreateSingleLayer(const Ref<DisplayableItems::SubView>& attachedSubView, const CollectibleModelPtr& model,
                      const CollectibleCreationDataPtr& creationData, const CollectibleLayerModel& layerModel,
                      const LayerDefinitionModelPtr& layerDefModel, int renderQueueOffset);
    /// The layer faces in creation order, each with its key of running offset and depth.
    const QList<LayeredFaces::LayerFace>& LayerFaces() const { return layerFaces; }

private:
    Task<Templates::PhaseOutcome> LoadViewAsync(LayeredFaces::LayerFace entry, Ref<EmbeddedVfx> effect,
                                                CancellationToken token);

    /// Every layer face of the front, in creation order. Two layers with one key both stay.
    QList<LayeredFaces::LayerFace> layerFaces;
};

} // namespace Vexlin::Collectibles
