/*
 * Lays a lineup out over pooled slot views and works out what each slot may do. Show caps the
 * number of views, derives every slot's state through GetSlotState and then has
 * ResetViewsPreferredSize divide the container among the cells. The full slot count is kept in
 * `slotCount`, which the row count, the cell sizes and the number of slots left out are based on.
 * Changes to the container's size run the same sizing again, and the views' events are raised
 * again as this view's own.
 */
#include "features/contests/presentation/lineup/ContestLineupSlotsView.h"

#include "engine/geometry/GridLayoutGroup.h"

#include <QQuickItem>

namespace Vexlin::Contests {

// Blocking outranks the lineup's state: a blocked slot can still be marked as selected but offers
// neither adding nor clearing. In an editable lineup a filled slot is clearable and an open one
// selectable, while a merely selectable lineup leaves filled slots alone unless they are selected.
// A clearable lineup ignores the selection.
ContestLineupSlotViewState ContestLineupSlotsView::GetSlotState(bool isAssigned, bool isSelected,
                                                                bool isBlocked,
                                                                ContestLineupSlotsViewState lineupState) {
    using Slot = ContestLineupSlotViewState;
    if (isBlocked) {
        return isSelected ? Slot::SELECTED : Slot::UNSELECTABLE;
    }
    switch (lineupState) {
    case ContestLineupSlotsViewState::SELECTABLE:
        return isSelected ? Slot::SELECTED : isAssigned ? Slot::UNSELECTABLE : Slot::SELECTABLE;
    case ContestLineupSlotsViewState::EDITABLE:
        if (isSelected) {
            return isAssigned ? Slot::SELECTED_CLEARABLE : Slot::SELECTED;
        }
        return isAssigned ? Slot::CLEARABLE : Slot::SELECTABLE;
    case ContestLineupSlotsViewState::CLEARABLE:
        return isAssigned ? Slot::CLEARABLE : Slot::UNSELECTABLE;
    case ContestLineupSlotsViewState::UNSELECTABLE:
        break;
    }
    return Slot::UNSELECTABLE;
}

void ContestLineupSlotsView::Awake() {
    Lists::PooledViewCore::Awake();
    const auto resize = [this] { ResetViewsPreferredSize(); };
    if (QQuickItem* container = lineupSlotContainer ? lineupSlotContainer->Item() : Item()) {
        connect(container, &QQuickItem::widthChanged, this, resize);
        connect(container, &QQuickItem::heightChanged, this, resize);
    }
}

// Subscribing belongs here and not in Show, which runs again for each new lineup: handlers added
// there could pile up on a reused view and raise one tap several times.
void ContestLineupSlotsView::OnViewCreate(const Ref<ContestLineupSlotView>& view) {
    if (!view) {
        return;
    }
    view->Selected.Add(this, [this](SlotPtr slot) { SlotSelected.Raise(std::move(slot)); });
    view->ClearClicked.Add(this, [this](SlotPtr slot) { SlotClearClicked.Raise(std::move(slot)); });
    view->CardClicked.Add(this, [this](SlotPtr slot, CollectibleModelPtr model) {
        CardClicked.Raise(std::move(slot), std::move(model));
    });
}

void ContestLineupSlotsView::OnViewHide(const Ref<ContestLineupSlotView>& view) {
    if (view) {
        view->Hide();
    }
}

void ContestLineupSlotsView::Show(const QList<SlotPtr>& slotList, ContestLineupSlotsViewState state,
                                  const SlotPtr& selectedSlot, const QList<int>& blockedSlotIDs,
                                  std::optional<Color> slotsColorTint,
                                  std::function<void()> moreSlotsCallback) {
    // The old row count is taken before `slotCount` changes, so that the signal is raised only
    // when the number really differs. RowCount reads `slotCount`, which is why both paths assign
    // it before comparing.
    const int rows = RowCount();
    if (slotList.isEmpty()) {
        Lists::PooledViewCore::Show(0);
        slotCount = 0;
        if (rows != RowCount()) {
            Q_EMIT rowCountChanged();
        }
        return;
    }
    // With a limit of 10, a lineup of 12 gets 10 views, and the tenth is told that 2 slots are
    // left out.
    const int shown = std::min(maxLineupSlots, static_cast<int>(slotList.size()));
    slotCount = static_cast<int>(slotList.size());
    if (rows != RowCount()) {
        Q_EMIT rowCountChanged();
    }
    Lists::PooledViewCore::Show(shown);
    for (int index = 0; index < shown; ++index) {
        const SlotPtr& slot = slotList[index];
        const bool assigned = slot && slot->IsAssigned();
        // Slots are matched by id, so the selected slot may be a different object from the one in
        // the list. A null entry counts as open, unselected and unblocked, and its view shows the
        // invalid look.
        const bool selected = slot && selectedSlot && selectedSlot->Id() == slot->Id();
        const bool blocked = slot && blockedSlotIDs.contains(slot->Id());
        if (const Ref<ContestLineupSlotView> view = GetView(index)) {
            view->Show(slot, GetSlotState(assigned, selected, blocked, state), slotsColorTint,
                       index == maxLineupSlots - 1 && slotCount > 1, slotCount - maxLineupSlots,
                       {this, moreSlotsCallback});
        }
    }
    ResetViewsPreferredSize();
}

void ContestLineupSlotsView::Hide() {
    Lists::PooledViewCore::Hide();
}

// Does nothing until there is a grid, a container and at least one slot, so a size change before
// the first Show is harmless. The checks also keep the divisors below above zero.
void ContestLineupSlotsView::ResetViewsPreferredSize() {
    QQuickItem* container = lineupSlotContainer ? lineupSlotContainer->Item() : nullptr;
    if (!grid || !container || slotCount <= 0 || maxLineupSlotRowCount <= 0) {
        return;
    }
    const int columns = std::min(slotCount, maxLineupSlotRowCount);
    int rows = 1;
    if (allowConstraintCountControl) {
        // Rounds up: 7 slots at 5 to a row need (7 + 4) / 5 = 2 rows.
        rows = (slotCount + maxLineupSlotRowCount - 1) / maxLineupSlotRowCount;
        grid->SetConstraintCount(grid->GridConstraint() == GridLayoutGroup::Constraint::FixedRowCount ? rows
                                                                                                      : 1);
    } else {
        rows = std::max(1, grid->ConstraintCount());
        grid->SetConstraintCount(1);
    }
    const Vector2 spacing = grid->Spacing();
    // Padding and the gaps between cells come off before dividing. Five columns in a width of 520,
    // with no padding and a spacing of 5, get (520 - 20) / 5 = 100 each.
    const float width = (static_cast<float>(container->width()) - grid->LeftPadding() - grid->RightPadding() -
                         spacing.x * static_cast<float>(columns - 1)) /
                        static_cast<float>(columns);
    const float height = (static_cast<float>(container->height()) - grid->TopPadding() -
                          grid->BottomPadding() - spacing.y * static_cast<float>(rows - 1)) /
                         static_cast<float>(rows);
    // A container smaller than its padding and gaps would give a negative size, so the cells stop
    // at 0.
    grid->SetCellSize(Vector2(std::max(0.0F, width), std::max(0.0F, height)));
}

} // namespace Vexlin::Contests
