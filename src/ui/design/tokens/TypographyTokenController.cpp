/*
 * Gives a text its font and its smallest and largest sizes, rounded to whole numbers.
 */
#include "ui/design/tokens/TypographyTokenController.h"

namespace Vexlin {

void TypographyTokenController::ApplyTemplate(const TypographyRecord& record) {
    text->SetFont(record.Font());
    text->SetFontSizeMin(qRound(record.MinSize()));
    text->SetFontSizeMax(qRound(record.MaxSize()));
}

} // namespace Vexlin
