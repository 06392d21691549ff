/*
 * Writes a text field at once through `Init`, or with the stored target when the step runs or is
 * cancelled.
 */
#include "ui/sequences/SequenceActionTextSetter.h"

#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void SequenceActionTextSetter::Init(const QString& text) {
    textField->SetText(text);
}

Task<bool> SequenceActionTextSetter::ExecuteInternal() {
    SetTargetText();
    co_return true;
}

void SequenceActionTextSetter::SetTargetText() {
    if (!targetText.isEmpty()) {
        textField->SetText(targetText);
    }
}

} // namespace Vexlin
