#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

class WebViewGUI;
class WebViewObject;

/// The in-app browser: a full-screen web view below a toolbar. `WebBrowserView::Launch(url)` opens a web
/// address, or a page that the app carries, by its plain name.
class WebBrowserView : public MonoBehaviourSingleton<WebBrowserView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int toolbarHeight READ GetToolbarHeight CONSTANT)

public:
    /// The toolbar's height, which the page lies below.
    static constexpr int ToolbarHeight = 240;
    static int GetToolbarHeight() { return ToolbarHeight; }
    /// Where the app's own pages are packaged.
    static constexpr auto PagesFolder = ":/ui/navigation/web/pages/";

    /// Opens the browser, if its scene is loaded.
    static void Launch(const QString& url);
    void LaunchURL(const QString& url);

    /// The address most recently launched.
    static QString URL() { return url; }

    /// A plain page name of letters, digits, "-" and "_", with or without ".html".
    static bool IsPageName(const QString& name);

private:
    Routine OpenUrl(QString address);
    void OnLoaded(const QString& address);
    void LoadPackagedPage(const QString& name);

    AUTHORED_REQUIRED(WebViewObject, webViewObject);
    AUTHORED_REF(WebViewGUI, webViewGUI);
    Routine opening;

    static inline QString url;
};

} // namespace Vexlin
