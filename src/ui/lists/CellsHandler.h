#pragma once

#include "engine/events/Event.h"
#include "engine/tasks/Cancellation.h"
#include "ui/lists/PooledScrollViewBase.h"

#include <QHash>

namespace Vexlin::Lists {

/// What a pages controller needs of the list view it feeds: the view says when a cell needs its data, under a
/// token of its own, and takes the data back by item index.
template <class TData, class TScrollView>
class ICellsHandler {
public:
    /// The cell showing the item needs its data; the token is cancelled once the answer is no longer wanted.
    Event<int, CancellationToken> CellNeedsUpdate;

    virtual Ref<TScrollView> ScrollView() const = 0;
    /// How many items fit on screen at once.
    virtual int MaxVisibleItemCount() const = 0;
    /// The data of the item has arrived; it lands on whichever view shows that index now.
    virtual void HandleCellDataUpdated(int index, const TData& data) = 0;

protected:
    ~ICellsHandler() = default;
};

/// A pooled list that asks its pages controller for each bound item under a token per index, so that an
/// answer arriving after the cell was rebound or asked again is dropped. A concrete list cancels the index's
/// token when a view is bound or released (`CancelUpdateDataTokenFor`), and shows what `OnViewDataUpdated`
/// brings.
template <class TView, class TData, class TPooled, class TScrollView>
class CellsHandlingViewBase : public TPooled, public ICellsHandler<TData, TScrollView> {
public:
    Ref<TScrollView> ScrollView() const override { return this->GetScrollView(); }

    void HandleCellDataUpdated(int index, const TData& data) override {
        const Ref<TView> view = this->FirstTypedViewAt(index);
        if (view) {
            OnViewDataUpdated(view, index, data);
        }
    }

protected:
    /// The data of the item that `view` shows; none means it is still on its way.
    virtual void OnViewDataUpdated(const Ref<TView>& view, int index, const TData& data) = 0;

    void OnViewUpdated(const Ref<TView>& /*view*/, int index) override { EmitCellUpdated(index); }

    /// Asks for the item's data again, dropping what the previous request would bring.
    void EmitCellUpdated(int index) {
        CancelUpdateDataTokenFor(index);
        const CancellationSource request;
        cancellationTokenSources.insert(index, request);
        this->CellNeedsUpdate.Raise(index, request.Token());
    }

    void CancelUpdateDataTokenFor(int index) {
        const auto found = cancellationTokenSources.constFind(index);
        if (found != cancellationTokenSources.cend()) {
            found->Cancel();
        }
    }

private:
    /// The latest request's source for each item index.
    QHash<int, CancellationSource> cancellationTokenSources;
};

/// A list over the auto-layout scroll view fed by a pages controller.
template <class TView, class TData>
class ScrollViewBase
    : public CellsHandlingViewBase<TView, TData, PooledScrollViewBase<TView>, AutoScrollView> {
public:
    int MaxVisibleItemCount() const override {
        const Ref<AutoScrollView> view = this->GetScrollView();
        return view ? view->MaxVisibleItemCount() : 0;
    }
};

/// A list over the recycling scroll view fed by a pages controller. It has no fixed number of visible items,
/// so the cache prefetches by its page size alone.
template <class TView, class TData>
class RecycleScrollViewBase
    : public CellsHandlingViewBase<TView, TData, RecyclePooledScrollViewBase<TView>, RecycleScrollView> {
public:
    int MaxVisibleItemCount() const override { return 0; }
};

} // namespace Vexlin::Lists
