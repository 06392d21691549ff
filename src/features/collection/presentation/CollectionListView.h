#pragma once

#include "engine/objects/Component.h"
#include "ui/lists/BasePagedData.h"
#include "ui/scroll/AutoScrollView.h"

namespace Vexlin {
class ReleaseScrollbar;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Collection {

/// The card grid of one category page: a recycling scroll view and the text shown while it has no cards.
class CollectionListView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The attach point of a cell and its card index.
    Event<Ref<SceneObject>, int> CellAdded;
    Event<Ref<SceneObject>, int> CellRemoved;
    Event<float> ScrolledEvent;

    std::optional<int> MaxVisibleItemCount() const;
    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    int ColumnCount() const;
    /// Whether the grid is dragged or still glides.
    bool IsMoving() const { return scrollView->IsMoving(); }

    /// `NoScrollPosition` opens at the top.
    void Init(int numItems, float normalizedPosition);
    void Clear();
    void ScrollToTop();
    void SetScrollbar(const Ref<ReleaseScrollbar>& scrollbar);
    void RemoveScrollbar(const Ref<ReleaseScrollbar>& scrollbar);
    void ScrollToIndex(int index);
    void ScrollEndToIndex(int index);
    float GetNormalizedPosition() const;

protected:
    void Awake() override;

private:
    void OnCellAdded(const Ref<AutoScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<AutoScrollCell>& cell, int index);
    void OnScrolled(float position) { ScrolledEvent.Raise(position); }
    static Ref<SceneObject> AttachOf(const Ref<AutoScrollCell>& cell);

    AUTHORED_REQUIRED(AutoScrollView, scrollView);
    /// A localisation key; empty or "-" keeps the text of the scene.
    AUTHORED(QString, noCollectiblesMessageTerm, "Cards/No Cards");
    AUTHORED_REF(TextItem, noCollectiblesText);
};

} // namespace Vexlin::Collection
