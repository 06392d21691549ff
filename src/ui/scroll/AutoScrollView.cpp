/*
 * Shows a long list or grid with a small pool of cells that are reused as the content scrolls.
 * Init measures a hidden prototype, and Rebuild then works out the columns, the content's length
 * and the number of pooled cells, in that order, as later steps use the results of earlier ones.
 * Scrolling leads to CheckForReposition, which places the cells again when the first visible row
 * changes; the cells' own events then tell listeners which items came and went. Jumps, smooth
 * scrolls and size changes go through the same check.
 */
#include "ui/scroll/AutoScrollView.h"

#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/Maths.h"
#include "engine/tasks/Tasks.h"
#include "ui/enhanceables/RectTransformEnhanceable.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/scrollbars/ReleaseScrollbar.h"

namespace Vexlin {
namespace {

constexpr float SmoothScrollTime = 0.5F;
// Levels are floats, so an exact test against 1 could miss the end and keep the reposition routine
// running.
constexpr float LevelTolerance = 1e-6F;

/// Whether placing the rect at `place` would change nothing: it stands there, and code holds both its axes.
/// A new cell that Qt's anchors or a binding happen to have put in place is still taken over, as every other
/// cell is at its first placing.
bool StandsAt(const RectTransform& rect, Vector2 place) {
    return rect.IsPlacedByCode(Axis::Horizontal) && rect.IsPlacedByCode(Axis::Vertical) &&
           rect.AnchoredPosition() == place;
}

} // namespace

AutoScrollView::AutoScrollView(QQuickItem* parent) : ScrollRect(parent) {}

void AutoScrollView::Awake() {
    Init();
}

void AutoScrollView::Init() {
    // Awake and the other Init both come here, whichever is first; the flag keeps the subscription
    // and the prototype from being made twice.
    if (std::exchange(initialized, true)) {
        return;
    }
    ValueChanged.Add(this, &AutoScrollView::OnScrolled);
    if (cellTemplate && Content()) {
        prototype = cellTemplate.Instantiate<AutoScrollCell>(Content(), {{"visible", false}});
        prototype->Object()->SetName("CellTemplate");
    }
    if (verticalReleaseScrollbar) {
        SetScrollbar(verticalReleaseScrollbar);
    }
}

void AutoScrollView::Init(int numItems, float startPos, bool maintainPos) {
    Init();
    itemCount = std::max(numItems, 0);
    if (prototype) {
        // Forced first so that the size read next is current. The sum is the distance from one
        // cell's start to the next on each axis: a 100 by 100 cell with a spacing of 10 gives 110
        // by 110.
        LayoutRebuilder::ForceRebuild(prototype);
        totalSpacing = prototype->GetRectTransform()->Size() + spacing;
    }
    Rebuild();
    if (maintainPos) {
        return;
    }
    if (startPos == NoStartPosition) {
        ScrollToTop();
    } else {
        ScrollToPosition(startPos);
    }
}

void AutoScrollView::Refresh() {
    // Read first, because emptying the view scrolls it to the top. Going through zero items makes
    // each cell in use give up its item; with an unchanged index SetState would return early and
    // raise no events to refill it.
    const float position = NormalizedPosition()[ScrollAxis()];
    const int count = itemCount;
    Init(0, NoStartPosition, false);
    Init(count, position, false);
}

void AutoScrollView::Clear() {
    Init(0, NoStartPosition, false);
}

// Building.

void AutoScrollView::Rebuild() {
    InitLayout();
    InitContent();
    InitCells();
}

void AutoScrollView::InitLayout() {
    SetHorizontal(!IsVertical());
    SetVertical(IsVertical());
    const Vector2 view = Viewport()->Size();
    int columns = 1;
    if (layout == Layout::HorizontalGrid && totalSpacing.y > 0) {
        // The last cell needs no gap after it, so one spacing is added to the view: 320 with cells
        // of 100 and a spacing of 10 gives 330 / 110 = 3 columns, where 320 / 110 would give 2.
        columns = Maths::FloorToInt((view.y + spacing.y) / totalSpacing.y);
    } else if (layout == Layout::VerticalGrid && totalSpacing.x > 0) {
        columns = Maths::FloorToInt((view.x + spacing.x) / totalSpacing.x);
    }
    columnCount = columns < 2 ? 1 : columns;
}

void AutoScrollView::InitContent() {
    const Ref<RectTransform> area = Content();
    if (!area) {
        return;
    }
    const Axis axis = ScrollAxis();
    // Rounds up: 10 items in 3 columns take (10 + 2) / 3 = 4 rows. With a pitch of 110 and a
    // spacing of 10 they are 4 * 110 - 10 = 430 long; with no items and a positive spacing the
    // result is negative and becomes 0.
    const int rows = (itemCount + columnCount - 1) / columnCount;
    const float length = std::max(float(rows) * Pitch() - spacing[axis], 0.0F);
    const bool centred = centerContent && length < ViewportLength();
    if (IsVertical()) {
        area->SetAnchors(Axis::Vertical, 1, 1);
        area->SetPivot(centred ? Vector2(0.5F, 0.5F) : Vector2(0.5F, 1));
    } else {
        area->SetAnchors(Axis::Horizontal, 0, 0);
        area->SetPivot(centred ? Vector2(0.5F, 0.5F) : Vector2(0, 0.5F));
    }
    area->SetSize(axis, length);
    InitScrollbar();
}

void AutoScrollView::InitCells() {
    if (!prototype || Pitch() <= 0) {
        if (itemCount > 0) {
            EngineLog::Warning(
                QString("AutoScrollView %1 has no cell template with a size").arg(Object()->Path()));
        }
        visibleRowCount = 0;
        return;
    }
    const Axis axis = ScrollAxis();
    // The extra row covers a view that begins and ends inside a row: 400 long with a spacing of
    // 10, no buffer and a pitch of 110 gives 410 / 110, rounded up to 4, plus 1 = 5 rows, so 15
    // cells in 3 columns.
    visibleRowCount = Maths::CeilToInt((ViewportLength() + spacing[axis] + 2 * buffer) / Pitch()) + 1;
    const int needed = visibleRowCount * columnCount;
    const Ref<RectTransform> own = prototype->GetRectTransform();
    bool made = false;
    for (int slot = int(cells.size()); slot < needed; ++slot) {
        const Ref<AutoScrollCell> cell = cellTemplate.Instantiate<AutoScrollCell>(Content());
        cell->Object()->SetName(QString("Cell%1").arg(slot));
        const Ref<RectTransform> rect = cell->GetRectTransform();
        // Cells are held by their leading edge along the scroll axis, as PositionCells counts rows
        // from there. Across it a list keeps the template's anchors while a grid centres its
        // cells, and `keepPivot` affects that axis alone.
        switch (layout) {
        case Layout::VerticalList:
            rect->SetAnchors({own->AnchorMin().x, 1}, {own->AnchorMax().x, 1});
            rect->SetPivot({keepPivot ? own->Pivot().x : 0.5F, 1});
            break;
        case Layout::VerticalGrid:
            rect->SetAnchors({0.5F, 1}, {0.5F, 1});
            rect->SetPivot({keepPivot ? own->Pivot().x : 0.5F, 1});
            break;
        case Layout::HorizontalList:
            rect->SetAnchors({0, own->AnchorMin().y}, {0, own->AnchorMax().y});
            rect->SetPivot({0, keepPivot ? own->Pivot().y : 0.5F});
            break;
        case Layout::HorizontalGrid:
            rect->SetAnchors({0, 0.5F}, {0, 0.5F});
            rect->SetPivot({0, keepPivot ? own->Pivot().y : 0.5F});
            break;
        }
        cell->CellAdded.Add(this, &AutoScrollView::OnCellAdded);
        cell->CellRemoved.Add(this, &AutoScrollView::OnCellRemoved);
        cells << cell;
        cellRects << rect;
        cellItems << cell->Item();
        made = true;
    }
    // The pool is not shrunk here; cells beyond the present need are hidden and give up their
    // items.
    for (qsizetype slot = needed; slot < cells.size(); ++slot) {
        cells[slot]->SetState(false, AutoScrollCell::NoItem);
    }
    cellsInit = true;
    if (made) {
        // Forced, since the first row may be unchanged while new cells still wait to be placed.
        CheckForReposition(true);
    }
}

void AutoScrollView::InitScrollbar() {
    if (!IsVertical() || !verticalReleaseScrollbar) {
        return;
    }
    const float content = ContentLength();
    const float view = ViewportLength();
    const bool needed = content > view;
    verticalReleaseScrollbar->SetDragHandleSize(needed ? view / content : 1);
    if (!permanentReleaseScrollbar) {
        verticalReleaseScrollbar->SetActive(needed);
    }
    verticalReleaseScrollbar->SetNormalizedPosition(VerticalNormalizedPosition());
}

// Placing the cells.

bool AutoScrollView::CheckForReposition(bool forceReposition) {
    if (Pitch() <= 0) {
        return false;
    }
    const float maxScroll = std::max(ContentLength() - ViewportLength(), 0.0F);
    float offset = ScrollOffset();
    if (offset < buffer) {
        offset = buffer;
    } else if (offset > maxScroll) {
        offset = maxScroll;
    }
    // With a buffer of 50, a pitch of 110 and an offset of 280, the first row is 230 / 110,
    // rounded down to 2. A scroll range shorter than the buffer can make the difference negative,
    // so the row is held at 0.
    const int row = std::max(Maths::FloorToInt((offset - buffer) / Pitch()), 0);
    if (forceReposition || row != firstVisibleRowIndex) {
        firstVisibleRowIndex = row;
        PositionCells();
        return visibleRowCount >= 1;
    }
    return false;
}

void AutoScrollView::PositionCells() {
    if (visibleRowCount < 1) {
        return;
    }
    for (int row = firstVisibleRowIndex; row < firstVisibleRowIndex + visibleRowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            // Rows take their cells in a ring. With 5 rows of 3 columns, moving from first row 0
            // to 1 brings in row 5, and 5 % 5 = 0 gives it slots 0 to 2, which row 0 has left;
            // rows 1 to 4 keep theirs.
            const int slot = column + columnCount * (row % visibleRowCount);
            if (slot >= cells.size()) {
                continue;
            }
            const Ref<AutoScrollCell> cell = cells[slot];
            const int item = column + columnCount * row;
            if (item >= itemCount) {
                cell->SetState(false, AutoScrollCell::NoItem);
                continue;
            }
            // Centres the columns on 0: three columns give -1, 0 and 1, two give -0.5 and 0.5.
            const float across = float(column) - float(columnCount - 1) / 2;
            const Vector2 place = IsVertical()
                                      ? Vector2(across * totalSpacing.x, -float(row) * totalSpacing.y)
                                      : Vector2(float(row) * totalSpacing.x, -across * totalSpacing.y);
            // The cells that keep their row keep their place: only those that move on are moved.
            if (const Ref<RectTransform>& rect = cellRects[slot]; !StandsAt(*rect, place)) {
                rect->SetAnchoredPosition(place);
            }
            // Comes after the move, so CellAdded handlers find the cell in its new place.
            cell->SetState(true, item);
        }
    }
    CullCells();
}

