/*
 * Passes the view's destruction on to its detail controller's Cleanup, when there is a controller.
 */
#include "features/collection/presentation/detail/SubDetailView.h"

#include "features/collection/presentation/detail/CollectibleDetailController.h"

namespace Vexlin::CollectibleDetail {

void SubDetailView::OnDestroy() {
    if (detailController) {
        detailController->Cleanup();
    }
}

} // namespace Vexlin::CollectibleDetail
