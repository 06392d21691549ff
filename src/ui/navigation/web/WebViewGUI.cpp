/*
 * Drives the browser's toolbar and decides what the back key does. Awake wires the buttons and
 * hides everything, Init shows the toolbar and registers OnBack, and Close undoes both and drops
 * the page. Whether artRoot is active is the record of being open, so there is no separate flag to
 * keep in step.
 */
#include "ui/navigation/web/WebViewGUI.h"

#include "engine/controls/Button.h"
#include "platform/device/Device.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/web/WebBrowserView.h"
#include "ui/navigation/web/WebViewObject.h"

namespace Vexlin {

void WebViewGUI::Awake() {
    closeButton->Clicked.Add(this, &WebViewGUI::Close);
    backArrow->Clicked.Add(this, &WebViewGUI::GoBack);
    forwardArrow->Clicked.Add(this, &WebViewGUI::GoForward);
    extrasButton->Clicked.Add(this, &WebViewGUI::ToggleExtras);
    copyLinkButton->Clicked.Add(this, &WebViewGUI::CopyLink);
    shareButton->Clicked.Add(this, &WebViewGUI::Share);
    openInBrowserButton->Clicked.Add(this, &WebViewGUI::OpenInBrowser);
    refreshButton->Clicked.Add(this, &WebViewGUI::Refresh);
    // Sharing comes with the sharing feature.
    shareButton->Object()->SetActive(static_cast<bool>(NavigationPorts::ShareText));
    SetExtrasShelfOpen(false);
    artRoot->SetActive(false);
}

void WebViewGUI::Init() {
    BackButtonManager::AddHandler(this, &WebViewGUI::OnBack);
    SetExtrasShelfOpen(false);
    artRoot->SetActive(true);
}

bool WebViewGUI::IsOpen() const {
    return artRoot && artRoot->IsActive();
}

// Goes through the buttons' own clicks, so the key and a tap take the same path. Without history
// to go back to, the key closes the browser.
bool WebViewGUI::OnBack() {
    if (!IsOpen()) {
        return false;
    }
    if (webViewObjectComponent->CanGoBack() && backArrow->Interactable()) {
        backArrow->Click();
    } else {
        closeButton->Click();
    }
    return true;
}

void WebViewGUI::LateUpdate() {
    // Without a view both arrows are switched off, and the check keeps the calls below from
    // reaching a null reference.
    const bool hasView = static_cast<bool>(webViewObjectComponent);
    forwardArrow->SetInteractable(hasView && webViewObjectComponent->CanGoForward());
    backArrow->SetInteractable(hasView && webViewObjectComponent->CanGoBack());
}

void WebViewGUI::Close() {
    // A fresh page next time, so that it starts without this one's history.
    webViewObjectComponent->Reset();
    SetExtrasShelfOpen(false);
    artRoot->SetActive(false);
    BackButtonManager::RemoveHandler(this, &WebViewGUI::OnBack);
}

void WebViewGUI::GoBack() {
    webViewObjectComponent->GoBack();
}

void WebViewGUI::GoForward() {
    webViewObjectComponent->GoForward();
}

void WebViewGUI::ToggleExtras() {
    SetExtrasShelfOpen(!isExtrasShelfOpen);
}

void WebViewGUI::SetExtrasShelfOpen(bool open) {
    isExtrasShelfOpen = open;
    extrasShelf->SetActive(open);
}

void WebViewGUI::CopyLink() {
    // This is the launched address, not one reached by following links; the view's CurrentUrl
    // would give that.
    Device::SetClipboardText(WebBrowserView::URL());
    SetExtrasShelfOpen(false);
}

void WebViewGUI::Share() {
    // Awake tests the port once to show or hide the button; this tests it again at the click.
    if (NavigationPorts::ShareText) {
        NavigationPorts::ShareText(WebBrowserView::URL());
    }
    SetExtrasShelfOpen(false);
}

void WebViewGUI::OpenInBrowser() {
    Device::OpenUrl(WebBrowserView::URL());
    SetExtrasShelfOpen(false);
}

void WebViewGUI::Refresh() {
    // Read before closing, then launched again from the start: the page is made anew, its history
    // is gone, and LaunchURL shows the toolbar that Close has just hidden.
    const QString address = WebBrowserView::URL();
    Close();
    if (const Ref<WebBrowserView> browser = WebBrowserView::Instance()) {
        browser->LaunchURL(address);
    }
}

} // namespace Vexlin