void AutoScrollView::OnCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    CellActivated.Raise(cell, index);
    CellAdded.Raise(cell, index);
}

void AutoScrollView::OnCellRemoved(const Ref<AutoScrollCell>& cell, int index) {
    CellDeactivated.Raise(cell, index);
    CellRemoved.Raise(cell, index);
}

std::optional<ItemIndexRange> AutoScrollView::VisibleItemIndices() const {
    if (visibleRowCount < 1) {
        return std::nullopt;
    }
    // Counts whole rows, including those in the buffer, and is not cut to the item count: first
    // row 2 with 5 rows of 3 gives 6 to 20 even for 10 items.
    const int first = firstVisibleRowIndex * columnCount;
    return ItemIndexRange{first, first + visibleRowCount * columnCount - 1};
}

// Scrolling.

void AutoScrollView::OnScrolled() {
    // Placing the cells culls them as it ends.
    if (!CheckForReposition(false)) {
        CullCells();
    }
    TriggerScrolledEvent();
}

void AutoScrollView::CullCells() {
    DrawOnlyInView(cellItems);
}

void AutoScrollView::TriggerScrolledEvent() {
    const Vector2 position = NormalizedPosition();
    if (IsVertical()) {
        ScrolledEvent.Raise(position.y);
        if (verticalReleaseScrollbar) {
            verticalReleaseScrollbar->SetNormalizedPosition(position.y);
        }
    } else {
        ScrolledEvent.Raise(position.x);
    }
}

