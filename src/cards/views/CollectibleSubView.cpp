#include "cards/views/CollectibleSubView.h"

#include "cards/effects/creation/VfxController.h"
#include "cards/effects/embedded/EmbeddedVfx.h"

namespace Vexlin::Collectibles {

CollectibleSubView::~CollectibleSubView() = default;

void CollectibleSubView::Build(const Templates::TemplatableModelPtr& model,
                               const Templates::CreationDataPtr& creationData) {
    DisplayableItemSubView::Build(model, creationData);
    if (GetVfxController() || embeddedVfxList.Items().isEmpty()) {
        return;
    }
    const auto card = std::dynamic_pointer_cast<CollectibleModel>(model);
    const auto cardData = std::dynamic_pointer_cast<CollectibleCreationData>(creationData);
    for (const Ref<EmbeddedVfx>& embedded : embeddedVfxList) {
        if (embedded) {
            AddLoadingTasks(embedded->Initialize(card, cardData, GetCancellationToken()));
        }
    }
}

} // namespace Vexlin::Collectibles
