/*
 * Passes presses of the shortcut buttons on as events and sets how a shortcut looks. Awake
 * attaches the buttons that are authored, and the setters can change their state afterwards.
 */
#include "features/profile/presentation/detail/ProfileShortcutBar.h"

#include "engine/controls/Button.h"

namespace Vexlin::Profile {

void ProfileShortcutBar::Awake() {
    const auto raise = [this](const Ref<Button>& button, Event<>& event) {
        if (button) {
            // The lambda holds a reference to the event, a member of this bar, and is registered
            // under the bar as its owner.
            button->Clicked.Add(this, [&event] { event.Raise(); });
        }
    };
    raise(settingsButton, OnSettingsButtonClicked);
    raise(customizeButton, OnCustomizeButtonClicked);
    raise(collectionButton, OnCollectionButtonClicked);
    raise(tradeButton, OnTradeButtonClicked);
}

void ProfileShortcutBar::SetButtonState(const Ref<Button>& button, bool interactable, bool active,
                                        const Ref<SceneObject>& notActiveRoot,
                                        const Ref<SceneObject>& activeRoot) {
    if (button) {
        button->SetInteractable(interactable);
    }
    // Both flags are needed: interactable true with active false still shows the inactive root.
    // The two roots are set to opposite values, so they are not visible together.
    const bool shown = interactable && active;
    if (activeRoot) {
        activeRoot->SetActive(shown);
    }
    if (notActiveRoot) {
        notActiveRoot->SetActive(!shown);
    }
}

Ref<Button> ProfileShortcutBar::GetSettingsButton() const {
    return settingsButton;
}

void ProfileShortcutBar::SetTradeButtonInteractable(bool interactable) {
    tradeButton.SetInteractable(interactable);
}

} // namespace Vexlin::Profile