void AutoScrollView::ScrollToTop() {
    SetNormalizedPosition({0, 1});
    CheckForReposition(true);
    TriggerScrolledEvent();
}

void AutoScrollView::ScrollToPosition(float position) {
    const float share = Maths::Clamp01(position);
    SetNormalizedPosition(IsVertical() ? Vector2(0, share) : Vector2(share, 1));
    CheckForReposition(true);
    TriggerScrolledEvent();
}

void AutoScrollView::ScrollContentTo(float offset) {
    if (ContentLength() > ViewportLength()) {
        StopMovement();
        Content()->SetAnchoredPosition(ScrollAxis(), IsVertical() ? offset : -offset);
    }
    const Vector2 position = NormalizedPosition();
    // Clamping brings back an offset past either end: with 1090 of content in a view of 400 the
    // range is 690, so 880 becomes 690.
    SetNormalizedPosition({Maths::Clamp01(position.x), Maths::Clamp01(position.y)});
    CheckForReposition(true);
    TriggerScrolledEvent();
}

void AutoScrollView::ScrollToIndex(int index, bool highlightCell) {
    if (!Content() || columnCount < 1) {
        return;
    }
    ScrollContentTo(float(index / columnCount) * Pitch());
    const int cellsInUse = visibleRowCount * columnCount;
    if (highlightCell && cellsInUse > 0 && index >= 0 && index % cellsInUse < cells.size()) {
        // The remainder gives the slot used by PositionCells: item 17 with 5 rows of 3 columns is
        // row 5, column 2, and both ways give slot 2.
        cells[index % cellsInUse]->Highlight();
    }
}

