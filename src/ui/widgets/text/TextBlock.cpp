/*
 * Keeps text fields in step with a value, with another text, or with another text's font size. The
 * duplicate follows an event of text changes, while the size linker compares sizes on every
 * update.
 */
#include "ui/widgets/text/TextBlock.h"

#include "engine/geometry/LayoutRebuilder.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void TextBlock::SetText(const QString& text, const QString& prefix) {
    textField->SetText(text.isEmpty() ? QString() : prefix + text);
}

void TextBlock::SetValue(int value, const QString& prefix, bool hideIfZero, bool showValue1) {
    textField->SetText(value == 1 && showValue1 ? QString() : prefix + QString::number(value));
    // Set on every call, so a later value other than 0 shows the block again.
    SetActive(!(value == 0 && hideIfZero));
}

void DuplicateUiText::Awake() {
    if (!Duplicate) {
        Duplicate = GetComponent<TextItem>();
    }
    if (Original) {
        originalId = Original->Object()->InstanceId();
    }
    SetDuplicateText();
    TextItem::OnTextChange.Add(this, &DuplicateUiText::UpdateText);
}

void DuplicateUiText::OnEnable() {
    if (Duplicate) {
        SetDuplicateText();
    }
}

// Null and empty differ here: null reads the original's text, while an empty string that is not
// null clears the duplicate.
void DuplicateUiText::SetDuplicateText(const QString& updatedText) {
    if (!Duplicate) {
        return;
    }
    if (updatedText.isNull() && !Original) {
        return;
    }
    Duplicate->SetText(updatedText.isNull() ? Original->Text() : updatedText);
    LayoutRebuilder::ForceRebuild(Duplicate.GetRef());
}

void DuplicateUiText::UpdateText(const Ref<TextItem>& current, const QString& updatedText) {
    // The event belongs to the TextItem class and not to one text, so changes of other texts are
    // sorted out by object id.
    if (current && current->Object()->InstanceId() == originalId) {
        SetDuplicateText(updatedText);
    }
}

void TextAutoSizeLinker::Awake() {
    linkedText = GetComponent<TextItem>();
    Transfer();
}

void TextAutoSizeLinker::Update() {
    // The size is copied only when it differs from the one copied last.
    if (autoSizeText && autoSizeText->FittedFontSize() != linkedSize) {
        Transfer();
    }
}

void TextAutoSizeLinker::Transfer() {
    if (!autoSizeText || !linkedText) {
        return;
    }
    linkedSize = autoSizeText->FittedFontSize();
    linkedText->SetFontSize(linkedSize);
}

} // namespace Vexlin
