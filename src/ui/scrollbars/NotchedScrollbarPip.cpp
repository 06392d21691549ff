/*
 * Swaps a pip's two looks and passes button clicks on to clickEvent, which is read at the click,
 * so a later Init takes effect without subscribing again.
 */
#include "ui/scrollbars/NotchedScrollbarPip.h"

#include "engine/controls/Button.h"

namespace Vexlin {

void NotchedScrollbarPip::Awake() {
    if (button) {
        button->Clicked.Add(this, [this] {
            if (clickEvent) {
                clickEvent();
            }
        });
    }
}

void NotchedScrollbarPip::SetSelected(bool selected) {
    selectedRoot->SetActive(selected);
    unselectedRoot.SetActive(!selected);
    if (std::exchange(isSelected, selected) != selected) {
        Q_EMIT selectedChanged();
    }
}

} // namespace Vexlin
