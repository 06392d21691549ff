#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class ButtonPresenter;

/// Makes a search field of a text input. It reports every keystroke and each committed search, and can roll
/// an abandoned edit back.
class Searchbar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QString> OnValueChanged;
    /// A search was committed, set or cleared.
    Event<QString> OnValueSet;
    Event<> OnSelect;
    /// The user pressed the clear control.
    Event<> OnSearchCleared;
    /// Enter was pressed; the commit follows.
    Event<> OnSubmitted;

    QString GetText() const { return inputField->GetText(); }
    /// Shows a search and announces it, leaving the keyboard as it is.
    void SetValue(const QString& value);
    /// Commits what is in the field, and ends the editing.
    void SetValue();
    void Clear(bool silent = false);
    /// Puts back the text of the last commit, or from when the field was selected.
    void ResetValue() { Show(cachedValue); }
    void StoreValue() { cachedValue = GetText(); }
    void Activate() { inputField->Activate(); }
    /// Shows the search icon while the field is empty, and the clear control otherwise.
    void EvaluateText();

protected:
    void Awake() override;

private:
    void Show(const QString& value);
    void OnInputValueChanged();
    void OnInputValueSubmit();
    void OnInputEscape();
    void OnInputSelect();
    void OnClear();

    AUTHORED_REF(InputField, inputField);
    AUTHORED_REF(SceneObject, searchIcon);
    AUTHORED_REF(Button, clearButton);
    AUTHORED_REF(ButtonPresenter, clearButtonPresenter);
    /// What happens when editing ends in any way: the text is rolled back, and then committed.
    AUTHORED(bool, resetValueOnEscape, false);
    AUTHORED(bool, setValueOnEscape, true);
    QString cachedValue;
    bool committing = false;
};

} // namespace Vexlin
