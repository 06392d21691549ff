/*
 * Builds a card face and, when the face has no effect controller of its own, initializes the
 * effects authored into it as part of its loading.
 */
#include "cards/views/CollectibleSubView.h"

#include "cards/effects/creation/VfxController.h"
#include "cards/effects/embedded/EmbeddedVfx.h"
#include "ui/templates/ModelCast.h"

namespace Vexlin::Collectibles {

CollectibleSubView::~CollectibleSubView() = default;

void CollectibleSubView::Build(const Templates::TemplatableModelPtr& model,
                               const Templates::CreationDataPtr& creationData) {
    DisplayableItemSubView::Build(model, creationData);
    // The call is virtual: a derived face that answers a controller runs its own effects, so the
    // embedded ones are left alone.
    if (GetVfxController() || embeddedVfxList.Items().isEmpty()) {
        return;
    }
    const auto card = Templates::ModelCast<CollectibleModel>(model);
    const auto cardData = Templates::ModelCast<CollectibleCreationData>(creationData);
    for (const Ref<EmbeddedVfx>& embedded : embeddedVfxList) {
        if (embedded) {
            // Adding the task to the face's loading makes the effects count towards it, under the
            // same cancellation token.
            AddLoadingTasks(embedded->Initialize(card, cardData, GetCancellationToken()));
        }
    }
}

} // namespace Vexlin::Collectibles
