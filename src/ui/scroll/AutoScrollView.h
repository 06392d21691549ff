#pragma once

#include "engine/controls/ScrollRect.h"
#include "engine/events/OwnedCallback.h"
#include "ui/scroll/AutoScrollCell.h"

#include <limits>
#include <optional>

namespace Vexlin {

class ReleaseScrollbar;
class RectTransformEnhanceable;
class TransitionEnhanceable;

/// A list or grid of any number of items drawn with a few pooled cells: only the rows that fit the viewport
/// and a margin have cells, and scrolling moves the same cells on and gives them other items. The owner fills
/// a cell in `CellAdded` and clears it in `CellRemoved`.
class AutoScrollView : public ScrollRect, public IBaseScrollView<AutoScrollCell> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Layout { HorizontalList, VerticalList, HorizontalGrid, VerticalGrid };
    Q_ENUM(Layout)

    /// The start position of callers that have none: scroll to the top.
    static constexpr float NoStartPosition = std::numeric_limits<float>::lowest();

    explicit AutoScrollView(QQuickItem* parent = nullptr);

    /// The normalized position along the scroll axis.
    Event<float> ScrolledEvent;
    /// The user drags while a smooth scroll runs.
    Event<> SmoothScrollInterruptedEvent;

    /// Whether a rebuild after a size change re-places every cell.
    bool ForceRepositionOnDirty = true;

    /// The one-time set-up; it also runs when the view wakes.
    void Init();
    void Init(int numItems, float startPos = NoStartPosition, bool maintainPos = false);
    /// Shows the same items again at the same place.
    void Refresh();
    /// Every cell gives its item up.
    void Clear();

    void ScrollToTop();
    void ScrollToPosition(float position);
    /// Puts the item's row at the start of the viewport.
    void ScrollToIndex(int index, bool highlightCell = false);
    /// Puts the item's row at the end of the viewport.
    void ScrollEndToIndex(int index);
    void SmoothScrollToIndex(int index, OwnedCallback<> onScrollCompleted = {});

    void SetScrollbar(const Ref<ReleaseScrollbar>& scrollbar);
    void RemoveScrollbar(const Ref<ReleaseScrollbar>& scrollbar);
    /// Makes the two drivers of smooth scrolling.
    void SetupEnhanceables();

    /// A drag with the primary button.
    bool Dragging() const override { return IsDragging(); }
    int ItemCount() const { return itemCount; }
    /// The first and the last item of the rows that have cells, not limited by the item count.
    std::optional<ItemIndexRange> VisibleItemIndices() const;
    int MaxVisibleItemCount() const { return visibleRowCount < 1 ? 0 : visibleRowCount * columnCount; }
    int PersistentColumnCount() const { return columnCount; }
    const QList<Ref<AutoScrollCell>>& Cells() const { return cells; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDimensionsChange() override;

private:
    bool IsVertical() const { return layout == Layout::VerticalList || layout == Layout::VerticalGrid; }
    Axis ScrollAxis() const { return IsVertical() ? Axis::Vertical : Axis::Horizontal; }
    float Pitch() const { return totalSpacing[ScrollAxis()]; }
    float ViewportLength() const;
    float ContentLength() const;
    float ScrollOffset() const;

    void Rebuild();
    void InitLayout();
    void InitContent();
    void InitCells();
    void InitScrollbar();
    /// Places the cells again if the first row in reach has changed, or if forced; says whether it did, which
    /// culls them.
    bool CheckForReposition(bool forceReposition);
    void PositionCells();
    /// Only the cells that the viewport shows are drawn; those in the buffer beyond it wait undrawn.
    void CullCells();
    void TriggerScrolledEvent();
    void OnScrolled();
    void OnCellAdded(const Ref<AutoScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<AutoScrollCell>& cell, int index);
    /// Puts the content at a scroll offset, when it is longer than the viewport, then back within its range.
    void ScrollContentTo(float offset);
    Routine SmoothScrollRepositionRoutine();

    AUTHORED_TEMPLATE(cellTemplate);
    AUTHORED(Vexlin::AutoScrollView::Layout, layout, Layout::VerticalList);
    AUTHORED(Vexlin::Vector2, spacing);
    /// Filled with cells beyond each end of the viewport too.
    AUTHORED(float, buffer, 0);
    AUTHORED(bool, centerContent, false);
    AUTHORED(bool, keepPivot, false);
    AUTHORED_REF(ReleaseScrollbar, verticalReleaseScrollbar);
    AUTHORED(bool, permanentReleaseScrollbar, true);
    AUTHORED_REF(TransitionEnhanceable, transitionEnhanceable);
    AUTHORED_REF(RectTransformEnhanceable, contentRectEnhanceable);

    /// A hidden instance of the template, which gives the cells' size, anchors and pivot.
    Ref<AutoScrollCell> prototype;
    QList<Ref<AutoScrollCell>> cells;
    /// Each cell's rect, in the order of `cells`, kept for placing them at every row the grid moves on.
    QList<Ref<RectTransform>> cellRects;
    /// Each cell's item, in the order of `cells`, kept for culling them at every frame the grid moves.
    QList<QPointer<QQuickItem>> cellItems;
    Vector2 totalSpacing;
    int itemCount = 0;
    int columnCount = 1;
    int firstVisibleRowIndex = 0;
    int visibleRowCount = 0;
    bool cellsInit = false;
    bool dirty = false;
    bool initialized = false;
    Routine smoothScrollRoutine;
};

} // namespace Vexlin
