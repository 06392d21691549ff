/*
 * Keeps one flag for whether the menu is open; taps and outside requests change it, and one shared
 * step then applies it to the menu object, plays the matching animation and tells the listeners.
 */
#include "ui/layout/frame/NavMenuToggle.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"

namespace Vexlin {

void NavMenuToggle::Awake() {
    for (const Ref<Button>& button : {toggleNavMenuButton.GetRef(), backgroundButton.GetRef()}) {
        if (button) {
            button->Clicked.Add(this, &NavMenuToggle::OnToggle);
        }
    }
    // Applies the starting state, and raises OnToggled with it before a tap has happened.
    UpdateVisibility();
}

void NavMenuToggle::SetVisible(bool isVisible) {
    if (isVisible != visible) {
        visible = isVisible;
        UpdateVisibility();
    }
}

void NavMenuToggle::OnToggle() {
    visible = !visible;
    UpdateVisibility();
}

void NavMenuToggle::UpdateVisibility() {
    navMenu.SetActive(visible);
    if (animator) {
        animator->Play(visible ? openAnim : closeAnim, animLayer, 0);
    }
    OnToggled.Raise(visible);
}

} // namespace Vexlin
