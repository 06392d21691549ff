/*
 * Fills one overlay button from the data it is given and, when clicked, runs the caller's callback
 * before closing the overlay if asked to. Awake connects the click once, while Init can replace
 * the content and the callback.
 */
#include "ui/layout/overlay/OverlayUiButton.h"

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "ui/layout/overlay/OverlayUiManager.h"

namespace Vexlin {

void OverlayUiButton::Awake() {
    button->Clicked.Add(this, &OverlayUiButton::OnClicked);
}

void OverlayUiButton::Init(const Sprite& imageSprite, const Sprite& iconSprite, const QString& buttonText,
                           bool interactable, OwnedCallback<> onClickCb, bool doCloseOnClick) {
    text->SetText(buttonText);
    SetIcon(image, imageSprite);
    SetIcon(icon, iconSprite);
    onClick = std::move(onClickCb);
    closeOnClick = doCloseOnClick;
    button->SetInteractable(interactable);
}

void OverlayUiButton::SetIcon(const Ref<Image>& target, const Sprite& sprite) {
    if (target) {
        target->SetSprite(sprite);
        // An empty sprite hides its image, so no blank graphic is left beside the text.
        target->SetActive(bool(sprite));
    }
}

void OverlayUiButton::OnClicked() {
    if (onClick) {
        onClick();
    }
    // Closing destroys this button, which is safe here: destruction waits for the end of the frame.
    if (closeOnClick) {
        if (const Ref<OverlayUiManager> overlay = OverlayUiManager::Instance()) {
            overlay->Close();
        }
    }
}

void OverlayUiButton::OnDestroy() {
    // Lets go of the sprite and of whatever the callback holds, without waiting for the component
    // itself to be freed.
    icon.SetSprite(Sprite());
    onClick = {};
}

} // namespace Vexlin
