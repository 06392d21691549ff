#pragma once

#include "engine/text/DateTime.h"
#include "ui/popups/PopupCallback.h"
#include "ui/popups/comments/VirtualKeyboardResponsivePopup.h"

namespace Vexlin {

class Button;
class InputField;
class TextItem;

/// Asks for a comment: a title, a text with a character limit and a live count, a cancel button, and a submit
/// button that waits for a given time (counting down on its label) and for some words.
class CommentEntryPopup : public VirtualKeyboardResponsivePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DefaultCharacterLimit = 200;

    void Init(const QString& title, OwnedCallback<QString> onSubmit, PopupCallback onCancel = {},
              const QString& startingText = {}, DateTime submitAvailabilityDate = DateTime::MinValue(),
              bool setInputFieldActive = true);
    void SetCharacterLimit(int limit);
    void RefreshSubmitAvailability();

    virtual QString Text() const;
    /// True when there is more than white space.
    virtual bool IsInputValid() const;
    virtual void OnSubmitClicked();
    virtual void Close();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

private:
    Routine CountDown();
    Routine TakeFocus(bool hasFocus);
    Routine RestoreText();
    void OnMessageChanged(const QString& text);
    void OnMessageSubmit(const QString& text);
    void OnMessageDeselected(const QString& text);
    void OnCancel();
    void ShowCharactersLeft(int count) const;

    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_REQUIRED(InputField, messageInputField);
    AUTHORED_REQUIRED(TextItem, characterLimitText);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, submitButton);
    AUTHORED_REQUIRED(TextItem, submitText);

    OwnedCallback<QString> submitCallback;
    PopupCallback cancelCallback;
    DateTime nextAvailableSubmitDate = DateTime::MinValue();
    Routine submitAvailabilityCountdown;
    int charLimit = DefaultCharacterLimit;
    bool appHasFocus = true;
    bool closed = false;
};

} // namespace Vexlin
