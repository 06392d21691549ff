/*
 * Keeps three things in step: the input's text, the icons that depend on it, and cachedValue, the
 * text to roll back to. Input events arrive through the handlers added in Awake, and commits pass
 * through the two SetValue overloads, which store the text before raising OnValueSet.
 */
#include "ui/widgets/search/Searchbar.h"

#include "engine/input/PointerSystem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/GraphicLists.h"

#include <QScopedValueRollback>

namespace Vexlin {

void Searchbar::SetValue(const QString& value) {
    Show(value);
    StoreValue();
    OnValueSet.Raise(value);
}

void Searchbar::SetValue() {
    // Closing the keyboard ends the edit, which must not commit a second time.
    const QScopedValueRollback guard(committing, true);
    StoreValue();
    EvaluateText();
    OnValueSet.Raise(GetText());
    inputField->Deactivate();
    // If a selection is already being made, it is left to finish and not overridden with none.
    if (PointerSystem& pointers = PointerSystem::Instance(); !pointers.AlreadySelecting()) {
        pointers.SetSelected(nullptr);
    }
}

void Searchbar::Clear(bool silent) {
    if (!silent) {
        SetValue("");
        return;
    }
    // No change event comes from this call, so the icons are updated by hand below. Storing the
    // empty text keeps a later ResetValue from bringing the old search back.
    inputField->SetTextWithoutNotify("");
    StoreValue();
    EvaluateText();
}

void Searchbar::EvaluateText() {
    const bool empty = GetText().isEmpty();
    searchIcon.SetActive(empty);
    SetAllActive({SceneObject::Of(clearButton), SceneObject::Of(clearButtonPresenter)}, !empty);
}

void Searchbar::Awake() {
    inputField->ValueChanged.Add(this, &Searchbar::OnInputValueChanged);
    inputField->Submitted.Add(this, &Searchbar::OnInputValueSubmit);
    inputField->EditEnded.Add(this, &Searchbar::OnInputEscape);
    inputField->Selected.Add(this, &Searchbar::OnInputSelect);
    if (clearButton) {
        clearButton->Clicked.Add(this, &Searchbar::OnClear);
    }
    if (clearButtonPresenter) {
        clearButtonPresenter->OnClick.Add(this, &Searchbar::OnClear);
    }
    EvaluateText();
}

void Searchbar::Show(const QString& value) {
    inputField->SetText(value);
    EvaluateText();
}

void Searchbar::OnInputValueChanged() {
    EvaluateText();
    OnValueChanged.Raise(GetText());
}

void Searchbar::OnInputValueSubmit() {
    OnSubmitted.Raise();
    // With setValueOnEscape the commit is left to the end of editing, as committing here too would
    // raise OnValueSet twice.
    if (!setValueOnEscape) {
        SetValue();
    }
}

void Searchbar::OnInputEscape() {
    if (committing) {
        return;
    }
    // The rollback comes before the commit: with both flags set, the text that is committed is the
    // stored one, not the abandoned edit.
    if (resetValueOnEscape) {
        ResetValue();
    }
    if (setValueOnEscape) {
        SetValue();
    }
}

void Searchbar::OnInputSelect() {
    StoreValue();
    OnSelect.Raise();
}

void Searchbar::OnClear() {
    // Clear alone does not raise OnSearchCleared, so listeners can tell the user's press from a
    // clear made in code.
    Clear();
    OnSearchCleared.Raise();
}

} // namespace Vexlin
