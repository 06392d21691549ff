/*
 * Registers for the back key while enabled and turns it into a click on a plain button or a design
 * button. A button that is missing, disabled or not interactable makes TryPress return false,
 * which leaves the key unused.
 */
#include "ui/widgets/buttons/BackButtonTrigger.h"

#include "engine/controls/Button.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin {

bool BackButtonTrigger::TryPress() {
    // Looked up at each press, so a button that was replaced in the meantime is still found.
    const Ref<Button> button = ButtonObject()->GetComponent<Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->Interactable()) {
        return false;
    }
    button->Click();
    return true;
}

void BackButtonTrigger::OnEnable() {
    BackButtonManager::AddHandler(this, &BackButtonTrigger::OnBack);
}

void BackButtonTrigger::OnDisable() {
    BackButtonManager::RemoveHandler(this, &BackButtonTrigger::OnBack);
}

bool BackButtonPresenterTrigger::TryPress() {
    const Ref<ButtonPresenter> presenter = ButtonObject()->GetComponent<ButtonPresenter>();
    if (!presenter || !presenter->IsActiveAndEnabled() || !presenter->IsInteractable()) {
        return false;
    }
    presenter->ForceClick();
    return true;
}

} // namespace Vexlin
