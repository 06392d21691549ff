/*
 * Declares the view of a single first-time page, which shows or hides its parts by the page's type
 * and leaves the three ways in to its owner's callbacks.
 */
#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/ftue/business/FTUEManager.h"

namespace Vexlin {
class ButtonPresenter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::FTUE {

class IconsController;

/// One first-time page: its texts and icons, and on the last page the ways in.
class PageView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using Callback = OwnedCallback<>;

    // Can be called again for another page; the new callbacks replace the earlier ones.
    void Init(const Page& page, Callback onLoginPressed, Callback onSignUpPressed, Callback onGuestPressed);

protected:
    void Awake() override;

private:
    // An empty text hides the root, or the field itself when the root is null. A null field is
    // skipped.
    static void SetText(const Ref<TextItem>& field, const Ref<SceneObject>& root, const QString& text);

    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, body);
    AUTHORED_REF(SceneObject, titleRoot);
    AUTHORED_REF(SceneObject, bodyRoot);
    AUTHORED_REF(IconsController, iconsController);
    AUTHORED_LIST(SceneObject, firstPageObjects);
    AUTHORED_LIST(SceneObject, loginSelectionObjects);
    AUTHORED_REF(ButtonPresenter, loginButton);
    AUTHORED_REF(ButtonPresenter, signUpButton);
    AUTHORED_REF(ButtonPresenter, guestButton);

    // Set by Init and called by the click handlers that Awake attaches.
    Callback onLoginPressed;
    Callback onSignUpPressed;
    Callback onGuestPressed;
};

} // namespace Vexlin::FTUE
