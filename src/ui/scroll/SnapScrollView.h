#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/scroll/SnapScrollCell.h"
#include "ui/widgets/pointer/IClampedScroller.h"

#include <memory>

namespace Vexlin {

class NotchedScrollbar;

/// How `SnapScrollView::GetOffsetBetweenIndexes` goes round the items.
enum class OffsetDirection { Forward = 1, Backwards = -1 };

/// A carousel: a strip of items of which one at a time is centred, and which snaps back to an item after
/// every drag.
///
/// It has a ring of 2 × `outsideCellCount` + 1 places for cells, however many items there are. When the strip
/// moves by an item, the cell that leaves one end is given the item that enters at the other. A place's cell
/// is made at the first `Init` whose items can reach it, so that a carousel of fewer items than places makes
/// no cells that could only stay hidden, and none is made while the strip moves. Owners fill a cell in
/// `CellAdded` and react to the centred one in `CellSelected`; they register before the first `Init`, because
/// that is when the ring takes the view's handlers over for its cells, those it makes later too.
class SnapScrollView : public UiElement,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler,
                       public IClampedScroller,
                       public IBaseScrollView<SnapScrollCell> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ ItemIndex NOTIFY scrolled)

public:
    enum class ScrollDirection { Horizontal, Vertical };
    Q_ENUM(ScrollDirection)
    enum class DragState { Idle, Dragging, Released, Snapping };
    Q_ENUM(DragState)
    enum class TransitionType { Initialization, DimensionsChange, Jump, Move, Snapping };
    Q_ENUM(TransitionType)

    explicit SnapScrollView(QQuickItem* parent = nullptr);

    Event<Ref<SnapScrollCell>, int, int> CellSelected;
    Event<Ref<SnapScrollCell>, int, int> CellDeselected;
    /// Every movement: the normalized position, the centred item and why it moved.
    Event<float, int, TransitionType> ScrolledEvent;

    /// (Re)starts the carousel. With `maintainPos` the centred item stays, within the new count.
    virtual void Init(int numItems, int startIndex, bool wrap, bool maintainPos);
    /// With `wrap`, a list of twice the items, each shown as its index within the real count.
    virtual void InitWithDisplayInfo(int numItems, int startIndex, bool wrap, bool maintainPos);
    /// Every cell gives its item up.
    void Clear();
    /// Places the cells again, after their owner has resized them: the step between cells is the centre's
    /// size.
    void RefreshCellPositions();
    /// Centres an item at once.
    Q_INVOKABLE void JumpToIndex(int index);
    bool IncrementIndex();
    bool DecrementIndex();

    Ref<SnapScrollCell> CurrentCell() const { return GetCellByOffset(0); }
    Ref<SnapScrollCell> NextCell() const { return GetCellByOffset(1); }
    Ref<SnapScrollCell> PreviousCell() const { return GetCellByOffset(-1); }
    Ref<SnapScrollCell> GetCellByOffset(int offsetFromCenter) const;
    int GetCellIndexByOffset(int offsetFromCenter) const;
    /// The first cell of the ring that shows this item.
    Ref<SnapScrollCell> GetCellByCellIndex(int index) const;
    /// The cell at a place of the ring; none until an `Init` gives it an item that can show there.
    Ref<SnapScrollCell> GetCell(int index) const;
    /// The cells made so far, in ring order.
    QList<Ref<SnapScrollCell>> GetCells() const;
    /// The places of the ring, with a cell or without.
    int CellCount() const { return int(cells.size()); }

    int GetItemIndexByOffset(int offsetFromCenter) const {
        return GetItemIndexByOffset(itemIndex, offsetFromCenter);
    }
    int GetItemIndexByOffset(int index, int offsetFromCenter) const;
    /// The signed number of steps round the items in `direction` from one index to the other; 0 for none.
    int GetOffsetBetweenIndexes(int startIndex, int endIndex, OffsetDirection direction) const;
    bool CanShowItemAtIndex(int index) const;
    /// 0 at rest, toward 0.5 as the next item nears the centre and toward -0.5 for the previous one.
    float GetCurrentNormalizedPosition() const;

    int ItemIndex() const { return itemIndex; }
    int CurrentIndex() const { return itemIndex; }
    int ItemCount() const { return itemCount; }
    int OutsideCellCount() const { return outsideCellCount; }
    ScrollDirection Direction() const { return direction; }
    DragState GetDragState() const { return dragState; }
    bool Dragging() const override { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& event) override {}
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    bool WantsDragAlong(Axis axis) const override { return axis == ScrollAxis(); }
    /// A strip of one item, or without cells beside the centre, has nowhere to go; nor does any strip across
    /// its own axis.
    bool IsClampedAlong(Axis axis) const override {
        return itemCount <= 1 || axis != ScrollAxis() || outsideCellCount <= 0;
    }
    /// A notch of the wheel moves to the next or the previous item. The wheel is taken along either axis
    /// when nothing around the strip scrolls that way.
    void OnScroll(PointerEventData& event) override;

