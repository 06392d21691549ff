#pragma once

#include "features/contests/presentation/lineup/ContestLineupSlotView.h"
#include "ui/lists/PooledView.h"

namespace Vexlin {
class GridLayoutGroup;
}

namespace Vexlin::Contests {

enum class ContestLineupSlotsViewState { UNSELECTABLE, SELECTABLE, CLEARABLE, EDITABLE };

/// A lineup as a grid of slot views, at most `maxLineupSlots` of them: it gives each slot its state from the
/// lineup's, sizes the cells to fill the grid, and passes the slots' taps on.
class ContestLineupSlotsView : public Lists::PooledView<ContestLineupSlotView> {
    Q_OBJECT
    QML_ELEMENT
    /// The rows that the cells are sized for, so that a template can grow with the lineup.
    Q_PROPERTY(int rowCount READ RowCount NOTIFY rowCountChanged)

public:
    using Lists::PooledViewCore::Show;

    Event<SlotPtr> SlotSelected;
    Event<SlotPtr> SlotClearClicked;
    Event<SlotPtr, CollectibleModelPtr> CardClicked;

    void Show(const QList<SlotPtr>& slotList, ContestLineupSlotsViewState state, const SlotPtr& selectedSlot,
              const QList<int>& blockedSlotIDs, std::optional<Color> slotsColorTint = std::nullopt,
              std::function<void()> moreSlotsCallback = {});
    void Hide() override;

    static ContestLineupSlotViewState GetSlotState(bool isAssigned, bool isSelected, bool isBlocked,
                                                   ContestLineupSlotsViewState lineupState);

    int SlotCount() const { return slotCount; }
    int RowCount() const {
        return std::max(1, (slotCount + maxLineupSlotRowCount - 1) / std::max(1, maxLineupSlotRowCount));
    }

Q_SIGNALS:
    void rowCountChanged();

protected:
    void Awake() override;
    void OnViewCreate(const Ref<ContestLineupSlotView>& view) override;
    void OnViewHide(const Ref<ContestLineupSlotView>& view) override;

private:
    void ResetViewsPreferredSize();

    AUTHORED(int, maxLineupSlotRowCount, 5);
    AUTHORED(int, maxLineupSlots, 10);
    AUTHORED(bool, allowConstraintCountControl, true);
    AUTHORED_REF(GridLayoutGroup, grid);
    AUTHORED_REF(SceneObject, lineupSlotContainer);

    int slotCount = 0;
};

} // namespace Vexlin::Contests
