/*
 * Runs two popups whose texts and callbacks are set piece by piece. The one with an input field
 * passes its text to the confirm callbacks and stays open, so that a callback can show a warning
 * or close it. The guidelines one asks for a yes or no, and either answer closes it before the
 * callbacks run. Setting a callback adds to a list instead of replacing the one before.
 */
#include "ui/popups/comments/InputFieldPopup.h"

#include "core/config/ConfigManager.h"
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/typography/TextItem.h"
#include "ui/navigation/web/WebBrowserView.h"

namespace Vexlin {
namespace {

// Empty words remove the item for good, so they suit a popup that will not need that text later. A
// missing item is passed over.
void SetOrRemove(const Ref<TextItem>& text, const QString& words) {
    if (!text) {
        return;
    }
    if (words.isEmpty()) {
        const Ref<SceneObject> object = SceneObject::Of(text.Get());
        // Hidden first, so that it is out of sight no matter when the destruction is carried out.
        object->SetActive(false);
        return Destroy(object);
    }
    text->SetText(words);
}

} // namespace

void InputFieldPopup::SetText(const QString& text) {
    inputField->SetText(text);
}

void InputFieldPopup::SetCharacterLimit(int limit) {
    inputField->SetCharacterLimit(limit);
}

void InputFieldPopup::SetTitle(const QString& text) {
    SetOrRemove(titleText.GetRef(), text);
}

void InputFieldPopup::SetMessage(const QString& text) {
    SetOrRemove(descriptionText.GetRef(), text);
}

void InputFieldPopup::SetConfirmText(const QString& text) {
    confirmButtonText.SetText(text);
}

void InputFieldPopup::SetCancelText(const QString& text) {
    cancelButtonText.SetText(text);
}

void InputFieldPopup::SetPlaceholderText(const QString& text) {
    placeHolderText.SetText(text);
}

void InputFieldPopup::ShowWarningText(const QString& text) {
    warningRoot->SetActive(true);
    warningText.SetText(text);
}

void InputFieldPopup::HideWarningText() {
    warningRoot->SetActive(false);
    warningText.SetText({});
}

void InputFieldPopup::SetConfirmCallback(OwnedCallback<QString> callback) {
    // Empty callbacks are left out, so the loops that run the list need no check of their own.
    if (callback) {
        confirmEvent.append(std::move(callback));
    }
}

void InputFieldPopup::SetCancelCallback(PopupCallback callback) {
    if (callback) {
        cancelEvent.append(std::move(callback));
    }
}

void InputFieldPopup::Close() {
    // Close by itself runs no callback, and the flag makes a later press on cancel do nothing.
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void InputFieldPopup::Awake() {
    VirtualKeyboardResponsivePopup::Awake();
    confirmButton->Clicked.Add(this, &InputFieldPopup::OnAccept);
    cancelButton->Clicked.Add(this, &InputFieldPopup::OnCancel);
    // A warning concerns the text it was shown for, so a change to that text takes it away.
    inputField->ValueChanged.Add(this, [this] { HideWarningText(); });
    inputField->Deselected.Add(this, [this] { OnKeyboardClose(); });
}

void InputFieldPopup::Start() {
    inputField->Activate();
}

void InputFieldPopup::LateUpdate() {
    if (inputField->IsEditing()) {
        OnKeyboardOpen();
    }
}

void InputFieldPopup::OnAccept() {
    // Read once before the loop, so every callback gets the same text even if an earlier one
    // changes the field or closes the popup.
    const QString text = inputField->GetText();
    // The loop runs over a copy, so a callback may register another without disturbing it; the new
    // one waits for the next accept.
    for (const OwnedCallback<QString>& callback : QList(confirmEvent)) {
        callback(text);
    }
}

void InputFieldPopup::OnCancel() {
    if (closed) {
        return;
    }
    // Closing before the callbacks means that one of them leading back here finds the flag set and
    // returns.
    Close();
    for (const PopupCallback& callback : QList(cancelEvent)) {
        callback();
    }
}

void CommunityGuidelinesPopup::SetTitle(const QString& text) {
    SetOrRemove(titleText.GetRef(), text);
}

void CommunityGuidelinesPopup::SetMessage(const QString& text) {
    SetOrRemove(descriptionText.GetRef(), text);
}

void CommunityGuidelinesPopup::SetConfirmText(const QString& text) {
    confirmButtonText.SetText(text);
}

void CommunityGuidelinesPopup::SetCancelText(const QString& text) {
    cancelButtonText.SetText(text);
}

void CommunityGuidelinesPopup::SetCommunityGuidelinesText(const QString& text) {
    communityGuidelinesButtonText.SetText(text);
}

void CommunityGuidelinesPopup::SetConfirmCallback(PopupCallback callback) {
    if (callback) {
        confirmEvent.append(std::move(callback));
    }
}

void CommunityGuidelinesPopup::SetCancelCallback(PopupCallback callback) {
    if (callback) {
        cancelEvent.append(std::move(callback));
    }
}

void CommunityGuidelinesPopup::Close() {
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void CommunityGuidelinesPopup::Awake() {
    confirmButton->Clicked.Add(this, &CommunityGuidelinesPopup::OnAccept);
    cancelButton->Clicked.Add(this, &CommunityGuidelinesPopup::OnDecline);
    communityGuidelinesButton->Clicked.Add(this, &CommunityGuidelinesPopup::OnViewPolicy);
}

void CommunityGuidelinesPopup::OnAccept() {
    if (closed) {
        return;
    }
    // Accept and decline share the flag, so only the first answer is reported.
    Close();
    for (const PopupCallback& callback : QList(confirmEvent)) {
        callback();
    }
}

void CommunityGuidelinesPopup::OnDecline() {
    if (closed) {
        return;
    }
    Close();
    // A copy again, so that a callback can add to cancelEvent while the loop runs.
    for (const PopupCallback& callback : QList(cancelEvent)) {
        callback();
    }
}

void CommunityGuidelinesPopup::OnViewPolicy() {
    // The address is looked up at each press. The popup isn't closed, so the user can still accept
    // or decline after reading.
    WebBrowserView::Launch(ConfigManager::Get<QString>(ConfigSection::URLs, GUIDELINES_URL, QString()));
}

} // namespace Vexlin
