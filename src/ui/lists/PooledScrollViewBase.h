#pragma once

#include "engine/objects/Component.h"
#include "ui/lists/ListLoadingOverlay.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/RecycleScrollView.h"

#include <optional>

namespace Vexlin::Lists {

/// The outer states of a long list (loading, refreshing, empty, shown) and the record of which item view
/// shows which index. The scroll view recycles the cells; this follows its events and asks the concrete list
/// to bind, unbind and refresh views. Item views are the components that cells carry, of a type the typed
/// layer names.
class PooledScrollViewCore : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Shows `count` items: the empty look when there are none, else the laid-out list with every bound view
    /// asked to refresh.
    void Show(int count);
    /// The list emptied under a loading overlay, while its first data is fetched.
    void ShowLoading();
    /// One overlay over the list as it stands, while its data is fetched again.
    void ShowRefreshing();
    virtual void Hide();
    virtual void Refresh() {}

    int NumItems() const { return numItems; }

protected:
    /// What the loading overlay covers.
    virtual Ref<QObject> LoadingScreenTarget() const { return Object(); }

    virtual void ViewAdded(const Ref<QObject>& view, int index) = 0;
    virtual void ViewRemoved(const Ref<QObject>& view, int index) = 0;
    virtual void ViewUpdated(const Ref<QObject>& view, int index) = 0;
    /// The item view that a cell carries, if any.
    virtual Ref<QObject> ViewOfCell(const Ref<ScrollCell>& cell) const = 0;

    virtual bool HasScrollView() const = 0;
    virtual void InitScrollView(bool resetPosition) = 0;
    virtual void SaveScrollViewPosition() = 0;
    virtual void ClearScrollView(bool resetPosition) = 0;

    void OnCellActivated(const Ref<ScrollCell>& cell, int index);
    void OnCellDeactivated(const Ref<ScrollCell>& cell, int index);

    /// The first view that shows the index, or none.
    Ref<QObject> FirstViewAt(int index) const;
    /// The mark of an empty list, for lists with more than one kind of empty.
    void SetNoItemsMarkActive(bool active) const { noItemsMark.SetActive(active); }

    /// Every view bound to a cell and the index it shows; −1 once another view took its index over.
    QList<std::pair<Ref<QObject>, int>> viewPool;

private:
    void UpdateViews();
    void SetLoadingVisible(bool visible);

    AUTHORED_EXPECTED(SceneObject, content);
    AUTHORED_LIST(SceneObject, hideOnNoItems);
    AUTHORED_EXPECTED(SceneObject, noItemsMark);

    QList<Ref<QObject>> updatedViews;
    int numItems = 0;
    ListLoadingOverlay loadingScreen;
};

/// The core over an auto-layout list or grid, which remembers where the user was across refreshes.
class AutoPooledScrollView : public PooledScrollViewCore {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Hide() override;

    /// The remembered normalised vertical position (1 at the top), none until one was saved.
    std::optional<float> ScrollPosition() const { return scrollPosition; }
    void ResetLastScrollPosition() { scrollPosition.reset(); }
    void SetScrollPosition(float position) { scrollPosition = position; }
    /// Scrolls to the item, within 0 and the item count.
    void NavigateTo(int index, bool highlightCell);

    Ref<AutoScrollView> GetScrollView() const { return scrollView.GetRef(); }

protected:
    void Awake() override;
    bool HasScrollView() const override { return bool(scrollView); }
    void InitScrollView(bool resetPosition) override;
    void SaveScrollViewPosition() override;
    void ClearScrollView(bool resetPosition) override;
    void SetRepositionOnDirtyEnabled(bool enabled);

private:
    void OnScrolled();

    AUTHORED_EXPECTED(AutoScrollView, scrollView);
    std::optional<float> scrollPosition;
};

/// The core over a recycling list, which asks for each further row; the concrete list says whether the item
/// exists.
class RecyclePooledScrollView : public PooledScrollViewCore {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Refresh() override;

    Ref<RecycleScrollView> GetScrollView() const { return scrollView.GetRef(); }

protected:
    void Awake() override;
    bool HasScrollView() const override { return bool(scrollView); }
    void InitScrollView(bool resetPosition) override;
    void SaveScrollViewPosition() override {}
    void ClearScrollView(bool resetPosition) override;
    bool Initialized() const { return initialized; }

    /// Whether an item exists at the index.
    virtual bool CanAddCell(int index) = 0;

private:
    void OnCanAddCell(int index);

    AUTHORED_EXPECTED(RecycleScrollView, scrollView);
    bool initialized = false;
};

/// Names the item view type of a pooled list: a cell's `TView` component is the view of its item.
template <class TView, class TCore>
class PooledScrollViewOf : public TCore {
protected:
    virtual void OnViewAdded(const Ref<TView>& view, int index) = 0;
    virtual void OnViewRemoved(const Ref<TView>& view, int index) = 0;
    virtual void OnViewUpdated(const Ref<TView>& view, int index) = 0;

    /// The first view that shows the index, or none.
    Ref<TView> FirstTypedViewAt(int index) const { return this->FirstViewAt(index).template As<TView>(); }

private:
    void ViewAdded(const Ref<QObject>& view, int index) final { OnViewAdded(view.As<TView>(), index); }
    void ViewRemoved(const Ref<QObject>& view, int index) final { OnViewRemoved(view.As<TView>(), index); }
    void ViewUpdated(const Ref<QObject>& view, int index) final { OnViewUpdated(view.As<TView>(), index); }

    Ref<QObject> ViewOfCell(const Ref<ScrollCell>& cell) const final {
        return cell ? Ref<QObject>(cell->template GetComponent<TView>()) : Ref<QObject>();
    }
};

template <class TView>
using PooledScrollViewBase = PooledScrollViewOf<TView, AutoPooledScrollView>;
template <class TView>
using RecyclePooledScrollViewBase = PooledScrollViewOf<TView, RecyclePooledScrollView>;

} // namespace Vexlin::Lists
