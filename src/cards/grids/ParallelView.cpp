#include "cards/grids/ParallelView.h"

#include "engine/controls/Graphic.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

void ParallelView::Init(const ParallelModelPtr& parallelModel) {
    if (!parallelModel) {
        return;
    }
    if (nameText) {
        nameText->SetText(parallelModel->Name());
    }
    if (colorGraphic) {
        colorGraphic->SetColor(parallelModel->GetColor().WithAlpha(colorAlpha));
    }
}

} // namespace Vexlin::Collectibles
