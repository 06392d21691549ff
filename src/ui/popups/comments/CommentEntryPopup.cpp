/*
 * Takes a comment, checks it and hands it to the caller. Awake sets the character limit and
 * connects the field and buttons, while Init brings the texts, the callbacks and the earliest time
 * for submitting. RefreshSubmitAvailability decides whether the submit button can be pressed, and
 * typing, Init and the end of the countdown all go through it. Submit and cancel share the closed
 * flag and close the popup before they call back.
 */
#include "ui/popups/comments/CommentEntryPopup.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/popups/PopupManager.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {

void CommentEntryPopup::Init(const QString& title, OwnedCallback<QString> onSubmit, PopupCallback onCancel,
                             const QString& startingText, DateTime submitAvailabilityDate,
                             bool setInputFieldActive) {
    titleText->SetText(title);
    submitCallback = std::move(onSubmit);
    cancelCallback = std::move(onCancel);
    nextAvailableSubmitDate = submitAvailabilityDate;
    if (Clock::UtcNow() < nextAvailableSubmitDate) {
        // Kept in a field so that OnDestroy can stop it; the routine writes to the label and must
        // not outlive the popup.
        submitAvailabilityCountdown = CountDown();
    } else {
        submitText->SetText(I2Loc::Get("Social/Post"));
    }
    RefreshSubmitAvailability();
    messageInputField->SetText(startingText);
    messageInputField->MoveCaretToEnd();
    if (setInputFieldActive) {
        messageInputField->Activate();
    }
}

void CommentEntryPopup::SetCharacterLimit(int limit) {
    charLimit = limit;
    ShowCharactersLeft(limit);
    messageInputField->SetCharacterLimit(limit);
}

void CommentEntryPopup::RefreshSubmitAvailability() {
    const bool allowed = Clock::UtcNow() >= nextAvailableSubmitDate;
    if (allowed) {
        // The label depends on the time alone. Once the time has come, a blank text still shows
        // the post label, on a button that can't be pressed.
        submitText->SetText(I2Loc::Get("Social/Post"));
    }
    submitButton->SetInteractable(allowed && IsInputValid());
}

QString CommentEntryPopup::Text() const {
    return messageInputField->GetText();
}

bool CommentEntryPopup::IsInputValid() const {
    return !Text().trimmed().isEmpty();
}

void CommentEntryPopup::OnSubmitClicked() {
    // Checked before closing, so a refused text stays in the field to be corrected.
    if (UIUtility::HasInvalidRichText(Text())) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("Feed/INVALID_COMMENT_ENTRY"), {}, I2Loc::Get("Common/Ok"));
        }
        return;
    }
    if (closed) {
        return;
    }
    // Read before Close, since the text lives in a field of the object that is about to be
    // destroyed.
    const QString text = Text();
    Close();
    submitCallback(text);
}

void CommentEntryPopup::Close() {
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void CommentEntryPopup::Awake() {
    VirtualKeyboardResponsivePopup::Awake();
    SetCharacterLimit(
        ConfigManager::Get<int>(ConfigSection::UI, "CommentCharacterLimit", DefaultCharacterLimit));
    messageInputField->ValueChanged.Add(this, &CommentEntryPopup::OnMessageChanged);
    messageInputField->Submitted.Add(this, &CommentEntryPopup::OnMessageSubmit);
    messageInputField->Deselected.Add(this, &CommentEntryPopup::OnMessageDeselected);
    submitButton->Clicked.Add(this, &CommentEntryPopup::OnSubmitClicked);
    cancelButton->Clicked.Add(this, &CommentEntryPopup::OnCancel);
}

void CommentEntryPopup::LateUpdate() {
    if (messageInputField->IsEditing()) {
        OnKeyboardOpen();
    }
}

void CommentEntryPopup::OnDestroy() {
    submitAvailabilityCountdown.Stop();
}

void CommentEntryPopup::OnApplicationFocus(bool hasFocus) {
    // Repeated reports of the same focus state are ignored.
    if (hasFocus != appHasFocus) {
        TakeFocus(hasFocus).Detach();
    }
}

void CommentEntryPopup::OnApplicationPause(bool isPaused) {
    // Text is restored only when the app comes back from a loss of focus and there is something to
    // keep.
    if (!isPaused && !appHasFocus && !Text().isEmpty()) {
        RestoreText().Detach();
    }
}

Routine CommentEntryPopup::CountDown() {
    while (Clock::UtcNow() < nextAvailableSubmitDate) {
        submitText->SetText(UIUtility::FormatTimeDisplay(nextAvailableSubmitDate - Clock::UtcNow()));
        co_await Delay(1s);
    }
    // The loop leaves the remaining time on the label, so a last refresh puts the post label back
    // and enables the button if the text allows it.
    RefreshSubmitAvailability();
}

Routine CommentEntryPopup::TakeFocus(bool hasFocus) {
    if (!hasFocus) {
        appHasFocus = false;
        co_return;
    }
    // Regained focus is recorded only at the end of the frame, so a resume that arrives in the
    // same frame still sees the focus as lost and restores the text.
    co_await EndOfFrame();
    appHasFocus = true;
}

Routine CommentEntryPopup::RestoreText() {
    // The system may dismiss the keyboard, and the text with it, while the app is away.
    const QString text = Text();
    co_await EndOfFrame();
    messageInputField->SetText(text);
    messageInputField->Activate();
}

void CommentEntryPopup::OnMessageChanged(const QString& text) {
    RefreshSubmitAvailability();
    // QString counts UTF-16 units: with a limit of 200, a text of 15 units leaves 185, and a
    // character outside the basic plane uses up two.
    ShowCharactersLeft(charLimit - static_cast<int>(text.size()));
}

void CommentEntryPopup::OnMessageSubmit(const QString& text) {
    // Submitting from the field doesn't send the comment. It only clears a text made of nothing
    // but white space.
    if (text.trimmed().isEmpty()) {
        messageInputField->SetText({});
        RefreshSubmitAvailability();
    }
}

void CommentEntryPopup::OnMessageDeselected(const QString& /*text*/) {
    OnKeyboardClose();
}

void CommentEntryPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    cancelCallback();
}

void CommentEntryPopup::ShowCharactersLeft(int count) const {
    characterLimitText->SetText(I2Loc::Get("Social/COMMENT_CHARACTER_LIMIT", {count}));
}

} // namespace Vexlin
