/*
 * Builds one button for each option, sizes the list to fit them and reports a single outcome. A
 * press goes to OnAccept or OnCancel, which close the popup first and then call the stored
 * callback; the shared `closed` flag makes whichever comes first the only one.
 */
#include "ui/popups/choices/ButtonListPopup.h"

#include "engine/controls/Button.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/RectTransform.h"
#include "engine/geometry/VerticalLayoutGroup.h"
#include "ui/popups/ButtonLabel.h"

namespace Vexlin {

void ButtonListPopup::Initialize(const QStringList& options, OwnedCallback<int> acceptCallback,
                                 PopupCallback cancelCallback, int selectedIndex) {
    acceptedEvent = std::move(acceptCallback);
    cancelEvent = std::move(cancelCallback);
    // The callbacks are stored by now, so cancel still works when the list cannot be built.
    if (!buttonTemplate || !listLayout) {
        return;
    }
    float buttonHeight = 0;
    for (int index = 0; index < options.size(); ++index) {
        const Ref<Button> button = buttonTemplate.Instantiate<Button>(listLayout.GetRef());
        if (!button) {
            continue;
        }
        // The current option stands out from the others.
        button->Item()->setProperty("highlighted", index == selectedIndex);
        button->SetActive(true);
        // The index is captured by value, so each button reports its own place in `options`.
        button->Clicked.Add(this, [this, index] { OnAccept(index); });
        SetButtonLabel(button->Object(), options[index]);
        // The last button's height stands for all of them in FitList, which expects rows of equal
        // height.
        buttonHeight = RectTransform::Of(button)->Height();
    }
    FitList(static_cast<int>(options.size()), buttonHeight);
}

void ButtonListPopup::OnCancel() {
    if (closed) {
        return;
    }
    Close();
    cancelEvent();
}

void ButtonListPopup::OnAccept(int index) {
    if (closed) {
        return;
    }
    Close();
    acceptedEvent(index);
}

void ButtonListPopup::Close() {
    // Calling Close directly also sets this, and later presses then report nothing.
    closed = true;
    if (!IsBeingDestroyed(this)) {
        Destroy(Object());
    }
}

void ButtonListPopup::Awake() {
    cancelButton->Clicked.Add(this, &ButtonListPopup::OnCancel);
}

void ButtonListPopup::FitList(int optionCount, float buttonHeight) const {
    if (!listTransform || optionCount == 0) {
        return;
    }
    // Gaps lie between rows only. Three rows of 40 with a spacing of 10 and paddings of 5 and 5
    // want 120 + 20 + 10 = 150; in a window 100 high the list gets 100.
    const float spacing = listLayout->Spacing() * static_cast<float>(optionCount - 1);
    const float wanted = buttonHeight * static_cast<float>(optionCount) + spacing + listLayout->TopPadding() +
                         listLayout->BottomPadding();
    const float limit = listWindow ? listWindow->Height() : wanted;
    // Inside a layout group the list's wish is its height.
    if (const Ref<LayoutElement> wish = listTransform->Object()->GetComponent<LayoutElement>()) {
        wish->SetPreferredHeight(std::min(wanted, limit));
    } else {
        listTransform->SetSize(Axis::Vertical, std::min(wanted, limit));
    }
}

} // namespace Vexlin
