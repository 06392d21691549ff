/*
 * Routes a tap on a link in the text to the registered handlers first, and to the mail program or
 * a browser only when none of them claims it. OnPointerClick finds the link under the pointer and
 * passes its identifier to Open, which settles whether it is a mail address before it asks the
 * deep-link handlers. Both handler lists draw their ids from one counter.
 */
#include "ui/widgets/text/LinkOpener.h"

#include "engine/input/PointerEvents.h"
#include "engine/typography/TextItem.h"
#include "platform/device/Device.h"
#include "platform/device/EmailUtility.h"
#include "ui/navigation/web/WebBrowserView.h"

#include <QRegularExpression>
#include <QUrl>

namespace Vexlin {

void LinkOpener::Awake() {
    text = GetComponent<TextItem>();
    if (text) {
        text->SetRaycastTarget(true);
    }
}

void LinkOpener::OnDestroy() {
    sendEmailHandlers.clear();
    deeplinkHandlers.clear();
}

// An empty handler is not stored and gets 0. Real ids start at 1, so removing 0 finds nothing.
int LinkOpener::Add(QList<Entry>& handlers, Handler handler) {
    if (!handler) {
        return 0;
    }
    handlers.append({++lastId, std::move(handler)});
    return lastId;
}

void LinkOpener::Remove(QList<Entry>& handlers, int id) {
    handlers.removeIf([id](const Entry& entry) { return entry.id == id; });
}

int LinkOpener::AddSendEmailHandler(Handler handler) {
    return Add(sendEmailHandlers, std::move(handler));
}

void LinkOpener::RemoveSendEmailHandler(int handler) {
    Remove(sendEmailHandlers, handler);
}

int LinkOpener::AddDeeplinkHandler(Handler handler) {
    return Add(deeplinkHandlers, std::move(handler));
}

void LinkOpener::RemoveDeeplinkHandler(int handler) {
    Remove(deeplinkHandlers, handler);
}

// Asks in the order of adding and stops at the first yes. A call that gives no answer counts as a
// no.
bool LinkOpener::AnyTakes(const QList<Entry>& handlers, const QString& link) {
    // A copy, as a handler may remove itself.
    const QList<Entry> asked = handlers;
    return std::ranges::any_of(asked,
                               [&](const Entry& entry) { return entry.handler(link).value_or(false); });
}

bool LinkOpener::IsMailAddress(const QString& identifier) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        R"([!#$%&'*+./0-9=?_`a-zA-Z{|}~^-]+@[.0-9a-zA-Z-]+\.[a-z]{2,6})"));
    return !identifier.isEmpty() && EmailUtility::IsEmailAddress(identifier) &&
           pattern.match(identifier).hasMatch();
}

bool LinkOpener::IsWebAddress(const QString& identifier) {
    const QUrl url(identifier, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

void LinkOpener::OnPointerClick(PointerEventData& event) {
    if (!text) {
        return;
    }
    if (const std::optional<TextLink> link = text->LinkAt(event.position); link && !link->id.isEmpty()) {
        Open(link->id);
        return;
    }
    // A tap beside the links is the surroundings' own, such as a notice that closes when tapped.
    if (const Ref<SceneObject> parent = Object()->Parent()) {
        PointerEvents::Bubble(parent, &IPointerClickHandler::OnPointerClick, event);
    }
}

void LinkOpener::Open(const QString& identifier) {
    if (IsMailAddress(identifier)) {
        if (!AnyTakes(sendEmailHandlers, identifier)) {
            EmailUtility::SendEmail(identifier, {}, {});
        }
        // Returns whether or not a handler took the address, so the deep-link handlers are not
        // asked about mail.
        return;
    }
    if (AnyTakes(deeplinkHandlers, identifier)) {
        return;
    }
    // What no handler took is only ever opened as a web page: a link in a text must not reach files or apps.
    if (!IsWebAddress(identifier)) {
        return;
    }
    if (preferWebView && WebBrowserView::Instance()) {
        WebBrowserView::Instance()->LaunchURL(identifier);
    } else {
        Device::OpenUrl(identifier);
    }
}

} // namespace Vexlin
