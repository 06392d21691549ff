/*
 * Builds a set of icon buttons from a list of entries and reports the index of the pressed one, or
 * a cancel. Initialize stores both callbacks and fills the list of buttons, in which
 * OnButtonClicked later looks up the pressed one. Closing and destruction both take the cancel
 * callback out of its field before calling it, so whichever comes first is the one that reports.
 */
#include "ui/popups/choices/MenuPopup.h"

#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "ui/popups/choices/PopupButton.h"

namespace Vexlin {

void MenuPopup::Initialize(const QList<MenuEntry>& entries, std::optional<Vector2> screenPoint,
                           OwnedCallback<int> accept, PopupCallback cancel) {
    if (screenPoint && panel) {
        const Ref<SceneObject> parent = panel->Object()->Parent();
        if (parent) {
            // Only the height follows the point: a panel at x = 40 and a local point of (120, -75)
            // give (40, -75).
            const Vector2 local = RectTransform::Of(parent)->ScreenToLocal(*screenPoint);
            const Vector2 place = panel->AnchoredPosition();
            panel->SetAnchoredPosition({place.x, local.y});
        }
    }
    // Stored before the check below, so that a menu with nothing to show still reports its cancel.
    acceptCallback = std::move(accept);
    cancelCallback = std::move(cancel);
    if (entries.isEmpty() || !buttonTemplate || !buttonParent) {
        return OnCloseMenuSelected();
    }
    for (const MenuEntry& entry : entries) {
        const Ref<PopupIconButton> button =
            buttonTemplate.Instantiate<PopupIconButton>(buttonParent.GetRef());
        if (!button) {
            continue;
        }
        button->SetActive(true);
        button->Show(entry.icon, entry.label, entry.enabled);
        button->Clicked.Add(this, &MenuPopup::OnButtonClicked);
        buttons.append(button);
    }
    SetActive(true);
}

void MenuPopup::Close(bool emitCancelled) {
    if (!emitCancelled) {
        cancelCallback = {};
    }
    OnCloseMenuSelected();
}

void MenuPopup::OnCloseMenuSelected() {
    if (destroyed) {
        return;
    }
    // The flag is set and the callback taken before Destroy, so OnDestroy finds nothing left to
    // report and a repeated close returns early.
    destroyed = true;
    const PopupCallback cancel = std::exchange(cancelCallback, {});
    Destroy(Object());
    cancel();
}

void MenuPopup::OnButtonClicked(const Ref<PopupIconButton>& button) {
    // A null or unknown button gives -1 and is ignored. The third button in the list gives 2.
    const qsizetype index = button ? buttons.indexOf(button) : -1;
    if (index >= 0) {
        acceptCallback(static_cast<int>(index));
    }
}

void MenuPopup::Awake() {
    if (closeMenuButton) {
        closeMenuButton->Clicked.Add(this, &MenuPopup::OnCloseMenuSelected);
    }
}

void MenuPopup::OnDestroy() {
    // A menu that goes with its scene counts as cancelled.
    const PopupCallback cancel = std::exchange(cancelCallback, {});
    acceptCallback = {};
    destroyed = true;
    cancel();
}

} // namespace Vexlin
