/*
 * Fills one page cell from its data and passes its button clicks on to the callbacks it was given.
 * Init sets the visibility of every listed object either way, so it can be called again with
 * another page.
 */
#include "features/ftue/presentation/PageView.h"

#include "engine/typography/TextItem.h"
#include "features/ftue/presentation/IconsController.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::FTUE {

void PageView::Awake() {
    // The lambdas read the members at the time of the click, so a later Init changes the callbacks
    // without subscribing again.
    loginButton->OnClick.Add(this, [this] { onLoginPressed(); });
    signUpButton->OnClick.Add(this, [this] { onSignUpPressed(); });
    guestButton->OnClick.Add(this, [this] { onGuestPressed(); });
}

void PageView::Init(const Page& page, Callback login, Callback signUp, Callback guest) {
    onLoginPressed = std::move(login);
    onSignUpPressed = std::move(signUp);
    onGuestPressed = std::move(guest);
    iconsController->EnableIcons(page.Icons);
    SetText(title, titleRoot, page.Title);
    SetText(body, bodyRoot, page.Body);
    for (const Ref<SceneObject>& object : firstPageObjects) {
        object->SetActive(page.PageType == FtuePageType::FirstPage);
    }
    for (const Ref<SceneObject>& object : loginSelectionObjects) {
        object->SetActive(page.PageType == FtuePageType::LoginSelection);
    }
}

void PageView::SetText(const Ref<TextItem>& field, const Ref<SceneObject>& root, const QString& text) {
    if (!field) {
        return;
    }
    // Hiding the root takes along whatever surrounds the text. Without a root the field's own
    // object is switched.
    const Ref<SceneObject> shown = root ? root : field->Object();
    shown->SetActive(!text.isEmpty());
    if (!text.isEmpty()) {
        field->SetText(text);
    }
}

} // namespace Vexlin::FTUE
