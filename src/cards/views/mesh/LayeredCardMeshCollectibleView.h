#pragma once

#include "cards/views/LayeredFaces.h"
#include "cards/views/mesh/BasicCardMeshCollectibleView.h"

namespace Vexlin::Collectibles {

/// The 3D card of an upgradeable card: once its upgrade data is in, it lays one face for each upgrade layer
/// over the card's front, in depth order and at render queues spaced by depth, and starts the effects each
/// layer face carries. The layer whose template is "entity" is the card itself and gets no face.
class LayeredCardMeshCollectibleView : public BasicCardMeshCollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DEPTH_MULTIPLIER = 5;

    using BasicCardMeshCollectibleView::BasicCardMeshCollectibleView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    std::pair<const RenderQueueMap*, QString> SortRenderQueue() override;
    Task<Templates::PhaseOutcome> LoadAdditionalViewAsync(CancellationToken token) override;

    QList<Ref<DisplayableItems::SubView>> SubViewList() const;
    Task<TaskOutcome> CreateLayersAsync(CollectibleModelPtr model, CollectibleCreationDataPtr creationData,
                                        CancellationToken token);
    TaskOutcome CreateLayers(const Ref<DisplayableItems::SubView>& subViewTemplate,
                             const CollectibleModelPtr& model,
                             const CollectibleCreationDataPtr& creationData);
    std::pair<Ref<CollectibleLayerSubView>, QString>
    CreateSingleLayer(const Ref<DisplayableItems::SubView>& attachedSubView, const CollectibleModelPtr& model,
                      const CollectibleCreationDataPtr& creationData,
                      const LayerDefinitionModelPtr& layerDefModel, int queue);
    /// The layer faces in creation order, each with the queue it was made for.
    const QList<LayeredFaces::LayerFace>& LayerFaces() const { return layerFaces; }

private:
    Task<Templates::PhaseOutcome> LoadViewAsync(LayeredFaces::LayerFace entry, CancellationToken token);

    AUTHORED_REF(DisplayableItems::SubView, frontSubViewTemplate);

    /// Every layer face of the template record, in creation order. Two layers at one queue both stay.
    QList<LayeredFaces::LayerFace> layerFaces;
};

} // namespace Vexlin::Collectibles
