#include "features/collection/presentation/detail/SubDetailView.h"

#include "core/utility/Check.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"

namespace Vexlin::CollectibleDetail {

void SubDetailView::Awake() {
    Check(this, detailController, "detailController");
}

void SubDetailView::OnDestroy() {
    if (detailController) {
        detailController->Cleanup();
    }
}

} // namespace Vexlin::CollectibleDetail
