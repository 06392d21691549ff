/*
 * Keeps a pool of pips in step with the item count and marks one as selected. Init reuses the pips
 * it has, makes or destroys the difference, then calls the virtual SetIndex, so a subclass's
 * override runs during Init. A tap travels from the pip's callback through SelectIndexOf to the
 * owner's callback.
 */
#include "ui/scrollbars/NotchedScrollbar.h"

#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "ui/scrollbars/NotchedScrollbarPip.h"

namespace Vexlin {

void NotchedScrollbar::Init(int totalCount, int startIndex, SelectIndex select) {
    onSelectIndex = std::move(select);
    for (int index = 0; index < totalCount; ++index) {
        if (index >= pips.size()) {
            if (!pipTemplate) {
                break;
            }
            pips << pipTemplate.Instantiate<NotchedScrollbarPip>(Object());
        }
        const Ref<NotchedScrollbarPip> pip = pips[index];
        pip->SetActive(true);
        // The bar's callback of the moment of the tap, which a later Init may have replaced.
        pip->Init(OwnedCallback<>(this, [this, index] { SelectIndexOf(index); }));
    }
    // The maximum with 0 makes a negative count remove the pips, as a count of 0 does.
    while (pips.size() > std::max(totalCount, 0)) {
        Destroy(pips.takeLast()->Object());
    }
    SetIndex(startIndex);
}

void NotchedScrollbar::SelectIndexOf(int index) const {
    onSelectIndex(index);
}

void NotchedScrollbar::SetIndex(int index) {
    if (index < 0 || index >= pips.size()) {
        // A bar without pips takes an index silently.
        if (!pips.isEmpty()) {
            EngineLog::Warning("Invalid scrollbar index");
        }
        return;
    }
    for (int i = 0; i < pips.size(); ++i) {
        pips[i]->SetSelected(i == index);
    }
}

} // namespace Vexlin
