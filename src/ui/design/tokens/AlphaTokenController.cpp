/*
 * Sets a record's opacity on one target alone, the graphic before the canvas group, and 1 if the
 * record yields none.
 */
#include "ui/design/tokens/AlphaTokenController.h"

namespace Vexlin {

void AlphaTokenController::ApplyTemplate(const AlphaReferenceRecord& record) {
    const float alpha = record.Alpha().value_or(1);
    if (graphic) {
        graphic->SetAlpha(alpha);
    } else if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}

} // namespace Vexlin
