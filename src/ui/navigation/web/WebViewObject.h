#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <QQuickItem>

namespace Vexlin {

/// The web view of the in-app browser: one page with its own history, drawn over its object. The web engine
/// starts when the first page is made, not with the app.
class WebViewObject : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Who hears what the page does. Each takes the page's words.
    using Callback = OwnedCallback<const QString&>;
    struct Callbacks {
        Callback fromJs;
        Callback onError;
        Callback onStarted;
        Callback onLoaded;
    };

    /// The scheme of the addresses by which a page sends messages to the app.
    static constexpr auto CallbackScheme = "vexlin-webview";

    void Init(Callbacks callbacks);
    /// Drops the page, with its history; the next Init makes a new one.
    void Reset();
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    bool GetVisibility() const;
    void LoadURL(const QString& url);
    void EvaluateJS(const QString& script);

    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();

    /// The page's address now, which the user may have changed by following its links.
    QString CurrentUrl() const;

    // Called by the page.
    Q_INVOKABLE void onPageStarted(const QString& url);
    Q_INVOKABLE void onPageLoaded(const QString& url);
    Q_INVOKABLE void onPageFailed(const QString& message);
    Q_INVOKABLE void onPageMessage(const QString& message);

protected:
    void OnDestroy() override;

private:
    /// Makes the page on first use.
    QQuickItem* Page();
    void Place();
    static void Notify(const Callback& callback, const QString& text);

    Callbacks callbacks;
    Ref<QQuickItem> page;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    bool visible = false;
};

} // namespace Vexlin
