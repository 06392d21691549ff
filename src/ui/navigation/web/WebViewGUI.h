#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class WebViewObject;

/// The toolbar of the in-app browser, with its shelf of extras, and the back key while the browser is open.
class WebViewGUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the browser and takes the back key.
    void Init();
    /// Back through the page's history, then closes the browser. False while the browser is closed.
    bool OnBack();

    bool IsOpen() const;
    bool IsExtrasShelfOpen() const { return isExtrasShelfOpen; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Close();
    void GoBack();
    void GoForward();
    void ToggleExtras();
    void CopyLink();
    void Share();
    void OpenInBrowser();
    void Refresh();
    void SetExtrasShelfOpen(bool open);

    AUTHORED_REF(Button, closeButton);
    AUTHORED_REF(Button, forwardArrow);
    AUTHORED_REF(Button, backArrow);
    AUTHORED_REF(Button, extrasButton);
    AUTHORED_REF(SceneObject, extrasShelf);
    AUTHORED_REF(Button, copyLinkButton);
    AUTHORED_REF(Button, shareButton);
    AUTHORED_REF(Button, openInBrowserButton);
    AUTHORED_REF(Button, refreshButton);
    AUTHORED_REQUIRED(WebViewObject, webViewObjectComponent);
    AUTHORED_REF(SceneObject, artRoot);

    bool isExtrasShelfOpen = false;
};

} // namespace Vexlin
