/*
 * Fills a popup, wires its buttons and closes it after one answer. The setters write the texts or
 * remove the parts that are not needed, and the callback setters then hook up the buttons that
 * remain. Presses of confirm, cancel and the full-screen button all meet in Answer, which lets the
 * first one through. A removed button does not come back, so `passive` has to be turned off before
 * the texts are set, not after. Deep links and mail addresses take their own paths and do not go
 * through Answer.
 */
#include "ui/popups/PopupPanel.h"

#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/input/PointerSystem.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/popups/PopupPorts.h"
#include "ui/widgets/buttons/BackButtonTrigger.h"
#include "ui/widgets/deeplinks/DeepLinkButtonPanel.h"
#include "ui/widgets/text/LinkOpener.h"

namespace Vexlin {

void PopupPanel::SetTitle(const QString& text) {
    if (text.isEmpty()) {
        return DestroyObjectOf(title.GetRef());
    }
    title.SetText(text);
}

void PopupPanel::SetMessage(const QString& text) {
    if (text.isEmpty()) {
        return DestroyObjectOf(message.GetRef());
    }
    message.SetText(text);
}

void PopupPanel::SetConfirmText(const QString& text) {
    // In a passive popup the text does not matter: whatever is passed, the button goes. Otherwise
    // an empty text is an error, and the button stays with the text it had.
    if (passive) {
        return DestroyConfirmButtonOBJ();
    }
    if (text.isEmpty()) {
        VELog::LogError("You must set confirm text if popup is not passive!");
        return;
    }
    confirmText.SetText(text);
}

// Decides which answer the back key gives. With "No" and true, the cancel trigger is left as it is
// and the confirm trigger is turned off. With "No" and false, cancel is turned off and confirm
// takes the key. With an empty text the cancel button goes, and confirm takes the key whatever
// `reactOnEscape` says.
void PopupPanel::SetCancelText(const QString& text, bool reactOnEscape) {
    const bool removed = text.isEmpty() || passive;
    if (removed) {
        DestroyObjectOf(cancelButton.GetRef());
    } else {
        cancelText.SetText(text);
        if (!reactOnEscape) {
            if (cancelBackButtonTrigger) {
                SetBackTrigger(cancelBackButtonTrigger.GetRef(), false);
            } else {
                VELog::LogError(
                    Format("{0} failed to configure the cancel button to not respond to the escape "
                           "button because '{1}' is null!",
                           Name(), "cancelBackButtonTrigger"));
            }
        }
    }
    // Exactly one answer takes the back key, the cancel button by preference.
    SetBackTrigger(confirmBackButtonTrigger.GetRef(), removed || !reactOnEscape);
}

void PopupPanel::SetDateText(const QString& text) {
    // Unlike the title and message, an empty date removes nothing: the item keeps the text it has.
    if (!text.isEmpty() && dateText) {
        dateText->SetText(text);
    }
}

void PopupPanel::SetPassive(bool passiveValue) {
    // The flag is set before the two calls below because they read it. With it still false, the
    // empty confirm text would be logged as an error and the button would stay.
    passive = passiveValue;
    Q_EMIT passiveChanged();
    if (passive) {
        SetConfirmText({});
        SetCancelText({});
    }
    fullscreenDismissButton->SetEnabled(passive);
}

void PopupPanel::SetFullscreenDismissHandler(PopupCallback fullscreenDismissCallback) {
    fullscreenDismissButton->Clicked.Add(
        this, [this, fullscreenDismissCallback] { Answer(fullscreenDismissCallback); });
}

void PopupPanel::SetConfirmCallback(PopupCallback confirmCallback) {
    // The button may already be gone, as after SetPassive(true). The callback is then dropped
    // without an error.
    if (!IsBeingDestroyed(confirmButton.GetRef())) {
        confirmButton->Clicked.Add(this, [this, confirmCallback] { Answer(confirmCallback); });
    }
}

void PopupPanel::SetCancelCallback(PopupCallback cancelCallback, bool forceAddCancel) {
    // An empty callback is no error when the button is missing, so callers can pass on whatever
    // they have. `forceAddCancel` only silences the error; it creates no button.
    if (cancelCallback && !HasCancelButton() && !forceAddCancel) {
        VELog::LogError("You cannot apply a callback to the cancel button unless you assign some text!");
        return;
    }
    if (HasCancelButton()) {
        cancelButton->Clicked.Add(this, [this, cancelCallback] { Answer(cancelCallback); });
    }
}

void PopupPanel::DestroyConfirmButtonOBJ() {
    DestroyObjectOf(confirmButton.GetRef());
}

int PopupPanel::PopulateDeepLinks(const QList<DeeplinkModel>& deeplinks) {
    if (!deepLinkButtonPanel) {
        return 0;
    }
    QList<DeepLinkButtonPanel::LinkAndText> links;
    for (const DeeplinkModel& model : deeplinks) {
        links.append({model.Link(), model.Title()});
    }
    // The port may be unset, and the panel is then shown with a null lookup.
    TextLookup* const words = PopupPorts::DeepLinkTextLookup ? PopupPorts::DeepLinkTextLookup() : nullptr;
    const int shown = deepLinkButtonPanel->Show(links, words);
    deepLinkButtonPanel->Object()->SetActive(shown > 0);
    return shown;
}

void PopupPanel::SetOnDeepLinkCallback(OwnedCallback<QString> callback) {
    popupDataOnDeeplinkCallback = std::move(callback);
}

/// The deep-link manager closes the popups, this one among them, before it follows a link from one.
void PopupPanel::OnDeeplinkClicked(const QString& link) {
    // A copy, because Navigate closes this popup and the member may not outlive that call.
    const OwnedCallback<QString> told = popupDataOnDeeplinkCallback;
    DeepLinkManager::Navigate(link, DeepLinkSource::NOTIFICATION);
    told(link);
}

void PopupPanel::OnCelebrationStarted() {
    if (deepLinkButtonPanel && Object()->IsActive()) {
        // Records that the celebration did the hiding. OnCelebrationCompleted checks it, so a
        // popup that was inactive for another reason is not brought up by the end of a
        // celebration.
        redemptionCellebration = true;
        Object()->SetActive(false);
    }
}

void PopupPanel::OnCelebrationCompleted() {
    if (redemptionCellebration && deepLinkButtonPanel && !Object()->IsActive()) {
        redemptionCellebration = false;
        Object()->SetActive(true);
    }
}

void PopupPanel::Destroy() {
    if (!IsBeingDestroyed(this)) {
        ::Vexlin::Destroy(Object());
    }
}

void PopupPanel::Awake() {
    fullscreenDismissButton->SetTransitionMode(Selectable::Transition::None);
    // `passive` can be set in the scene as well, without a call of SetPassive, so the button is
    // matched to it here.
    fullscreenDismissButton->SetEnabled(passive);
    FindLinkOpener();
    if (deepLinkButtonPanel) {
        deepLinkButtonPanel->DeeplinkClicked.Add(this, &PopupPanel::OnDeeplinkClicked);
    }
    if (PopupPorts::ListenToCelebrations) {
        PopupPorts::ListenToCelebrations(*this);
    }
}

/// The manager fills a popup before it first shows, and so before it wakes.
bool PopupPanel::FindLinkOpener() {
    // Called from Awake and from each AddSendEmailHandler. Once the opener is found this block is
    // skipped, so TryProcessSendEmail is registered with it a single time and asks the whole
    // queue.
    if (!linkOpener && message) {
        linkOpener = message->GetComponent<LinkOpener>();
        if (linkOpener) {
            linkOpener->AddSendEmailHandler({this, &PopupPanel::TryProcessSendEmail});
        }
    }
    return bool(linkOpener);
}

void PopupPanel::AddSendEmailHandler(SendEmailHandler handler) {
    if (handler && FindLinkOpener()) {
        sendEmailHandlerQueue.append(std::move(handler));
    }
}

void PopupPanel::AddSendEmailHandlers(const QList<SendEmailHandler>& handlers) {
    for (const SendEmailHandler& handler : handlers) {
        AddSendEmailHandler(handler);
    }
}

bool PopupPanel::TryProcessSendEmail(const QString& emailAddress) const {
    // Stops at the first handler that returns true, so later ones are not asked. A handler that
    // yields no result counts as false, and so does an empty queue.
    return std::ranges::any_of(sendEmailHandlerQueue, [&](const SendEmailHandler& handler) {
        return handler(emailAddress).value_or(false);
    });
}

void PopupPanel::Start() {
    Ref<QObject> selected;
    // The confirm button gets the first selection. Where it was removed, as in a passive popup,
    // the full-screen button takes its place.
    if (!IsBeingDestroyed(confirmButton.GetRef())) {
        selected = confirmButton.GetRef();
    } else {
        selected = fullscreenDismissButton.GetRef();
    }
    PointerSystem::Instance().SetSelected(selected);
}

void PopupPanel::Answer(const PopupCallback& callback) {
    if (answered) {
        return;
    }
    // Set before the callback runs, so a press that arrives while it runs, or later in the same
    // frame, is turned away above.
    answered = true;
    // Closing first keeps the popup from answering again, even if the callback opens another.
    Destroy();
    callback();
}

void PopupPanel::DestroyObjectOf(const Ref<QObject>& part) {
    // Parts that the scene leaves unassigned come in as null and end here, so callers need not
    // check them.
    const Ref<SceneObject> object = part ? SceneObject::Of(part) : nullptr;
    if (!object) {
        return;
    }
    // Gone from sight and from the back key at once; the object itself goes at the end of the frame.
    object->SetActive(false);
    ::Vexlin::Destroy(object);
}

void PopupPanel::SetBackTrigger(const Ref<BackButtonTrigger>& trigger, bool answersBack) const {
    // A trigger may be missing or on its way out with its button. Both are passed over, which lets
    // SetCancelText call this for the confirm trigger even when the confirm button is gone.
    if (trigger && !IsBeingDestroyed(trigger)) {
        trigger->SetAnswersBack(answersBack);
        trigger->SetEnabled(answersBack);
    }
}

bool PopupPanel::HasCancelButton() const {
    return cancelButton && !IsBeingDestroyed(cancelButton.GetRef());
}

} // namespace Vexlin
