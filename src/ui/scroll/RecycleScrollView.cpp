/*
 * Scrolls through rows of differing heights, held in a window that moves inside the content. The
 * owner is asked for an item through CanAddCell and answers with AddCell, which takes a row from
 * the pool, lets the owner fill it, then measures and places it. Scrolling asks for rows near the
 * viewport and gives far ones back to the pool. topIndex is the item of the first row in
 * visibleCells, and positions run down in negative numbers.
 */
#include "ui/scroll/RecycleScrollView.h"

#include "engine/events/EngineLog.h"
#include "engine/events/ScopeGuard.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "platform/crashes/CrashReporter.h"

namespace Vexlin {
namespace {

/// Smaller changes of the first row's height are rounding.
constexpr float ResizeTolerance = 0.001F;

} // namespace

RecycleScrollView::RecycleScrollView(QQuickItem* parent) : ScrollRect(parent) {
    SetHorizontal(false);
    SetVertical(true);
}

void RecycleScrollView::Awake() {
    Init();
}

void RecycleScrollView::Init() {
    // Awake and the other Init both come here, and ValueChanged must be subscribed to once.
    if (std::exchange(initialized, true)) {
        return;
    }

    SetHorizontal(false);
    SetVertical(true);
    if (const Ref<RectTransform> area = Content()) {
        area->SetPivot(ContentPivot);
        area->SetAnchors(Axis::Vertical, 1, 1);
        area->SetSize(Axis::Vertical, 0);
        if (cellWindow) {
            cellWindow->SetPivot(ContentPivot);
            cellWindow->SetAnchors(area->AnchorMin(), area->AnchorMax());
            // Across the list the window spans the content, whatever QML gave it.
            cellWindow->SetSizeDelta(Axis::Horizontal, 0);
            cellWindow->SetAnchoredPosition(Axis::Horizontal, 0);
            cellWindow->SetSize(Axis::Vertical, 0);
            cellWindow->SetAnchoredPosition(Axis::Vertical, 0);
        }
    }
    ValueChanged.Add(this, &RecycleScrollView::OnScrolled);

    HideLoading();
    if (loadingCell) {
        loadingCell->GetRectTransform()->SetPivot(ContentPivot);
        loadingCell->GetRectTransform()->SetAnchors(Axis::Vertical, 1, 1);
        loadingCell->CellResized.Add(this, &RecycleScrollView::OnCellResized);
    }
    // The viewport needs its height before the check, which asks for nothing while that is 0;
    // Update then checks again once there is one.
    LayoutRebuilder::ForceRebuild(this);
    CheckIfCanAddCell();
}

void RecycleScrollView::Init(bool cyclically, bool removeBeforeAdd, bool resetPosition) {
    Init();
    cyclicallyRemoveCells = cyclically;
    removeCellBeforeAdd = removeBeforeAdd;
    Clear(resetPosition);
    CheckIfCanAddCell();
}

void RecycleScrollView::Clear(bool resetPosition) {
    // The rows go first, as their events still count items from the old topIndex.
    ReleaseAll();
    topIndex = 0;
    if (Content()) {
        Content()->SetSize(Axis::Vertical, 0);
    }
    if (cellWindow) {
        cellWindow->SetSize(Axis::Vertical, 0);
        cellWindow->SetAnchoredPosition(Axis::Vertical, 0);
    }
    if (resetPosition) {
        SetNormalizedPosition(ContentPivot);
        StopMovement();
    }
    HideLoading();
}

// topIndex and the window's place stay as they are, so the list fills again from the same item.
void RecycleScrollView::Refresh() {
    ReleaseAll();
    HideLoading();
    // Without rows the content ends where the window begins; a stale height would hide the need for rows.
    RelayEnd();
    CheckIfCanAddCell();
}

void RecycleScrollView::ReleaseAll() {
    // Backwards, since ReleaseCell shortens the list: the rows before i keep their indices and the
    // item numbers stay right.
    for (qsizetype i = visibleCells.size() - 1; i >= 0; --i) {
        const Ref<RecycleScrollCell> cell = visibleCells[i];
        ReleaseCell(cell);
        const int item = topIndex + int(i);
        CellDeactivated.Raise(cell, item);
        CellRemoved.Raise(cell, item);
    }
}

std::optional<ItemIndexRange> RecycleScrollView::VisibleItemIndices() const {
    if (visibleCells.isEmpty()) {
        return std::nullopt;
    }
    return ItemIndexRange{topIndex, topIndex + int(visibleCells.size())};
}

// Adding rows.

void RecycleScrollView::CheckIfCanAddCell() {
    if (checking) {
        // An answer given inside a check: the check under way looks again, instead of nesting one row deeper
        // for every row of the list.
        return;
    }
    checking = true;
    const ScopeGuard done([this] { checking = false; });
    while (Content() && cellWindow && ViewportHeight() != 0) {
        // With the content at 400 and the window at -300, rows cover 100 above the viewport; a
        // buffer of 200 then asks for the row before the first.
        if (topIndex > 0 && ContentY() + WindowY() < bufferSize && RequestCell(topIndex - 1)) {
            continue;
        }
        if (ContentHeight() - ContentY() < ViewportHeight() + bufferSize &&
            RequestCell(topIndex + int(visibleCells.size()))) {
            continue;
        }
        break;
    }
}

// The owner answers by calling AddCell before Raise returns, which sets the flag. An answer that
// comes later counts as none here, and AddCell starts a check of its own for it.
bool RecycleScrollView::RequestCell(int index) {
    answered = false;
    CanAddCell.Raise(index);
    return std::exchange(answered, false);
}

void RecycleScrollView::AddCell(int index) {
    if (index < 0) {
        return;
    }
    bool added = false;
    // Rows stay consecutive, so only the items next to either end are taken; in an empty list
    // topIndex itself counts as the end.
    if (index == topIndex - 1) {
        added = AddCellToStart();
    } else if (index == topIndex + visibleCells.size()) {
        added = AddCellToEnd();
    } else {
        const QString warning = "Attempting to add a cell in the middle! index : " + QString::number(index);
        EngineLog::Warning(QString("%1 (%2)").arg(warning, Object()->Path()));
        CrashReporter::Log(warning);
        return;
    }
    // A row without height covers nothing, so asking on would load the whole list; its resize asks again.
    const bool grew = added && RowHeight(index == topIndex ? visibleCells.first() : visibleCells.last()) > 0;
    starved = added && !grew;
    answered = answered || grew;
    CheckIfCanAddCell();
}

bool RecycleScrollView::AddCellToStart() {
    const float firstY = visibleCells.isEmpty() ? 0 : RowY(visibleCells.first());
    const Ref<RecycleScrollCell> cell = TakeCell();
    if (!cell) {
        return false;
    }
    visibleCells.prepend(cell);
    --topIndex;
    // The owner fills the row before it is measured, because its height follows what it shows.
    CellActivated.Raise(cell, topIndex);
    CellAdded.Raise(cell, topIndex);
    if (!cell) {
        return false;
    }
    LayoutRebuilder::ForceRebuild(cell);
    // The row goes above the old first one: with height 100 and spacing 10 it lands at 110, and
    // RelayStart moves the window up by that much and lays the rows from 0 again.
    PlaceNewCell(cell, firstY + spacing + RowHeight(cell));
    RelayStart();
    return true;
}

bool RecycleScrollView::AddCellToEnd() {
    const float y = visibleCells.isEmpty() ? 0 : LastEnd() - spacing;
    const Ref<RecycleScrollCell> cell = TakeCell();
    if (!cell) {
        return false;
    }
    visibleCells.append(cell);
    const int item = topIndex + int(visibleCells.size()) - 1;
    CellActivated.Raise(cell, item);
    CellAdded.Raise(cell, item);
    if (!cell) {
        return false;
    }
    LayoutRebuilder::ForceRebuild(cell);
    PlaceNewCell(cell, y);
    RelayEnd();
    return true;
}

Ref<RecycleScrollCell> RecycleScrollView::TakeCell() {
    Ref<RecycleScrollCell> cell;
    // Rows given up are used first; only new ones need a name, pivot and anchors, which they keep
    // in the pool.
    if (!pooledCells.isEmpty()) {
        cell = pooledCells.takeFirst();
    } else if (cellTemplate && cellWindow) {
        cell = cellTemplate.Instantiate<RecycleScrollCell>(cellWindow, {{"visible", false}});
        if (!cell) {
            return {};
        }
        cell->Object()->SetName("Cell" + QString::number(cellCount++));
        const Ref<RectTransform> rect = cell->GetRectTransform();
        rect->SetPivot(ContentPivot);
        rect->SetAnchors(Axis::Vertical, 1, 1);
    }
    if (cell) {
        cell->SetActive(true);
    }
    return cell;
}

void RecycleScrollView::PlaceNewCell(const Ref<RecycleScrollCell>& cell, float y) {
    SetRowY(cell, y);
    // Subscribed to only now, so the rebuild that first sizes the row does not lay the list out
    // halfway through adding it.
    cell->CellResized.Add(this, &RecycleScrollView::OnCellResized);
}

// Removing rows.

void RecycleScrollView::CheckIfCanRemoveCell() {
    const float keep = ViewportHeight() + bufferSize;
    if (visibleCells.isEmpty() || ContentHeight() < keep) {
        return;
    }
    // A row goes only if more than the buffer remains covered without it, or the next check would
    // ask for it again: with row 100, spacing 10 and buffer 200, more than 310 must lie above.
    while (!visibleCells.isEmpty() && ContentHeight() - ContentY() > keep &&
           ContentY() + WindowY() > RowHeight(visibleCells.first()) + spacing + bufferSize) {
        RemoveFirstCell();
        if (!cyclicallyRemoveCells || ContentHeight() < keep) {
            break;
        }
    }
    while (ContentY() > 0 && !visibleCells.isEmpty() &&
           ContentHeight() - ContentY() - ViewportHeight() >
               RowHeight(visibleCells.last()) + spacing + bufferSize) {
        RemoveLastCell();
        if (!cyclicallyRemoveCells || ContentHeight() < keep) {
            break;
        }
    }
}

void RecycleScrollView::RemoveFirstCell() {
    const Ref<RecycleScrollCell> cell = visibleCells.first();
    const int item = topIndex++;
    ReleaseCell(cell);
    CellDeactivated.Raise(cell, item);
    CellRemoved.Raise(cell, item);
    RelayStart();
}

void RecycleScrollView::RemoveLastCell() {
    const Ref<RecycleScrollCell> cell = visibleCells.last();
    // ReleaseCell comes before the count: with topIndex 5 and 4 rows, 3 remain and the item is 8.
    ReleaseCell(cell);
    const int item = topIndex + int(visibleCells.size());
    CellDeactivated.Raise(cell, item);
    CellRemoved.Raise(cell, item);
    RelayEnd();
}

void RecycleScrollView::ReleaseCell(const Ref<RecycleScrollCell>& cell) {
    visibleCells.removeOne(cell);
    if (!cell) {
        return;
    }
    // A pooled row may still change size, and must not lay out a list it has left.
    cell->CellResized.Remove(this, &RecycleScrollView::OnCellResized);
    cell->SetActive(false);
    pooledCells.append(cell);
}

void RecycleScrollView::OnScrolled() {
    if (!ScrollEnabled) {
        return;
    }
    // Removing first lets the rows just given up serve as the new ones; adding first may have to
    // make more.
    if (removeCellBeforeAdd) {
        CheckIfCanRemoveCell();
        CheckIfCanAddCell();
    } else {
        CheckIfCanAddCell();
        CheckIfCanRemoveCell();
    }
}

// Layout.

void RecycleScrollView::RelayStart() {
    if (!cellWindow) {
        return;
    }
    // After the first row goes, the next stands at -110, say; the window sinks and shrinks by 110
    // and the rows start from 0 again, so nothing moves on screen.
    const float firstY = visibleCells.isEmpty() ? 0 : RowY(visibleCells.first());
    cellWindow->SetSize(Axis::Vertical, cellWindow->Height() + firstY);
    cellWindow->SetAnchoredPosition(Axis::Vertical, WindowY() + firstY);
    // With item 0 first nothing lies above the window, so any drift in its place is dropped.
    if (!visibleCells.isEmpty() && topIndex == 0) {
        cellWindow->SetAnchoredPosition(Axis::Vertical, 0);
    }
    float y = 0;
    for (const Ref<RecycleScrollCell>& cell : visibleCells) {
        SetRowY(cell, y);
        y -= RowHeight(cell) + spacing;
    }
    if (ShowsLoadingCell()) {
        SetRowY(loadingCell, visibleCells.isEmpty() ? 0 : y);
    }
    RelayEnd();
}

void RecycleScrollView::RelayEnd() {
    if (!cellWindow || !Content()) {
        return;
    }
    const float end = LastEnd();
    // A window at -300 whose rows end at -500 makes the content 800 high, which leaves room for
    // the items above that have no row.
    Content()->SetSize(Axis::Vertical, std::max(-WindowY() - end, 0.0F));
    cellWindow->SetSize(Axis::Vertical, -end);
}

void RecycleScrollView::OnCellResized(const Ref<RecycleScrollCell>& cell) {
    if (!cell || !cell->IsActive()) {
        return;
    }
    if (adaptivePositionOnResize && ScrollEnabled && visibleCells.size() >= 2 &&
        cell == visibleCells.first() && ContentY() + WindowY() > spacing + bufferSize) {
        // The second row has not moved yet, so it tells the old height: at -110 with spacing 10 it
        // was 100. Grown to 130, the window rises by 30 and the rows below stay where they were.
        // This must come before RelayStart, which overwrites that position.
        const float oldHeight = -RowY(visibleCells[1]) - spacing;
        const float change = RowHeight(cell) - oldHeight;
        if (std::abs(change) > ResizeTolerance) {
            cellWindow->SetAnchoredPosition(Axis::Vertical, WindowY() + change);
        }
    }
    RelayStart();
    // A row added without height had stopped the asking; it goes on now that a size has come.
    if (std::exchange(starved, false)) {
        CheckIfCanAddCell();
    }
}

// Loading.

void RecycleScrollView::ShowLoading() {
    if (loadingScreen) {
        loadingScreen->ShowDefault(true);
    }
    if (!loadingCell) {
        return;
    }
    // Measured from the last row and not through LastEnd, which would return the loading row
    // itself if it already shows.
    const float y =
        visibleCells.isEmpty() ? 0 : RowY(visibleCells.last()) - RowHeight(visibleCells.last()) - spacing;
    loadingCell->SetActive(true);
    LayoutRebuilder::ForceRebuild(loadingCell);
    SetRowY(loadingCell, y);
    RelayEnd();
}

void RecycleScrollView::HideLoading() {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    if (loadingCell) {
        loadingCell->SetActive(false);
        RelayEnd();
    }
}

// Jumps.

void RecycleScrollView::ScrollContentToCell(int index) {
    // Rows are asked for one by one, so the list stops at the owner's last item.
    while (index < topIndex && RequestCell(topIndex - 1)) {
    }
    while (index >= topIndex + visibleCells.size() && RequestCell(topIndex + int(visibleCells.size()))) {
    }
    if (visibleCells.isEmpty()) {
        return;
    }
    // With topIndex 10 and 10 rows, an index of 50 that the owner could not reach gives row 9, the
    // last.
    const int row = std::clamp(index - topIndex, 0, int(visibleCells.size()) - 1);
    ScrollContentToCell(visibleCells[row]->GetRectTransform());
}

void RecycleScrollView::ScrollContentToCell(const Ref<RectTransform>& cell) {
    if (!cell || !Content() || !cellWindow) {
        return;
    }
    LayoutRebuilder::ForceRebuild(Content());
    StopMovement();
    // A window at -300 and a row at -110 put the content at 410, past everything that lies above
    // the row.
    Content()->SetAnchoredPosition(Axis::Vertical, -(WindowY() + cell->AnchoredPosition().y));
    OnScrolled();
}

// The frame and the pointer.

void RecycleScrollView::Update() {
    if (!validated && ViewportHeight() > 0) {
        validated = true;
        CheckIfCanAddCell();
    }
}

// Measurements.

float RecycleScrollView::ContentY() const {
    return Content() ? Content()->AnchoredPosition().y : 0;
}

float RecycleScrollView::WindowY() const {
    return cellWindow ? cellWindow->AnchoredPosition().y : 0;
}

float RecycleScrollView::ContentHeight() const {
    return Content() ? Content()->Height() : 0;
}

float RecycleScrollView::ViewportHeight() const {
    return Viewport()->Height();
}

float RecycleScrollView::LastEnd() const {
    if (ShowsLoadingCell()) {
        return RowY(loadingCell) - RowHeight(loadingCell);
    }
    if (!visibleCells.isEmpty()) {
        return RowY(visibleCells.last()) - RowHeight(visibleCells.last());
    }
    return 0;
}

bool RecycleScrollView::ShowsLoadingCell() const {
    return loadingCell && loadingCell->IsActive();
}

float RecycleScrollView::RowY(const Ref<RecycleScrollCell>& cell) {
    return cell->GetRectTransform()->AnchoredPosition().y;
}

float RecycleScrollView::RowHeight(const Ref<RecycleScrollCell>& cell) {
    return cell->GetRectTransform()->Height();
}

void RecycleScrollView::SetRowY(const Ref<RecycleScrollCell>& cell, float y) {
    cell->GetRectTransform()->SetAnchoredPosition(Axis::Vertical, y);
}

} // namespace Vexlin
