/*
 * Blends a controlled rect between the size values of two carousel cells. Cells that come and go
 * keep a map from cell name to value reference in step. A scroll and a changed value both lead to
 * Follow, which looks up the current cell and one neighbour in that map and gives the controller a
 * minimum, a maximum and a level between them.
 */
#include "ui/scroll/EnhanceableSnapScrollView.h"

#include "engine/events/EngineLog.h"
#include "ui/enhanceables/RectTransformBaseEnhanceable.h"
#include "ui/enhanceables/values/RectTransformEnhanceableValueReference.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin {
namespace {

/// Nearer the rest than this, the carousel counts as settled.
constexpr float RestPosition = 0.02F;

} // namespace

void EnhanceableSnapScrollView::Awake() {
    if (!snapScrollView) {
        return;
    }
    snapScrollView->CellAdded.Add(this, &EnhanceableSnapScrollView::OnCellAdded);
    snapScrollView->CellRemoved.Add(this, &EnhanceableSnapScrollView::OnCellRemoved);
    snapScrollView->ScrolledEvent.Add(
        this, [this](float position, int, SnapScrollView::TransitionType) { Follow(position); });
}

void EnhanceableSnapScrollView::OnCellAdded(const Ref<SnapScrollCell>& cell, int) {
    const QString name = cell->Name();
    // A name already held keeps its reference, so a cell announced twice is not subscribed to
    // twice.
    if (sizeRefs.contains(name)) {
        return;
    }
    const Ref<RectTransformEnhanceableValueReference> reference =
        cell->GetComponentInChildren<RectTransformEnhanceableValueReference>();
    if (!reference) {
        EngineLog::Error(
            "EnhanceableSnapScrollView requires a RectTransformEnhanceableValueReference on the cell!");
        return;
    }
    // A size can change without a scroll, so the position is asked for here instead of coming with
    // an event.
    reference->ValueModified.Add(this, [this] {
        if (snapScrollView) {
            Follow(snapScrollView->GetCurrentNormalizedPosition());
        }
    });
    sizeRefs[name] = reference;
}

void EnhanceableSnapScrollView::OnCellRemoved(const Ref<SnapScrollCell>& cell, int) {
    const auto found = sizeRefs.find(cell->Name());
    if (found == sizeRefs.end()) {
        return;
    }
    if (found->second) {
        found->second->ValueModified.RemoveAll(this);
    }
    sizeRefs.erase(found);
}

Ref<RectTransformEnhanceableValueReference>
EnhanceableSnapScrollView::ReferenceOf(const Ref<SnapScrollCell>& cell) const {
    if (!cell) {
        return {};
    }
    const auto found = sizeRefs.find(cell->Name());
    return found == sizeRefs.end() ? Ref<RectTransformEnhanceableValueReference>() : found->second;
}

void EnhanceableSnapScrollView::Follow(float position) {
    if (!snapScrollView || !enhanceableController) {
        return;
    }
    const Ref<RectTransformEnhanceableValueReference> centre = ReferenceOf(snapScrollView->CurrentCell());
    if (!centre) {
        return;
    }
    enhanceableController->SetMinValues(centre->BaseValue(), centre->ReferenceValues());
    const Ref<RectTransformEnhanceableValueReference> neighbour =
        ReferenceOf(position > 0 ? snapScrollView->NextCell() : snapScrollView->PreviousCell());
    float level = 0;
    // At -0.3 the previous cell gives the maximum and the level is 0.3; at 0.01 the level stays 0
    // and the current cell's values hold alone. Without a neighbour it stays 0 too, however far
    // the carousel is pulled.
    if (std::abs(position) >= RestPosition && neighbour) {
        enhanceableController->SetMaxValues(neighbour->BaseValue(), neighbour->ReferenceValues());
        level = std::abs(position);
    }
    enhanceableController->Enhance(level);
}

} // namespace Vexlin
