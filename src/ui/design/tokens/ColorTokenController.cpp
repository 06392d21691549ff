/*
 * Recolours a graphic at its present alpha, with white for a record that yields no colour.
 */
#include "ui/design/tokens/ColorTokenController.h"

namespace Vexlin {

void ColorTokenController::ApplyTemplate(const ColorReferenceRecord& record) {
    graphic->SetColor(record.GetColor().value_or(Color::White()).WithAlpha(graphic->GetColor().a));
}

} // namespace Vexlin
