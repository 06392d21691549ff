import QtQuick
import QtWebEngine
import Vexlin

// The page of the in-app browser. It is made when the first page opens, which is when the web engine starts.
WebEngineView {
    id: page

    // The WebViewObject that owns this page.
    property QtObject view: null
    property int marginLeft: 0
    property int marginTop: 0
    property int marginRight: 0
    property int marginBottom: 0

    anchors.fill: parent
    anchors.leftMargin: marginLeft
    anchors.topMargin: marginTop
    anchors.rightMargin: marginRight
    anchors.bottomMargin: marginBottom
    // The stage is as many units wide as a phone has dots, and a phone shows a page at three dots to its pixel.
    zoomFactor: 3
    // Opaque, so that nothing of the screen behind shows through a page without a background of its own.
    backgroundColor: Theme.white

    // Runs in every document as it is made, before the page's own scripts.
    function addStartScript(source) {
        const script = WebEngine.script();
        script.name = "start" + userScripts.collection.length;
        script.sourceCode = source;
        script.injectionPoint = WebEngineScript.DocumentCreation;
        script.worldId = WebEngineScript.MainWorld;
        userScripts.insert(script);
    }

    onLoadingChanged: loadingInfo => {
        if (!view) {
            return;
        }
        const address = loadingInfo.url.toString();
        if (loadingInfo.status === WebEngineView.LoadStartedStatus) {
            view.onPageStarted(address);
        } else if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
            view.onPageLoaded(address);
        } else if (loadingInfo.status === WebEngineView.LoadFailedStatus) {
            view.onPageFailed(loadingInfo.errorString);
        }
    }

    // A page speaks to the app by loading an address of the app's callback scheme in a hidden frame.
    onNavigationRequested: request => {
        const address = request.url.toString();
        const prefix = "vexlin-webview:";
        if (!address.startsWith(prefix)) {
            return;
        }
        request.action = WebEngineNavigationRequest.IgnoreRequest;
        if (view) {
            view.onPageMessage(decodeURIComponent(address.substring(prefix.length)));
        }
    }
}
