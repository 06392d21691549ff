/*
 * Fills three areas of a bottom sheet: lines of text, a text input with a character counter, and a
 * countdown. In each, a controller's Show keeps the shared data block and hands its view what
 * there is to display. The text input also works the other way: Start subscribes to the field, and
 * finished edits and focus changes go out through the callbacks of the block shown last.
 */
#include "ui/popups/sheets/BottomSheetAreas.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/InputField.h"
#include "engine/typography/TextItem.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin {

void SimpleTextBottomSheetView::Show(const std::shared_ptr<SimpleTextData>& data) {
    if (!data || !textParent || textfieldTemplates.isEmpty()) {
        return;
    }
    for (const GenericTextData& line : data->TextData) {
        // The first template is the fallback for a style that no group has. A Body line casts to
        // 1, so it takes the first group whose style is 1, or textfieldTemplates[0] if there is
        // none.
        Ref<TextStyleGroup> group = textfieldTemplates[0];
        for (const Ref<TextStyleGroup>& candidate : textfieldTemplates) {
            if (candidate->style == static_cast<int>(line.Style)) {
                group = candidate;
                break;
            }
        }
        if (const Ref<TextItem> text = group->textTemplate.Instantiate<TextItem>(textParent.GetRef())) {
            text->SetActive(true);
            text->SetText(line.Text);
        }
    }
}

void SimpleTextBottomSheetController::Show(const std::shared_ptr<SimpleTextData>& shown) {
    data = shown;
    view->Show(shown);
}

Ref<InputField> TextInputBottomSheetView::Field() const {
    return inputField;
}

void TextInputBottomSheetView::ShowCounter(bool shown) const {
    inputCharCountTextRoot->SetActive(shown);
}

void TextInputBottomSheetView::SetCounterText(const QString& text) const {
    inputCharCountText->SetText(text);
}

void TextInputBottomSheetController::Show(const std::shared_ptr<TextInputData>& shown) {
    data = shown;
    if (!data) {
        return;
    }
    if (data->charLimit) {
        charLimit = *data->charLimit;
        view->ShowCounter(true);
        // Until the first edit the counter states the limit itself; OnValueChanged then replaces
        // that with the characters left.
        view->SetCounterText(I2Loc::Get("Social/COMMENT_CHARACTER_LIMIT", {charLimit}));
        if (const Ref<InputField> field = view->Field()) {
            field->SetCharacterLimit(charLimit);
        }
    } else {
        view->ShowCounter(false);
    }
}

void TextInputBottomSheetController::Start() {
    const Ref<InputField> field = view->Field();
    if (!field) {
        return;
    }
    // The handlers look at data when they run, so Start and Show may come in either order, and a
    // later Show redirects them to its own block.
    field->ValueChanged.Add(this, &TextInputBottomSheetController::OnValueChanged);
    field->EditEnded.Add(this, &TextInputBottomSheetController::OnEditEnded);
    field->Selected.Add(this, [this] {
        if (data && data->InputFocused) {
            data->InputFocused(true);
        }
    });
    field->Deselected.Add(this, [this] {
        if (data && data->InputFocused) {
            data->InputFocused(false);
        }
    });
}

// QString counts UTF-16 units: with a limit of 100, a text of 30 plain letters leaves 70, while an
// emoji stored as a surrogate pair takes 2.
void TextInputBottomSheetController::OnValueChanged(const QString& text) {
    view->SetCounterText(I2Loc::Get("Social/CHARACTERS_REMAINING") + " " +
                         QString::number(charLimit - text.size()));
}

void TextInputBottomSheetController::OnEditEnded(const QString& text) {
    if (data && data->TextInputUpdated) {
        data->TextInputUpdated(text);
    }
}

void TimerBottomSheetView::Show(const std::shared_ptr<TimerData>& data) {
    if (data && data->TimeToCountdown) {
        timer->StartTimer(*data->TimeToCountdown, {}, {}, data->SuffixText);
    }
}

void TimerBottomSheetController::Show(const std::shared_ptr<TimerData>& shown) {
    data = shown;
    view->Show(shown);
}

} // namespace Vexlin
