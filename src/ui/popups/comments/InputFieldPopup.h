#pragma once

#include "ui/popups/comments/InputFieldPopupData.h"
#include "ui/popups/comments/VirtualKeyboardResponsivePopup.h"

namespace Vexlin {

class Button;
class InputField;
class TextItem;

/// Asks for one line of text. It stays open on confirm, so that its caller can check the text and show a
/// warning, and closes when the caller says so or the user cancels.
class InputFieldPopup : public VirtualKeyboardResponsivePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetText(const QString& text);
    void SetCharacterLimit(int limit);
    /// An empty text removes its object.
    void SetTitle(const QString& text);
    void SetMessage(const QString& text);
    void SetConfirmText(const QString& text);
    void SetCancelText(const QString& text);
    void SetPlaceholderText(const QString& text);
    void ShowWarningText(const QString& text);
    void HideWarningText();
    /// Callbacks add up; all run, in the order they were added.
    void SetConfirmCallback(OwnedCallback<QString> callback);
    void SetCancelCallback(PopupCallback callback);
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnAccept();
    void OnCancel();

    AUTHORED_REQUIRED(Button, confirmButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REF(TextItem, confirmButtonText);
    AUTHORED_REF(TextItem, cancelButtonText);
    AUTHORED_REQUIRED(InputField, inputField);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, descriptionText);
    AUTHORED_REF(TextItem, warningText);
    AUTHORED_REQUIRED(SceneObject, warningRoot);
    AUTHORED_REF(TextItem, placeHolderText);

    QList<OwnedCallback<QString>> confirmEvent;
    QList<PopupCallback> cancelEvent;
    bool closed = false;
};

/// Asks the user to accept the community guidelines before a first comment, and can show them.
class CommunityGuidelinesPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto GUIDELINES_URL = "GuidelinesURL";

    void SetTitle(const QString& text);
    void SetMessage(const QString& text);
    void SetConfirmText(const QString& text);
    void SetCancelText(const QString& text);
    void SetCommunityGuidelinesText(const QString& text);
    void SetConfirmCallback(PopupCallback callback);
    void SetCancelCallback(PopupCallback callback);
    void Close();

protected:
    void Awake() override;

private:
    void OnAccept();
    void OnDecline();
    void OnViewPolicy();

    AUTHORED_REQUIRED(Button, confirmButton);
    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, communityGuidelinesButton);
    AUTHORED_REF(TextItem, confirmButtonText);
    AUTHORED_REF(TextItem, cancelButtonText);
    AUTHORED_REF(TextItem, communityGuidelinesButtonText);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, descriptionText);

    QList<PopupCallback> confirmEvent;
    QList<PopupCallback> cancelEvent;
    bool closed = false;
};

} // namespace Vexlin
