/*
 * Writes one parallel's name into a label and its colour, with the authored colorAlpha applied,
 * into a swatch.
 */
#include "cards/grids/ParallelView.h"

#include "engine/controls/Graphic.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collectibles {

void ParallelView::Init(const ParallelModelPtr& parallelModel) {
    if (!parallelModel) {
        return;
    }
    nameText->SetText(parallelModel->Name());
    colorGraphic->SetColor(parallelModel->GetColor().WithAlpha(colorAlpha));
}

} // namespace Vexlin::Collectibles
