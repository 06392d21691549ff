/*
 * Puts one interface over whichever scroll view is set: `Awake` passes that view's events on as
 * the controller's own, and the lookups, `Init` and `Clear` pick the view again through `GetMode`
 * at each call. Only the recycling list leans on a count kept here, as it asks for rows one by one
 * and is answered from `numItems`. `Awake` has to run before the first `Init`, or events raised
 * while the view fills go unheard.
 */
#include "ui/scroll/ScrollViewController.h"

#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/RecycleScrollView.h"

#include <stdexcept>

namespace Vexlin {

ScrollViewController::Mode ScrollViewController::GetMode() const {
    if (snapScrollView) {
        return Mode::Snap;
    }
    if (recycleScrollView) {
        return Mode::Recycle;
    }
    if (autoScrollView) {
        return Mode::Auto;
    }
    throw std::logic_error(
        "Could not determine scroll view mode! At least one type of scroll view ref is required.");
}

template <class Cell>
void ScrollViewController::Forward(IBaseScrollView<Cell>& view) {
    view.CellAdded.Add(this, [this](const Ref<Cell>& cell, int index) { CellAdded.Raise(cell, index); });
    view.CellRemoved.Add(this, [this](const Ref<Cell>& cell, int index) { CellRemoved.Raise(cell, index); });
}

void ScrollViewController::Awake() {
    switch (GetMode()) {
    case Mode::Auto:
        Forward(*autoScrollView);
        autoScrollView->ScrolledEvent.Add(this, [this](float position) { Scrolled.Raise(position); });
        break;
    case Mode::Recycle:
        Forward(*recycleScrollView);
        // An index at or past the count gets no answer, which is how the list finds its end: with
        // 3 items, 2 is answered and 3 is not.
        recycleScrollView->CanAddCell.Add(this, [this](int index) {
            if (index < numItems) {
                recycleScrollView->AddCell(index);
            }
        });
        break;
    case Mode::Snap:
        Forward(*snapScrollView);
        snapScrollView->ScrolledEvent.Add(
            this, [this](float position, int index, SnapScrollView::TransitionType transition) {
                SnapScrollScrolled.Raise(position, index, transition);
            });
        break;
    }
}

int ScrollViewController::CurrentIndex() const {
    return GetMode() == Mode::Snap ? snapScrollView->CurrentIndex() : 0;
}

QList<Ref<ScrollCell>> ScrollViewController::GetCells() const {
    QList<Ref<ScrollCell>> cells;
    switch (GetMode()) {
    case Mode::Snap:
        for (const Ref<SnapScrollCell>& cell : snapScrollView->GetCells()) {
            cells << cell;
        }
        break;
    case Mode::Recycle:
        for (const Ref<RecycleScrollCell>& cell : recycleScrollView->GetVisibleCells()) {
            cells << cell;
        }
        break;
    case Mode::Auto:
        break;
    }
    return cells;
}

void ScrollViewController::Init(int count, int startIndex, float startingPosition, bool maintainPosition) {
    // Set before the view's own `Init`, since the recycling list asks for rows during that call
    // and the `CanAddCell` handler compares against this count.
    numItems = count;
    switch (GetMode()) {
    case Mode::Auto:
        autoScrollView->Init(count, startingPosition, maintainPosition);
        break;
    case Mode::Recycle:
        recycleScrollView->Init(false, false, true);
        break;
    case Mode::Snap:
        // The carousel wraps only with more than one item. `startIndex` counts for it alone, as
        // `startingPosition` does for the auto-scroll view.
        snapScrollView->Init(count, startIndex, count > 1, maintainPosition);
        break;
    }
}

void ScrollViewController::Clear() {
    switch (GetMode()) {
    case Mode::Auto:
        autoScrollView->Clear();
        break;
    case Mode::Recycle:
        recycleScrollView->Clear(true);
        break;
    case Mode::Snap:
        snapScrollView->Clear();
        break;
    }
}

} // namespace Vexlin