void AutoScrollView::ScrollEndToIndex(int index) {
    if (!Content() || columnCount < 1) {
        return;
    }
    // Lines the end of the item's row, with its spacing, up with the view's end: row 6 gives 7 *
    // 110 - 400 = 370. For early rows this can be negative, and ScrollContentTo clamps it to the
    // start.
    ScrollContentTo(float(index / columnCount + 1) * Pitch() - ViewportLength());
}

void AutoScrollView::SmoothScrollToIndex(int index, OwnedCallback<> onScrollCompleted) {
    if (!transitionEnhanceable || !contentRectEnhanceable || columnCount < 1) {
        ScrollToIndex(index, false);
        onScrollCompleted();
        return;
    }
    const int row = index / columnCount;
    const Axis axis = ScrollAxis();
    if (ContentLength() > ViewportLength()) {
        const float range = ContentLength() - ViewportLength();
        const float target = IsVertical() ? std::min(float(row) * totalSpacing.y, range)
                                          : -std::min(float(row) * totalSpacing.x, range);
        StopMovement();
        contentRectEnhanceable->SetMinValues(Content()->AnchoredPosition()[axis]);
        contentRectEnhanceable->SetMaxValues(target);
    }
    smoothScrollRoutine.Stop();
    smoothScrollRoutine = SmoothScrollRepositionRoutine();
    transitionEnhanceable->Maximize(
        OwnedCallback<>(this, [this, onScrollCompleted = std::move(onScrollCompleted)] {
            onScrollCompleted();
            smoothScrollRoutine.Stop();
            if (contentRectEnhanceable && Content()) {
                // The lower value is moved to where the content now is before the level returns to
                // 0; otherwise that return would carry the content back to where the scroll began.
                contentRectEnhanceable->SetMinValues(Content()->AnchoredPosition()[ScrollAxis()]);
            }
            if (transitionEnhanceable) {
                transitionEnhanceable->Enhance(0, true);
            }
        }));
}

