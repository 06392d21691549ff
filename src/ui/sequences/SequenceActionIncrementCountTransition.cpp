/*
 * Turns the progress handed in by the base class into formatted text for the field.
 */
#include "ui/sequences/SequenceActionIncrementCountTransition.h"

#include "engine/typography/TextItem.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {

void SequenceActionIncrementCountTransition::Init(float target) {
    targetValue = target;
    UpdateProgress(0);
}

void SequenceActionIncrementCountTransition::UpdateProgress(float pctComplete) {
    if (!textField) {
        return;
    }
    // A target of 200 shows 50 at progress 0.25; a curve that overshoots passes the target before
    // settling on it.
    const float value = targetValue * pctComplete;
    const QString text = UIUtility::FormatRoundedNumber(value, decimalCount);
    if (setTextWithEvent) {
        textField->SetTextWithEvent(text);
    } else {
        textField->SetText(text);
    }
}

} // namespace Vexlin
