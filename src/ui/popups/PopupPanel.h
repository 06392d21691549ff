#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/PopupData.h"

namespace Vexlin {

class BackButtonTrigger;
class Button;
class DeepLinkButtonPanel;
class LinkOpener;
class TextItem;

/// The generic popup: a title, a message and up to two answers, or a passive notice that closes by itself.
/// Each answer runs its callback and then closes the popup; the manager fills it from a PopupData.
class PopupPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An empty text removes its object.
    void SetTitle(const QString& text);
    void SetMessage(const QString& text);
    void SetConfirmText(const QString& text);
    void SetCancelText(const QString& text, bool reactOnEscape = true);
    void SetDateText(const QString& text);

    bool IsPassive() const { return passive; }
    /// A passive popup loses both answers and closes when tapped anywhere.
    void SetPassive(bool passiveValue);
    void SetFullscreenDismissHandler(PopupCallback fullscreenDismissCallback);

    void SetConfirmCallback(PopupCallback confirmCallback);
    /// A cancel callback needs a cancel button, unless `forceAddCancel`.
    void SetCancelCallback(PopupCallback cancelCallback, bool forceAddCancel = false);
    void DestroyConfirmButtonOBJ();

    using SendEmailHandler = OwnedCallback<bool(const QString& emailAddress)>;
    /// Asked, in order, about a mail address tapped in the message. Ignored when the message has no links.
    void AddSendEmailHandler(SendEmailHandler handler);
    void AddSendEmailHandlers(const QList<SendEmailHandler>& handlers);
    /// Whether one of the handlers dealt with the address.
    bool TryProcessSendEmail(const QString& emailAddress) const;

    /// Shows a button for each link on the popup's deep-link panel, which shows only if one is left, and
    /// returns how many are shown: 0 when the popup has no such panel.
    int PopulateDeepLinks(const QList<DeeplinkModel>& deeplinks);
    /// Called with the link after a deep-link button has taken the user there.
    void SetOnDeepLinkCallback(OwnedCallback<QString> callback);

    /// A popup with deep-link buttons hides while a reward is celebrated, and comes back after it.
    void OnCelebrationStarted();
    void OnCelebrationCompleted();

    /// Closes the popup, at the end of the frame.
    void Destroy();

protected:
    void Awake() override;
    void Start() override;

    /// Runs a button's callback once and closes the popup. Further presses of any answer do nothing.
    void Answer(const PopupCallback& callback);

private:
    static void DestroyObjectOf(const Ref<QObject>& part);
    void SetBackTrigger(const Ref<BackButtonTrigger>& trigger, bool answersBack) const;
    bool HasCancelButton() const;
    bool FindLinkOpener();
    void OnDeeplinkClicked(const QString& link);

    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, message);
    AUTHORED_REF(TextItem, confirmText);
    AUTHORED_REF(TextItem, cancelText);
    AUTHORED_REF(TextItem, dateText);
    AUTHORED_REQUIRED(Button, confirmButton);
    AUTHORED_REF(Button, cancelButton);
    AUTHORED_REF(BackButtonTrigger, confirmBackButtonTrigger);
    AUTHORED_REF(BackButtonTrigger, cancelBackButtonTrigger);
    AUTHORED_REQUIRED(Button, fullscreenDismissButton);
    AUTHORED_REF(DeepLinkButtonPanel, deepLinkButtonPanel);
    AUTHORED(bool, passive, false);

    /// Set once an answer was given.
    bool answered = false;
    /// The one on the message, which opens its links.
    Ref<LinkOpener> linkOpener;
    QList<SendEmailHandler> sendEmailHandlerQueue;
    OwnedCallback<QString> popupDataOnDeeplinkCallback;
    /// Set while it is hidden for a celebration.
    bool redemptionCellebration = false;
};

} // namespace Vexlin
