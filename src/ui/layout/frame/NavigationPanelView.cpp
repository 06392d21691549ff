/*
 * Clicks go out as the panel's events, wired at wake-up, while the owner pushes state back in:
 * whether next can be tapped, the back label and the current dot. The panel stores none of that
 * state itself.
 */
#include "ui/layout/frame/NavigationPanelView.h"

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"

namespace Vexlin {

void NavigationPanelView::Awake() {
    const std::pair<Ref<Button>, const Event<>*> wiring[] = {
        {nextButton.GetRef(), &Next}, {backButton.GetRef(), &Back}, {closeButton.GetRef(), &Close}};
    for (const auto& [button, event] : wiring) {
        if (button) {
            // The lambda copies the pointer, which leads to a member of this panel, so it stays
            // valid after the local table is gone.
            button->Clicked.Add(this, [event] { RaiseIfHeard(*event); });
        }
    }
}

void NavigationPanelView::RaiseIfHeard(const Event<>& event) {
    if (event.HasListeners()) {
        event.Raise();
    }
}

void NavigationPanelView::HandleNextButtonEnabledLogic(bool isClickable) {
    nextButton->SetInteractable(isClickable);
    const Color color = isClickable ? activeColor : inactiveColor;
    if (nextButtonArrow) {
        nextButtonArrow->SetColor(color);
    }
    nextButtonText->SetColor(color);
}

void NavigationPanelView::SetBackButtonText(const QString& text) {
    backButtonText.SetText(text);
}

void NavigationPanelView::ShowDot(int index) {
    // Every dot goes off first, so the call need not know which page was shown before.
    for (const Ref<SceneObject>& dot : indicators) {
        if (dot) {
            dot->SetActive(false);
        }
    }
    if (const Ref<SceneObject> current = indicators[index]) {
        current->SetActive(true);
    }
}

} // namespace Vexlin
