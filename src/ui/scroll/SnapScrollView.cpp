/*
 * Shows a list of items through a small ring of reused cells, one of them centred. `cellIndex` is
 * the centred place in the ring and `itemIndex` the centred item; they step together, so a cell
 * keeps its item while it crosses the view. The scroll offset is not stored: it is the centre
 * cell's own position, and `UpdateCells` lays the other cells out from it. `Init` sets all this
 * up, pointer input moves it through `MoveCells`, and `Update` carries a released strip through a
 * glide and a snap back to rest.
 */
#include "ui/scroll/SnapScrollView.h"

#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Maths.h"
#include "engine/time/Clock.h"
#include "ui/scrollbars/NotchedScrollbar.h"

#include <algorithm>

namespace Vexlin {
namespace {

/// Room that an adapted viewport leaves for the edges of the cells beside it.
constexpr float ViewportEdgeRoom = 80;
/// A snap ends this near its rest.
constexpr float SnapRest = 1;
/// A hidden-outside cell shows while it is nearer the centre than one step less this.
constexpr float OutsideTolerance = 0.1F;
/// A glide ends when a frame would move it less than this.
constexpr float GlideRest = 1;

// Unlike the plain remainder, the result is never negative for a positive length: -1 in a ring of
// 5 gives 4. An empty ring or list gives 0 instead of a division by zero.
int Modulo(int value, int length) {
    return length > 0 ? ((value % length) + length) % length : 0;
}

bool IsMade(const Ref<SnapScrollCell>& cell) {
    return bool(cell);
}

} // namespace

SnapScrollView::SnapScrollView(QQuickItem* parent) : UiElement(parent) {}

Ref<RectTransform> SnapScrollView::Viewport() const {
    return viewport ? viewport.GetRef() : GetRectTransform();
}

// The ring.

void SnapScrollView::LayOutRing() {
    if (!cellTemplate) {
        EngineLog::Warning(QString("SnapScrollView %1 has no cell template").arg(Object()->Path()));
        return;
    }
    // Only empty places are made here, 5 of them for 2 outside cells; `MakeCell` fills those that
    // an item can reach.
    cells.resize(2 * std::max(outsideCellCount, 0) + 1);
    // The handlers registered so far are the ring's cells' own from now on, those made later too.
    ringHandlers = std::make_shared<const RingHandlers>(
        RingHandlers{CellAdded, CellRemoved, CellActivated, CellDeactivated, CellSelected, CellDeselected});
}

Ref<SnapScrollCell> SnapScrollView::MakeCell(int slot) {
    const Ref<SnapScrollCell> cell = cellTemplate.Instantiate<SnapScrollCell>(Viewport());
    cell->Object()->SetName(QString("Cell%1").arg(slot));
    // Among its siblings in ring order, as if the whole ring had been made at once.
    const auto later = std::find_if(cells.cbegin() + slot + 1, cells.cend(), IsMade);
    // Taking the sibling index of the next cell already made puts this one just before it.
    if (later != cells.cend()) {
        cell->Object()->SetSiblingIndex((*later)->Object()->SiblingIndex());
    }
    cell->SetActive(true);
    // The handlers are set before the cell gets its first item, which `UpdateCells` gives it
    // later, so they hear that item's `CellAdded`.
    cell->CellAdded = ringHandlers->added;
    cell->CellRemoved = ringHandlers->removed;
    cell->CellActivated = ringHandlers->activated;
    cell->CellDeactivated = ringHandlers->deactivated;
    cell->CellSelected = ringHandlers->selected;
    cell->CellDeselected = ringHandlers->deselected;
    cell->UnselectedCellClicked.Add(this,
                                    [this](const Ref<SnapScrollCell>&, int index) { JumpToIndex(index); });
    cells[slot] = cell;
    return cell;
}

void SnapScrollView::MakeReachableCells() {
    if (!HasItems() || cells.isEmpty()) {
        return;
    }
    const int places = CellCount();
    // A wrapping strip shows an item in every place. One that does not wrap moves its items and its places
    // together, so item i only ever stands at place cellIndex - itemIndex + i.
    const int reached = allowWrapping ? places : std::min(itemCount, places);
    for (int item = 0; item < reached; ++item) {
        // With 3 items in 5 places, item 1 centred at place 0, the items stand at places 4, 0 and
        // 1; places 2 and 3 stay empty.
        const int slot = allowWrapping ? item : Modulo(cellIndex - itemIndex + item, places);
        if (!cells[slot]) {
            MakeCell(slot);
        }
    }
}

QList<Ref<SnapScrollCell>> SnapScrollView::GetCells() const {
    QList<Ref<SnapScrollCell>> made;
    for (const Ref<SnapScrollCell>& cell : cells) {
        if (cell) {
            made << cell;
        }
    }
    return made;
}

// A wrapping list is doubled, so that even a short one has more items to go round. With 3 items
// the view runs over 6, and `DisplayOf` turns item 4 back into 1; the index that cell events carry
// first is still the doubled one.
void SnapScrollView::InitWithDisplayInfo(int numItems, int startIndex, bool wrap, bool maintainPos) {
    if (wrap) {
        useDisplayList = true;
        preDisplayCount = numItems;
        numItems *= 2;
    }
    Init(numItems, startIndex, wrap, maintainPos);
}

void SnapScrollView::Init(int numItems, int startIndex, bool wrap, bool maintainPos) {
    // While this is set, `RefreshCellPositions` does nothing, so a size change during the set-up
    // cannot place cells from half-set state.
    initialization = true;
    itemCount = numItems;
    allowWrapping = wrap;
    if (cells.isEmpty()) {
        LayOutRing();
    }
    // The items are measured by the centre cell, which all cells share the size of.
    if (HasItems() && !cells.isEmpty() && std::ranges::none_of(cells, IsMade)) {
        MakeCell(GetCellIndexByOffset(0));
    }

    const int visible = VisibleItemCount();
    const int shown = std::min(visible, itemCount);
    startShift = endShift = 0;
    // The shifts tell how many items show before and after the centred one. With 4 of 10 visible
    // they are 1 and 2, the spare one of an even number going to the end; with 3 visible both are
    // 1.
    if (visible >= 2 && HasItems()) {
        startShift = endShift = (shown - 1) / 2;
        endShift += shown % 2 == 0 ? 1 : 0;
    }
    centered = visible >= 2 && itemCount >= 1 && shown % 2 == 0;

    if (!maintainPos) {
        // Index 0 means the first item at the leading edge, not in the centre: with a start shift
        // of 1, item 1 is centred and item 0 stands before it.
        const int start = startIndex == 0 ? startShift : startIndex;
        cellIndex = Modulo(start, CellCount());
        // An empty list leaves -1 here, the same value that the branch below gives it.
        itemIndex = std::min(std::max(start, 0), itemCount - 1);
    } else {
        // The kept item must be one that the new list has: a shorter list, or a filled one after an empty
        // one, would otherwise centre an item that does not exist.
        itemIndex = HasItems() ? std::clamp(itemIndex, 0, itemCount - 1) : -1;
    }
    // This needs the two indices just set, because they decide which places of a strip that does
    // not wrap can be reached.
    MakeReachableCells();
    AdaptViewport();

    dragState = DragState::Idle;
    momentum = 0;
    if (scrollbar) {
        scrollbar->Init(numItems, itemIndex, {this, [this](int index) { JumpToIndex(index); }});
        scrollbar->SetActive(!(autoHideScrollbar && numItems <= 1));
    }
    // The centre goes to rest first, as `UpdateCells` measures the side cells from it.
    SetCentrePosition(0);
    UpdateCells(TransitionType::Initialization);
    wasInitialized = true;
    initialization = false;
}

void SnapScrollView::AdaptViewport() {
    if (!viewport || !adaptViewportSize) {
        return;
    }
    const Axis axis = ScrollAxis();
    // The first position and size are remembered and each adaptation starts from them, so that
    // repeated calls of `Init` do not add up.
    if (!initialViewportAnchoredPosition) {
        initialViewportAnchoredPosition = viewport->AnchoredPosition();
        initialViewportSizeDelta = viewport->SizeDelta();
    }
    // An even number of items has no middle one, so the viewport gives up one step and moves by
    // half of it. With cells of 100 and a spacing of 20, it becomes 120 smaller and moves by -60.
    const float shift = centered ? CentreCellSize() + spacing : 0;
    viewport->SetAnchoredPosition(axis, (*initialViewportAnchoredPosition)[axis] - shift / 2);
    viewport->SetSizeDelta(axis, (*initialViewportSizeDelta)[axis] - shift);
}

int SnapScrollView::VisibleItemCount() const {
    if (!adaptViewportSize || !viewport || !HasItems()) {
        return viewportSize;
    }
    const float step = CentreCellSize() + spacing;
    if (step <= 0) {
        return viewportSize;
    }
    const float extent = viewport->Size()[ScrollAxis()];
    // With an extent of 700, cells of 100 and a spacing of 20, (700 - 20 - 80) / 120 gives 5. The
    // authored `viewportSize` is the least it returns.
    return std::max(viewportSize, Maths::RoundToInt((extent - spacing - ViewportEdgeRoom) / step));
}

// Clearing is an `Init` with no items: the cells stay in the ring but lose their items, which
// raises their removal events, and are hidden. A view that was never set up is left alone.
void SnapScrollView::Clear() {
    if (wasInitialized) {
        Init(0, 0, true, false);
    }
}

// Placing the cells.

void SnapScrollView::UpdateCells(TransitionType transitionType) {
    const Axis axis = ScrollAxis();
    // Without a spacing, one step is the whole viewport, so neighbours rest a full viewport away
    // from the centre.
    cellSpacing = spacing > 0 && HasItems() ? CentreCellSize() + spacing : Viewport()->Size()[axis];
    const int outside = std::max(outsideCellCount, 0);
    for (int offset = -outside; offset <= outside; ++offset) {
        // A place that no item reaches has no cell and is skipped.
        const Ref<SnapScrollCell> cell = GetCellByOffset(offset);
        if (!cell) {
            continue;
        }
        if (!HasItems()) {
            cell->SetState(false, std::nullopt, std::nullopt, false);
            cell->SetVisible(false);
        } else if (offset != 0) {
            SetCellPosition(cell, cellSpacing * float(offset), offset);
        } else {
            const int item = allowWrapping ? WrapItem(itemIndex) : itemIndex;
            cell->SetState(true, item, DisplayOf(item), false);
            cell->SetVisible(true);
            if (scrollbar) {
                scrollbar->SetIndex(item);
            }
        }
    }
    // Raised once the whole strip is placed, so a listener that reads positions finds this
    // frame's.
    ScrolledEvent.Raise(GetCurrentNormalizedPosition(), itemIndex, transitionType);
    Q_EMIT scrolled();
}

void SnapScrollView::SetCellPosition(const Ref<SnapScrollCell>& cell, float distFromCurrent, int offset) {
    const int item = itemIndex + offset;
    if (!HasItems() || (!allowWrapping && (item < 0 || item >= itemCount))) {
        cell->SetState(false, std::nullopt, std::nullopt, false);
        cell->SetVisible(false);
        return;
    }
    const Axis axis = ScrollAxis();
    const float centre = CentrePosition();
    // Along the vertical axis later items lie at lower positions: with a step of 120 and the
    // centre at 10, the next item is at -110.
    const float position = axis == Axis::Horizontal ? centre + distFromCurrent : centre - distFromCurrent;
    Vector2 place;
    place[axis] = position;
    cell->GetRectTransform()->SetAnchoredPosition(place);

    const int shown = allowWrapping ? WrapItem(item) : item;
    // An extension of 2 leaves the two cells after the centre open to touch, and -2 the two before
    // it; with several items in the viewport, every side cell is open.
    const bool alwaysInteractable = (viewportExtension > 0 && offset >= 1 && offset <= viewportExtension) ||
                                    (viewportExtension < 0 && offset >= viewportExtension && offset <= -1) ||
                                    viewportSize > 1;
    cell->SetState(false, shown, DisplayOf(shown), alwaysInteractable);
    if (hideOutsideCells) {
        // With a step of 120, a neighbour at rest is at 120 and hidden; once the strip moves by 10
        // it is at 110 and shows. The tolerance keeps rounding from showing it at rest.
        cell->SetVisible(std::abs(position) < cellSpacing - OutsideTolerance);
    } else {
        cell->SetVisible(true);
        cell->SetCellAppearance(position);
    }
}

// Moving.

bool SnapScrollView::IncrementIndex() {
    if (!HasItems()) {
        return false;
    }
    // The last item that would show must exist, not just the centred one. With 10 items and an end
    // shift of 2, item 7 is the last that can be centred, since item 8 would need item 10.
    const int edge = itemIndex + endShift + 1;
    if (!allowWrapping && (edge < 0 || edge >= itemCount)) {
        return false;
    }
    // Both indices move by one, so the cell that becomes the centre is the one already showing
    // that item.
    cellIndex = Modulo(cellIndex + 1, CellCount());
    itemIndex = Modulo(itemIndex + 1, itemCount);
    return true;
}

bool SnapScrollView::DecrementIndex() {
    if (!HasItems()) {
        return false;
    }
    // The same limit at the start: with a start shift of 1, item 1 is the first that can be
    // centred by stepping back.
    const int edge = itemIndex - startShift - 1;
    if (!allowWrapping && (edge < 0 || edge >= itemCount)) {
        return false;
    }
    cellIndex = Modulo(cellIndex - 1, CellCount());
    itemIndex = Modulo(itemIndex - 1, itemCount);
    return true;
}

void SnapScrollView::JumpToIndex(int index) {
    if (viewportSize > 1) {
        return;
    }
    if (index < 0 || index >= itemCount) {
        EngineLog::Warning("Attempting to jump to an invalid index!");
        return;
    }
    int target = index;
    // An extended viewport shows its extra items on one side, so a jump to that side stops short
    // of the centre. With an extension of 1 and item 4 centred, a jump to 6 centres 5 and leaves 6
    // beside it; a jump to 5 moves nothing.
    if ((target < itemIndex && viewportExtension < 0) || (target > itemIndex && viewportExtension > 0)) {
        target -= viewportExtension;
        if (target < 0 || target >= itemCount) {
            return;
        }
    }
    if (target == itemIndex) {
        return;
    }
    // The ring turns by as many places as the list moves, which keeps cells and items matched; the
    // strip lands at once, without a glide.
    cellIndex = Modulo(cellIndex + target - itemIndex, CellCount());
    itemIndex = target;
    SetCentrePosition(0);
    UpdateCells(TransitionType::Jump);
}

// Moves the strip by a distance and returns whether another item became the centred one, which
// ends a glide in `Update`.
bool SnapScrollView::MoveCells(float distance, bool checkMomentumIndexChange) {
    const bool horizontal = direction == ScrollDirection::Horizontal;
    // At the end of a strip that shows one item and does not wrap, the move is refused outright,
    // and the momentum is dropped with it.
    if (!allowWrapping && viewportSize <= 1) {
        const bool towardNext = horizontal ? distance < 0 : distance > 0;
        const int neighbour = itemIndex + (towardNext ? 1 : -1);
        if (!HasItems() || neighbour < 0 || neighbour >= itemCount) {
            momentum = 0;
            return false;
        }
    }
    const float frame = Clock::DeltaTime();
    // Kept as distance per second; a frame of no length gives 0 rather than a division by zero.
    momentum = frame > 0 ? distance / frame : 0;

    bool changed = false;
    bool decided = false;
    const float centre = CentrePosition();
    // A fast enough release moves on one item before the half-way mark, provided the strip already
    // leans the way it is thrown.
    if (checkMomentumIndexChange && std::abs(momentum) >= momentumThreshold) {
        if (horizontal) {
            if (momentum < 0 && centre < 0) {
                decided = changed = IncrementIndex();
            } else if (momentum >= 0 && centre > 0) {
                decided = changed = DecrementIndex();
            }
        } else if (momentum > 0 && centre > 0) {
            decided = changed = IncrementIndex();
        } else if (momentum <= 0 && centre < 0) {
            decided = changed = DecrementIndex();
        }
    }
    // Past half a step the neighbour takes over as the centre. While snapping this is skipped,
    // since that motion only brings the centred item to rest.
    if (!decided && dragState != DragState::Snapping) {
        const float half = cellSpacing / 2;
        const float moved = centre + distance;
        if (horizontal) {
            changed = moved < -half ? IncrementIndex() : moved > half && DecrementIndex();
        } else {
            changed = moved > half ? IncrementIndex() : moved < -half && DecrementIndex();
        }
    }
    // The position is read again because the centre may now be another cell. With a step of 120, a
    // centre at -55 and a distance of -10, the next cell takes over at 65 and moves to 55, so
    // nothing jumps on screen.
    SetCentrePosition(CentrePosition() + distance);
    UpdateCells(TransitionType::Move);
    return changed;
}

void SnapScrollView::Update() {
    const float frame = Clock::DeltaTime();
    if (dragState == DragState::Snapping) {
        // The snap takes up the momentum that the drag or glide left, so the strip does not halt
        // between the two.
        float position = Maths::SmoothDamp(CentrePosition(), 0, momentum, snapTime, frame);
        const Ref<SnapScrollCell> centre = CurrentCell();
        const Vector2 other = centre ? centre->GetRectTransform()->AnchoredPosition() : Vector2();
        if (std::abs(position) < SnapRest && std::abs(other[OtherAxis(ScrollAxis())]) < SnapRest) {
            // The last fraction is dropped, so the strip rests exactly at 0.
            position = 0;
            dragState = DragState::Idle;
        }
        SetCentrePosition(position);
        UpdateCells(TransitionType::Snapping);
    } else if (dragState == DragState::Released) {
        // `MoveCells` works the momentum out again from this distance, so each frame multiplies it
        // by `inertiaRate`: 1000 at a rate of 0.9 becomes 900, then 810.
        const float distance = momentum * inertiaRate * frame;
        const bool changed = MoveCells(distance, false);
        // The glide ends at the first new item, so it passes one at most.
        if (std::abs(distance) < GlideRest || changed) {
            dragState = DragState::Snapping;
        }
    }
}

// The pointer.

void SnapScrollView::OnBeginDrag(PointerEventData& event) {
    dragging = true;
    // The drag event that follows in the same move brings the same step, so the strip stays under the finger.
    dragState = DragState::Dragging;
}

void SnapScrollView::OnDrag(PointerEventData& event) {
    Drag(event, false);
}

void SnapScrollView::OnEndDrag(PointerEventData& event) {
    dragging = false;
    // Without inertia, the speed of the release may still move on one item; with it, the glide
    // takes that part. `Drag` sets the state to dragging, so the next state has to be set after
    // it.
    Drag(event, !useInertia);
    dragState = useInertia ? DragState::Released : DragState::Snapping;
}

void SnapScrollView::OnScroll(PointerEventData& event) {
    if (dragging || !HasItems()) {
        return;
    }
    const Vector2 notches = event.scrollDelta;
    // Parts of a notch add up until they make a whole one: three turns of 0.4 give one step, and
    // the remaining 0.2 is dropped.
    wheelNotches += std::abs(notches.x) > std::abs(notches.y) ? notches.x : notches.y;
    if (std::abs(wheelNotches) < 1) {
        return;
    }
    // Turned towards the user, or to the right, the wheel goes on to the next item.
    const bool towardNext = wheelNotches < 0;
    wheelNotches = 0;
    // Past half a step the neighbour becomes the centred item, and the snap brings it to rest.
    const float past = cellSpacing / 2 + SnapRest;
    const bool horizontal = direction == ScrollDirection::Horizontal;
    // `MoveCells` ignores the half-way mark while snapping, so a turn during a snap needs another
    // state first.
    dragState = DragState::Idle;
    // With a step of 120, the strip moves by 61: the next cell becomes the centre at 59 and the
    // snap takes it to 0. Horizontally the next item comes with a negative distance, vertically
    // with a positive one.
    MoveCells(towardNext == horizontal ? -past : past, false);
    // The jump would count as a very high speed, which the snap must not start from.
    momentum = 0;
    dragState = DragState::Snapping;
}

void SnapScrollView::Drag(PointerEventData& event, bool checkMomentumIndexChange) {
    dragState = DragState::Dragging;
    const Ref<RectTransform> area = Viewport();
    // Both ends are converted to the viewport's own space, so the strip follows the pointer when
    // the view is scaled.
    const Vector2 from = area->ScreenToLocal(event.position - event.delta);
    const Vector2 to = area->ScreenToLocal(event.position);
    cachedDelta = to - from;
    MoveCells(cachedDelta[ScrollAxis()], checkMomentumIndexChange);
}

void SnapScrollView::OnDisable() {
    // A drag cut off by disabling may get no end event, and the wheel is ignored while this is
    // set.
    dragging = false;
}

void SnapScrollView::OnDimensionsChange() {
    RefreshCellPositions();
}

void SnapScrollView::RefreshCellPositions() {
    if (wasInitialized && !initialization) {
        UpdateCells(TransitionType::DimensionsChange);
    }
}

// Looking things up.

Ref<SnapScrollCell> SnapScrollView::GetCellByOffset(int offsetFromCenter) const {
    return GetCell(GetCellIndexByOffset(offsetFromCenter));
}

int SnapScrollView::GetCellIndexByOffset(int offsetFromCenter) const {
    return Modulo(cellIndex + offsetFromCenter, CellCount());
}

// The index is that of the item shown, not of the place in the ring. When several cells show the
// item, the first in ring order is returned.
Ref<SnapScrollCell> SnapScrollView::GetCellByCellIndex(int index) const {
    const auto found = std::ranges::find_if(
        cells, [index](const Ref<SnapScrollCell>& cell) { return cell && cell->Index() == index; });
    return found == cells.end() ? Ref<SnapScrollCell>() : *found;
}

Ref<SnapScrollCell> SnapScrollView::GetCell(int index) const {
    return index >= 0 && index < cells.size() ? cells[index] : Ref<SnapScrollCell>();
}

// Without wrapping the result may lie outside the list; `CanShowItemAtIndex` tells.
int SnapScrollView::GetItemIndexByOffset(int index, int offsetFromCenter) const {
    const int item = index + offsetFromCenter;
    return allowWrapping && HasItems() ? WrapItem(item) : item;
}

int SnapScrollView::GetOffsetBetweenIndexes(int startIndex, int endIndex,
                                            OffsetDirection offsetDirection) const {
    const int step = int(offsetDirection);
    int index = startIndex;
    // Walks round the list one item at a time and returns a signed count: of 5 items, 1 is 2 from
    // 4 going forward and -3 going backwards. The bound ends the search for an index that the list
    // lacks, which gives 0.
    for (int steps = 0; steps <= itemCount; ++steps) {
        if (index == endIndex) {
            return steps * step;
        }
        index = WrapItem(index + step);
    }
    return 0;
}

bool SnapScrollView::CanShowItemAtIndex(int index) const {
    if (!HasItems()) {
        return false;
    }
    return allowWrapping || (index >= 0 && index < itemCount);
}

float SnapScrollView::GetCurrentNormalizedPosition() const {
    if (cellSpacing == 0) {
        return 0;
    }
    const float centre = CentrePosition();
    // Positive towards the next item on either axis: with a step of 120, a horizontal centre at
    // -30 gives 0.25, as does a vertical one at 30.
    return direction == ScrollDirection::Horizontal ? -centre / cellSpacing : centre / cellSpacing;
}

float SnapScrollView::CentrePosition() const {
    const Ref<SnapScrollCell> centre = CurrentCell();
    return centre ? centre->GetRectTransform()->AnchoredPosition()[ScrollAxis()] : 0;
}

void SnapScrollView::SetCentrePosition(float position) {
    if (const Ref<SnapScrollCell> centre = CurrentCell()) {
        Vector2 place;
        place[ScrollAxis()] = position;
        centre->GetRectTransform()->SetAnchoredPosition(place);
    }
}

float SnapScrollView::CentreCellSize() const {
    Ref<SnapScrollCell> centre = CurrentCell();
    // Before the centred item's cell is made, another stands in for it: they come from one template.
    if (!centre) {
        const auto made = std::ranges::find_if(cells, IsMade);
        centre = made != cells.end() ? *made : nullptr;
    }
    return centre ? centre->GetRectTransform()->Size()[ScrollAxis()] : 0;
}

int SnapScrollView::WrapItem(int index) const {
    // A true modulo: with fewer items than cells one wrap is not enough.
    return HasItems() ? Modulo(index, itemCount) : index;
}

std::optional<int> SnapScrollView::DisplayOf(int item) const {
    return useDisplayList && preDisplayCount > 0 ? Modulo(item, preDisplayCount) : item;
}

} // namespace Vexlin
