/*
 * Opens a web address or a packaged page in the in-app web view. A launch goes from Launch to
 * LaunchURL, which starts OpenUrl, records the address and shows the toolbar. OpenUrl hands the
 * callbacks to the web view and then either loads an https address or passes the text to
 * LoadPackagedPage. When the view reports a loaded page, OnLoaded gives it the script bridge.
 */
#include "ui/navigation/web/WebBrowserView.h"

#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "platform/storage/DataFolder.h"
#include "ui/navigation/web/WebViewGUI.h"
#include "ui/navigation/web/WebViewObject.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace Vexlin {
namespace {

/// Gives the page a way to send messages to the app, and has it say which browser it runs in.
constexpr auto BridgeScript = R"(
window.VexlinBridge = {
    call: function (message) {
        if (window.vexlinMessageHandler) {
            window.vexlinMessageHandler.postMessage(message);
            return;
        }
        var frame = document.createElement('iframe');
        frame.style.display = 'none';
        frame.src = 'vexlin-webview:' + encodeURIComponent(message);
        document.documentElement.appendChild(frame);
        frame.parentNode.removeChild(frame);
    }
};)";
constexpr auto UserAgentScript = "VexlinBridge.call('ua=' + navigator.userAgent);";

// Only blanks are encoded, so "a b" becomes "a%20b" and an existing "%20" stays as it is. The
// parameter is a copy, as replace changes the string in place.
QString WithEncodedSpaces(QString address) {
    return address.replace(' ', "%20");
}

bool StartsWith(const QString& address, const QString& scheme) {
    return address.startsWith(scheme, Qt::CaseInsensitive);
}

bool CopyPackagedFile(const QString& name, const QString& destination) {
    QFile source(WebBrowserView::PagesFolder + name);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    QFile target(destination);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // QFile::write gives -1 on failure, so an empty file, which writes 0 bytes, still counts as
    // copied.
    return target.write(source.readAll()) >= 0;
}

} // namespace

void WebBrowserView::Launch(const QString& address) {
    if (const Ref<WebBrowserView> browser = Instance()) {
        browser->LaunchURL(address);
    } else {
        EngineLog::Warning("No web browser to open " + address);
    }
}

void WebBrowserView::LaunchURL(const QString& address) {
    // Trimming serves this test alone. A blank address leaves the current page and the recorded
    // address as they were.
    if (address.trimmed().isEmpty()) {
        EngineLog::Warning("Ignored an empty web address");
        return;
    }
    opening = OpenUrl(address);
    // Static, so it outlives closing the browser: the toolbar's copy, share, open and refresh
    // actions read it through URL().
    url = address;
    webViewGUI->Init();
}

bool WebBrowserView::IsPageName(const QString& name) {
    static const QRegularExpression plainName(R"(^[A-Za-z0-9_-]+(\.html)?$)");
    return plainName.match(name).hasMatch();
}

// The address is taken by value because a coroutine keeps its parameters in its own frame, while a
// reference could outlast the caller's string.
Routine WebBrowserView::OpenUrl(QString address) {
    webViewObject->Init({
        .fromJs = {this, [](const QString& message) { EngineLog::Info(Format("CallFromJS[{0}]", message)); }},
        .onError = {this,
                    [](const QString& message) { EngineLog::Info(Format("CallOnError[{0}]", message)); }},
        .onStarted = {this,
                      [](const QString& message) { EngineLog::Info(Format("CallOnStarted[{0}]", message)); }},
        .onLoaded = {this, [this](const QString& message) { OnLoaded(message); }},
    });
    webViewObject->SetMargins(0, ToolbarHeight, 0, 0);
    webViewObject->SetVisibility(true);

    if (StartsWith(address, "http")) {
        if (StartsWith(address, "https:")) {
            webViewObject->LoadURL(WithEncodedSpaces(address));
        } else {
            EngineLog::Warning("Unsupported URL=" + address + " - Link will not work");
        }
        co_return;
    }
    LoadPackagedPage(address);
    co_return;
}

void WebBrowserView::OnLoaded(const QString& address) {
    EngineLog::Info(Format("CallOnLoaded[{0}]", address));
    // Runs after each load, since a new document has a new window object without the bridge. The
    // bridge must come first, as the second script calls it.
    webViewObject->EvaluateJS(BridgeScript);
    webViewObject->EvaluateJS(UserAgentScript);
}

void WebBrowserView::LoadPackagedPage(const QString& name) {
    // Text from outside may reach here, so only a page that the app carries is opened, never a path.
    if (!IsPageName(name) || !QFile::exists(PagesFolder + name)) {
        EngineLog::Warning("Unsupported URL=" + name + " - Link will not work");
        return;
    }
    const QString folder = DataFolder::File("web");
    // Succeeds if the folder is already there. If it cannot be made, the first copy below fails
    // and is logged.
    QDir().mkpath(folder);
    QString page;
    // The page goes last, so that its path is the one left to load. For "help.html" this copies
    // help.jpg, help.js and help.html, and one failed copy stops the load.
    for (const QString& extension : {".jpg", ".js", ".html"}) {
        const QString fileName = QString(name).replace(".html", extension);
        const QString destination = folder + '/' + fileName;
        if (!CopyPackagedFile(fileName, destination)) {
            EngineLog::Warning("Could not copy the page file " + fileName);
            return;
        }
        page = destination;
    }
    webViewObject->LoadURL("file://" + WithEncodedSpaces(page));
}

} // namespace Vexlin
