#pragma once

#include "engine/controls/ScrollRect.h"
#include "ui/scroll/RecycleScrollCell.h"

#include <optional>

namespace Vexlin {

/// A vertical list of rows of any height, of which only those near the viewport exist.
///
/// It never knows how many items there are. Whenever its rows do not reach `bufferSize` beyond an edge of the
/// viewport, it raises `CanAddCell` with the index next to that edge; the owner answers with `AddCell` if it
/// has that item, now or once it has arrived. Rows that leave the viewport by more than the buffer go back to
/// a pool, oldest first out again. The owner fills a cell in `CellAdded`, synchronously, and the list then
/// measures it.
///
/// Rows lie in `cellWindow`, a child of the content whose top is where the first living row begins.
class RecycleScrollView : public ScrollRect, public IBaseScrollView<RecycleScrollCell> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RecycleScrollView(QQuickItem* parent = nullptr);

    /// The list needs the item at this index.
    Event<int> CanAddCell;

    /// While false, scrolling neither adds nor removes rows; the owner's `AddCell` still works.
    bool ScrollEnabled = true;

    /// The one-time set-up; it also runs when the list wakes.
    void Init();
    /// Starts over from the first item: every row goes, then rows are asked for.
    void Init(bool cyclicallyRemoveCells, bool removeCellBeforeAdd, bool resetPosition);
    /// Lets every row go and empties the content, optionally back at the top.
    void Clear(bool resetPosition);
    /// Lets every row go and asks for them again around where the user was.
    void Refresh();
    /// The answer to `CanAddCell`: a row for the item just before the first row or just after the last.
    void AddCell(int index);

    void ShowLoading();
    void HideLoading();

    /// Puts the item's top at the top of the viewport, asking for the rows up to it.
    void ScrollContentToCell(int index);
    /// Puts this row's top at the top of the viewport.
    void ScrollContentToCell(const Ref<RectTransform>& cell);

    const QList<Ref<RecycleScrollCell>>& GetVisibleCells() const { return visibleCells; }
    /// Empty while no row lives. `Last` is one past the last living item.
    std::optional<ItemIndexRange> VisibleItemIndices() const;
    int TopIndex() const { return topIndex; }
    int CellCount() const { return cellCount; }
    /// A drag with the primary button.
    bool Dragging() const override { return IsDragging(); }

protected:
    void Awake() override;
    void Update() override;

private:
    /// Pivot of the content and of the rows, and the normalized position of the top.
    static constexpr Vector2 ContentPivot{0.5F, 1};

    void CheckIfCanAddCell();
    bool RequestCell(int index);
    void CheckIfCanRemoveCell();
    void OnScrolled();

    bool AddCellToStart();
    bool AddCellToEnd();
    Ref<RecycleScrollCell> TakeCell();
    void PlaceNewCell(const Ref<RecycleScrollCell>& cell, float y);
    void ReleaseCell(const Ref<RecycleScrollCell>& cell);
    void RemoveFirstCell();
    void RemoveLastCell();
    void ReleaseAll();

    void RelayStart();
    void RelayEnd();
    void OnCellResized(const Ref<RecycleScrollCell>& cell);

    float ContentY() const;
    float WindowY() const;
    float ContentHeight() const;
    float ViewportHeight() const;
    float LastEnd() const;
    static float RowY(const Ref<RecycleScrollCell>& cell);
    static float RowHeight(const Ref<RecycleScrollCell>& cell);
    static void SetRowY(const Ref<RecycleScrollCell>& cell, float y);
    bool ShowsLoadingCell() const;

    /// Holds the rows; a child of the content, with the content's pivot and anchors.
    AUTHORED_REF(RectTransform, cellWindow);
    /// Copied for every new row.
    AUTHORED_EXPECTED_TEMPLATE(cellTemplate);
    AUTHORED(float, spacing, 0);
    /// How far beyond each edge of the viewport rows are kept or asked for.
    AUTHORED(float, bufferSize, 200);
    AUTHORED_EXPECTED(LoadingScreenController, loadingScreen);
    /// Shown after the last row while loading; it lies in `cellWindow`.
    AUTHORED_REF(RecycleScrollCell, loadingCell);
    /// Keeps the rows on screen steady when the first row changes height above the viewport.
    AUTHORED(bool, adaptivePositionOnResize, false);

    QList<Ref<RecycleScrollCell>> visibleCells;
    /// Inactive, oldest first.
    QList<Ref<RecycleScrollCell>> pooledCells;
    int topIndex = 0;
    int cellCount = 0;
    bool cyclicallyRemoveCells = false;
    bool removeCellBeforeAdd = false;
    bool initialized = false;
    bool validated = false;

    /// An adding check is under way; answers given inside it make it look again instead of nesting.
    bool checking = false;
    bool answered = false;
    /// The last check stopped at a row without height, and a resize should look again.
    bool starved = false;
};

} // namespace Vexlin