Routine AutoScrollView::SmoothScrollRepositionRoutine() {
    for (;;) {
        const float level = transitionEnhanceable ? transitionEnhanceable->Level() : 1;
        if (std::abs(level - 1) <= LevelTolerance) {
            co_await NextFrame();
            co_return;
        }
        if (Dragging()) {
            SmoothScrollInterruptedEvent.Raise();
            co_await NextFrame();
        }
        CheckForReposition(false);
        TriggerScrolledEvent();
        co_await EndOfFrame();
    }
}

// The scroll bar and the drivers.

void AutoScrollView::SetScrollbar(const Ref<ReleaseScrollbar>& scrollbar) {
    RemoveScrollbar(verticalReleaseScrollbar);
    verticalReleaseScrollbar = scrollbar;
    if (scrollbar) {
        scrollbar->OnValueChanged.Add(this, &AutoScrollView::ScrollToPosition);
        InitScrollbar();
    }
}

void AutoScrollView::RemoveScrollbar(const Ref<ReleaseScrollbar>& scrollbar) {
    if (!scrollbar) {
        return;
    }
    scrollbar->OnValueChanged.Remove(this, &AutoScrollView::ScrollToPosition);
    verticalReleaseScrollbar = Ref<ReleaseScrollbar>();
}

void AutoScrollView::SetupEnhanceables() {
    if (transitionEnhanceable && contentRectEnhanceable) {
        EngineLog::Warning("Enhanceables already assigned. Aborting.");
        return;
    }
    const Ref<SceneObject> leaderObject = SceneObject::Create("Enhanceable", Object()->Parent());
    const Ref<TransitionEnhanceable> leader = leaderObject->AddComponent<TransitionEnhanceable>();
    leader->SetTransitionTime(SmoothScrollTime);
    const Ref<SceneObject> followerObject = SceneObject::Create("ContentEnhanceable", leaderObject);
    const Ref<RectTransformEnhanceable> follower = followerObject->AddComponent<RectTransformEnhanceable>();
    // The axis is fixed here, so the layout must be set before this call.
    const auto property = IsVertical() ? RectTransformEnhanceableValue::Property::AnchoredPosY
                                       : RectTransformEnhanceableValue::Property::AnchoredPosX;
    follower->AddInput(new RectTransformEnhanceableData(property, 0, 0, follower.Get()));
    follower->SetRectTransform(Content());
    leader->AddSynchrony(follower);
    transitionEnhanceable = leader;
    contentRectEnhanceable = follower;
}

// The frame and the pointer.

void AutoScrollView::OnDimensionsChange() {
    ScrollRect::OnDimensionsChange();
    // Only marks the change, so several in one frame cost one rebuild in Update; before the first
    // InitCells there is nothing to rebuild.
    dirty = cellsInit;
}

void AutoScrollView::Update() {
    if (!std::exchange(dirty, false)) {
        return;
    }
    Rebuild();
    CheckForReposition(ForceRepositionOnDirty);
    // The viewport's new size may show cells that it hid, or hide others.
    CullCells();
}

void AutoScrollView::OnDisable() {
    smoothScrollRoutine.Stop();
    ScrollRect::OnDisable();
}

void AutoScrollView::OnDestroy() {
    smoothScrollRoutine.Stop();
    RemoveScrollbar(verticalReleaseScrollbar);
}

// Measurements.

float AutoScrollView::ViewportLength() const {
    return Viewport()->Size()[ScrollAxis()];
}

float AutoScrollView::ContentLength() const {
    return Content() ? Content()->Size()[ScrollAxis()] : 0;
}

float AutoScrollView::ScrollOffset() const {
    if (!Content()) {
        return 0;
    }
    const float position = Content()->AnchoredPosition()[ScrollAxis()];
    // Horizontal content moves towards negative x as it scrolls, so the sign is turned to make the
    // offset grow: -220 becomes 220.
    return IsVertical() ? position : -position;
}

} // namespace Vexlin
