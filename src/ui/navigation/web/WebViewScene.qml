import QtQuick
import Vexlin

// The in-app browser: a page under a toolbar, over every screen and popup while it is open.
Canvas {
    objectName: "WebViewCanvas"
    sortOrder: 700

    WebBrowserView { id: browser; webViewObject: view; webViewGUI: toolbar }
    WebViewGUI {
        id: toolbar

        closeButton: close
        backArrow: back
        forwardArrow: forward
        extrasButton: extras
        extrasShelf: shelf
        copyLinkButton: copyLink
        shareButton: share
        openInBrowserButton: openInBrowser
        refreshButton: refresh
        webViewObjectComponent: view
        artRoot: art
    }

    Item {
        id: art

        objectName: "WebBrowser"
        anchors.fill: parent

        Backdrop {}

        Item {
            id: page

            objectName: "WebPage"
            anchors.fill: parent

            WebViewObject { id: view }
        }

        Rectangle {
            objectName: "WebToolbar"
            anchors { top: parent.top; left: parent.left; right: parent.right }
            height: browser.toolbarHeight
            color: Theme.surface

            HStack {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Theme.barHeight
                padding: Theme.gapSmall
                spacing: Theme.gapTiny

                IconButton { id: close; icon: Icons.close; term: "WebView/CLOSE" }
                IconButton { id: back; icon: Icons.arrowLeft; term: "WebView/BACK" }
                IconButton { id: forward; icon: Icons.arrowRight; term: "WebView/FORWARD" }
                Spacer {}
                IconButton { id: extras; icon: Icons.moreVertical; term: "WebView/MORE"; highlighted: shelf.visible }
            }
            Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
        }

        Panel {
            id: shelf

            objectName: "WebExtras"
            anchors { top: parent.top; right: parent.right; topMargin: browser.toolbarHeight - Theme.gapSmall; rightMargin: Theme.gap }
            width: 760
            color: Theme.raised
            padding: 0
            visible: false

            ListRow { id: copyLink; chevron: false; icon: Icons.copy; term: "WebView/COPY_LINK" }
            ListRow { id: share; chevron: false; icon: Icons.share; term: "WebView/SHARE" }
            ListRow { id: openInBrowser; chevron: false; icon: Icons.openExternal; term: "WebView/OPEN_IN_BROWSER" }
            ListRow { id: refresh; chevron: false; icon: Icons.refresh; term: "WebView/REFRESH" }
        }
    }
}
