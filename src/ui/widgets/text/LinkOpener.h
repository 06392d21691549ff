#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class TextItem;

/// Makes the links of its text tappable. A mail address goes to the mail handlers and then to the mail
/// program; anything else to the deep-link handlers and then, if it is a web address, to the browser.
/// Other links come from server or user text, and open nothing.
class LinkOpener : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Answers whether it dealt with the link; one whose owner has gone deals with none.
    using Handler = OwnedCallback<bool(const QString& link)>;

    /// Gives a number to remove the handler by.
    int AddSendEmailHandler(Handler handler);
    void RemoveSendEmailHandler(int handler);
    int AddDeeplinkHandler(Handler handler);
    void RemoveDeeplinkHandler(int handler);

    void OnPointerClick(PointerEventData& event) override;
    /// What a tap on a link of this identifier does.
    void Open(const QString& identifier);

    /// Whether the whole identifier is one mail address.
    static bool IsMailAddress(const QString& identifier);
    static bool IsWebAddress(const QString& identifier);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        int id;
        Handler handler;
    };

    static bool AnyTakes(const QList<Entry>& handlers, const QString& link);
    int Add(QList<Entry>& handlers, Handler handler);
    static void Remove(QList<Entry>& handlers, int id);

    /// Open web addresses in the app's own browser, when there is one.
    AUTHORED(bool, preferWebView, false);

    Ref<TextItem> text;
    QList<Entry> sendEmailHandlers;
    QList<Entry> deeplinkHandlers;
    int lastId = 0;
};

} // namespace Vexlin