Q_SIGNALS:
    void scrolled();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDimensionsChange() override;

    virtual void Drag(PointerEventData& event, bool checkMomentumIndexChange);
    virtual bool MoveCells(float distance, bool checkMomentumIndexChange);
    virtual void UpdateCells(TransitionType transitionType);
    virtual void SetCellPosition(const Ref<SnapScrollCell>& cell, float distFromCurrent, int offset);

    Axis ScrollAxis() const {
        return direction == ScrollDirection::Horizontal ? Axis::Horizontal : Axis::Vertical;
    }
    Ref<RectTransform> Viewport() const;
    bool HasItems() const { return itemCount > 0; }
    /// The centre cell's place along the scroll axis.
    float CentrePosition() const;
    void SetCentrePosition(float position);
    void SetDirection(ScrollDirection value) { direction = value; }
    float SnapTime() const { return snapTime; }
    float InertiaRate() const { return inertiaRate; }

    DragState dragState = DragState::Idle;
    /// Along the axis, in units a second; also the velocity of the snap.
    float momentum = 0;
    float cellSpacing = 0;
    /// The last drag's movement, in viewport units.
    Vector2 cachedDelta;
    /// Wheel turns not yet spent on a step: a touchpad sends fractions of a notch.
    float wheelNotches = 0;

private:
    /// The handlers that the ring's cells take over from the view at its first `Init`.
    struct RingHandlers {
        using CellEvent = Event<Ref<SnapScrollCell>, int>;
        using SelectionEvent = Event<Ref<SnapScrollCell>, int, int>;
        CellEvent added;
        CellEvent removed;
        CellEvent activated;
        CellEvent deactivated;
        SelectionEvent selected;
        SelectionEvent deselected;
    };

    void LayOutRing();
    Ref<SnapScrollCell> MakeCell(int slot);
    /// Makes the cell of every place that an item of the list can be shown at, so that none is made while the
    /// strip moves.
    void MakeReachableCells();
    int VisibleItemCount() const;
    void AdaptViewport();
    int WrapItem(int index) const;
    std::optional<int> DisplayOf(int item) const;
    float CentreCellSize() const;

    AUTHORED(Vexlin::SnapScrollView::ScrollDirection, direction, ScrollDirection::Horizontal);
    /// The area the cells move in; the view itself unless set.
    AUTHORED_REF(RectTransform, viewport);
    AUTHORED_TEMPLATE(cellTemplate);
    AUTHORED(int, outsideCellCount, 2);
    /// Shows only cells nearer the centre than one step.
    AUTHORED(bool, hideOutsideCells, false);
    AUTHORED(float, snapTime, 0.2F);
    AUTHORED(bool, allowWrapping, true);
    AUTHORED(bool, useInertia, false);
    /// Applied to the momentum every frame while the strip glides.
    AUTHORED(float, inertiaRate, 0.8F);
    /// Units a second from which a release moves on to the neighbour that the strip leans toward.
    AUTHORED(float, momentumThreshold, 500);
    /// Between cells; 0 makes each step one viewport long.
    AUTHORED(float, spacing, 0);
    /// Neighbours after (positive) or before (negative) the centre that stay interactive.
    AUTHORED(int, viewportExtension, 0);
    AUTHORED(int, viewportSize, 1);
    AUTHORED(bool, adaptViewportSize, false);
    AUTHORED_REF(NotchedScrollbar, scrollbar);
    AUTHORED(bool, autoHideScrollbar, false);

    int itemCount = -1;
    bool wasInitialized = false;
    bool initialization = false;
    /// A place for each cell of the ring, empty until it is first needed.
    QList<Ref<SnapScrollCell>> cells;
    std::shared_ptr<const RingHandlers> ringHandlers;
    /// Ring position of the centre cell.
    int cellIndex = 0;
    int itemIndex = 0;
    bool dragging = false;
    bool centered = false;
    int startShift = 0;
    int endShift = 0;
    std::optional<Vector2> initialViewportAnchoredPosition;
    std::optional<Vector2> initialViewportSizeDelta;
    bool useDisplayList = false;
    int preDisplayCount = 0;
};

} // namespace Vexlin
