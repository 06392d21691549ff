#pragma once

#include "ui/lists/PagedData.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scroll/SnapScrollView.h"

#include <QHash>

namespace Vexlin::Lists {

/// What a cell's controller does with the model of its item.
template <class TModel>
class IPagedCellController {
public:
    virtual void Initialize(const TModel& model) = 0;

protected:
    ~IPagedCellController() = default;
};

/// Binds a paged cache to a scroll view: for every cell that the view binds to an index it fetches the model
/// and hands it to the owner (and, in the paged forms, to the cell's controller). A cell released before its
/// model has arrived cancels the fetch, and the answer is dropped. `TScrollView` is one of the three scroll
/// views, `TCellController` the component that a cell may carry.
template <class TRequest, class TModel, class TCellController, class TScrollView, class TScrollCell>
class BasePagedScroll : public LifetimeOwner {
public:
    using RequestPtr = std::shared_ptr<TRequest>;
    using Data = BasePagedData<TModel>;
    using DataPtr = std::shared_ptr<Data>;
    using ListData = PagedListData<TRequest, TModel>;
    using CountedData = PagedListDataWithCount<TRequest, TModel>;
    using DataSource = typename ListData::DataSource;
    using CountedDataSource = typename CountedData::DataSource;
    using CellControllerRef = Ref<TCellController>;

    virtual ~BasePagedScroll() { RemoveListeners(); }

    /// Raised when a cell's model has arrived, also without a controller or a model.
    Event<CellControllerRef, TModel, int> CellAdded;
    /// Raised when a cell that has a controller is released.
    Event<CellControllerRef, int> CellRemoved;
    /// Raised whenever the cache has stored a page: true when it held a list.
    Event<bool> DataUpdated;

    /// Binds the view; the same view again only moves the update notice to the current cache.
    void SetScrollView(const Ref<TScrollView>& view) {
        if (view.Get() == scrollView.Get()) {
            if (!pagedData) {
                return;
            }
            pagedData->DataUpdated.Remove(this, &BasePagedScroll::OnDataUpdated);
        } else {
            RemoveListeners();
            scrollView = view;
            if (scrollView) {
                scrollView->CellAdded.Add(this, &BasePagedScroll::OnCellAdded);
                scrollView->CellRemoved.Add(this, &BasePagedScroll::OnCellRemoved);
            }
        }
        if (pagedData) {
            pagedData->DataUpdated.Add(this, &BasePagedScroll::OnDataUpdated);
        }
    }

    /// Detaches from the view and the cache.
    virtual void RemoveListeners() {
        if (scrollView) {
            scrollView->CellAdded.Remove(this, &BasePagedScroll::OnCellAdded);
            scrollView->CellRemoved.Remove(this, &BasePagedScroll::OnCellRemoved);
        }
        scrollView = nullptr;
        if (pagedData) {
            pagedData->DataUpdated.Remove(this, &BasePagedScroll::OnDataUpdated);
        }
    }

    /// −1 without a cache.
    int GetCurrentDataCount() const { return pagedData ? pagedData->GetCurrentDataCount() : -1; }
    /// −1 without a cache or while the total is unknown.
    int GetTotalDataCount() const { return pagedData ? pagedData->GetTotalDataCount() : -1; }

    void SetTotalDataCount(int count) {
        if (pagedData) {
            pagedData->SetTotalCount(count);
        }
    }

    const DataPtr& GetPagedData() const { return pagedData; }

    /// Stores the models at consecutive indices from `startingIndex`, raising nothing.
    void SetDataStartingAtIndex(const QList<TModel>& models, int startingIndex) {
        if (!pagedData) {
            return;
        }
        for (int offset = 0; offset < models.size(); ++offset) {
            pagedData->UpdateDataAtIndex(models[offset], startingIndex + offset);
        }
    }

protected:
    void Initialize(DataSource dataSource, RequestPtr request, const Ref<TScrollView>& view) {
        ReplaceData(std::make_shared<ListData>(std::move(dataSource), request));
        SetScrollView(view);
    }

    /// As above, with the first models already known. A list that ends short of a whole page fixes the total;
    /// one of whole pages (or none) leaves it open so that further pages are pulled.
    void Initialize(DataSource dataSource, RequestPtr request, const Ref<TScrollView>& view,
                    const QList<TModel>& dataList) {
        ReplaceData(std::make_shared<ListData>(std::move(dataSource), request));
        for (int index = 0; index < dataList.size(); ++index) {
            pagedData->UpdateDataAtIndex(dataList[index], index);
        }
        const int count = int(dataList.size());
        const int pageCount = request ? request->GetPageCount() : 0;
        const bool endsShort = pageCount > 0 ? count % pageCount != 0 : count > 0;
        if (!request || endsShort) {
            pagedData->SetTotalCount(count);
        }
        SetScrollView(view);
    }

    void Initialize(const QList<TModel>& dataList, const Ref<TScrollView>& view) {
        ReplaceData(std::make_shared<ListData>(std::optional<QList<TModel>>(dataList)));
        SetScrollView(view);
    }

    void Initialize(DataPtr data, const Ref<TScrollView>& view) {
        ReplaceData(std::move(data));
        SetScrollView(view);
    }

    /// Binds a counted cache and pulls its first page, which tells the total; answers it (−1 when unknown).
    Task<int> PullFirstPage(std::shared_ptr<CountedData> data, Ref<TScrollView> view,
                            CancellationToken cancellationToken) {
        ReplaceData(data);
        SetScrollView(view);
        co_await data->GetData(0, cancellationToken);
        co_return GetTotalDataCount();
    }

    /// The model at the index; none without a cache or once the token is cancelled.
    Task<TModel> GetData(int index, CancellationToken cancellationToken = {}) {
        if (!pagedData) {
            co_return TModel{};
        }
        const DataPtr data = pagedData;
        TModel model = co_await data->GetData(index, cancellationToken);
        if (cancellationToken.IsCancelled()) {
            co_return TModel{};
        }
        co_return model;
    }

    static CellControllerRef ControllerOf(const Ref<TScrollCell>& cell) {
        return cell ? cell->template GetComponent<TCellController>() : CellControllerRef();
    }

    virtual void OnCellAdded(Ref<TScrollCell> cell, int index) { FetchForCell(cell, index); }

    virtual void OnControllerAdded(const CellControllerRef& controller, const TModel& model) {
        Q_UNUSED(controller);
        Q_UNUSED(model);
    }

    virtual void OnCellRemoved(Ref<TScrollCell> cell, int index) {
        const CellControllerRef controller = ControllerOf(cell);
        const auto pending = taskCancellationTokens.constFind(index);
        if (pending != taskCancellationTokens.cend()) {
            pending->Cancel();
        }
        if (controller) {
            CellRemoved.Raise(controller, index);
        }
    }

    /// Takes a new cache, leaving the one it replaces.
    void ReplaceData(DataPtr data) {
        if (pagedData) {
            pagedData->DataUpdated.Remove(this, &BasePagedScroll::OnDataUpdated);
        }
        pagedData = std::move(data);
    }

    DataPtr pagedData;
    Ref<TScrollView> scrollView;
    /// The source of the fetch pending for the cell at each index.
    QHash<int, CancellationSource> taskCancellationTokens;

private:
    void OnDataUpdated(bool success) { DataUpdated.Raise(success); }

    Task<> FetchForCell(Ref<TScrollCell> cell, int index) {
        const CellControllerRef controller = ControllerOf(cell);
        auto* loadable = dynamic_cast<LoadableScrollCell*>(cell.Get());
        if (loadable) {
            loadable->ShowLoading();
        }
        const CancellationSource fetch;
        taskCancellationTokens.insert(index, fetch);
        const TModel model = co_await GetData(index, fetch.Token());
        if (!fetch.IsCancelled()) {
            if (loadable && cell) {
                loadable->HideLoading();
            }
            if (controller) {
                OnControllerAdded(controller, model);
            }
            CellAdded.Raise(controller, model, index);
        }
        // A newer fetch for the same index keeps its own source.
        const auto stored = taskCancellationTokens.constFind(index);
        if (stored != taskCancellationTokens.cend() && *stored == fetch) {
            taskCancellationTokens.erase(stored);
        }
    }
};

/// Adds the cell's own initialization to a binding: the controller receives the model that has arrived.
template <class TBinding, class TModel>
class WithCellInitialization : public TBinding {
public:
    using TBinding::TBinding;

protected:
    void OnControllerAdded(const typename TBinding::CellControllerRef& controller,
                           const TModel& model) override {
        if (controller) {
            controller->Initialize(model);
        }
    }
};

/// Binds a paged cache to an auto-layout list or grid; with a counted source it lays the view out again
/// whenever the total changes.
template <class TRequest, class TModel, class TCellController>
class SimplePagedAutoScroll
    : public BasePagedScroll<TRequest, TModel, TCellController, AutoScrollView, AutoScrollCell> {
    using Base = BasePagedScroll<TRequest, TModel, TCellController, AutoScrollView, AutoScrollCell>;

public:
    using Base::Initialize;

    /// Pulls the first page and answers the total it told (−1 when still unknown).
    Task<int> Initialize(typename Base::CountedDataSource countedDataSource,
                         typename Base::RequestPtr request, Ref<AutoScrollView> view,
                         bool maintainScrollPosition,
                         std::optional<CancellationSource> cancellationSource = {}) {
        const auto data = std::make_shared<typename Base::CountedData>(std::move(countedDataSource), request);
        data->TotalCountSet.Remove(this, &SimplePagedAutoScroll::HandleTotalCountSet);
        data->TotalCountSet.Add(this, &SimplePagedAutoScroll::HandleTotalCountSet);
        autoScrollView = view;
        maintainScrollPos = maintainScrollPosition;
        return this->PullFirstPage(data, view,
                                   cancellationSource ? cancellationSource->Token() : CancellationToken());
    }

    /// Lays the view out for `count` items, where the user was when asked to keep the position.
    void HandleTotalCountSet(int count) {
        if (!autoScrollView) {
            return;
        }
        float startPosition = AutoScrollView::NoStartPosition;
        if (maintainScrollPos && autoScrollView->ItemCount() >= 1) {
            const Vector2 position = autoScrollView->NormalizedPosition();
            startPosition = autoScrollView->Vertical() ? position.y : position.x;
        }
        autoScrollView->Clear();
        autoScrollView->Init(count, startPosition, false);
    }

private:
    Ref<AutoScrollView> autoScrollView;
    bool maintainScrollPos = false;
};

/// Binds a paged cache to a recycling list, which asks before each further row: the binding adds a row only
/// for an index whose model it has, so the list ends where the cache serves none.
template <class TRequest, class TModel, class TCellController>
class SimplePagedRecycleScroll
    : public BasePagedScroll<TRequest, TModel, TCellController, RecycleScrollView, RecycleScrollCell> {
    using Base = BasePagedScroll<TRequest, TModel, TCellController, RecycleScrollView, RecycleScrollCell>;

public:
    void Initialize(typename Base::DataSource dataSource, typename Base::RequestPtr request,
                    const Ref<RecycleScrollView>& view, bool addCellsItself = true) {
        Base::Initialize(std::move(dataSource), std::move(request), view);
        addCells = addCellsItself;
        ListenForRows(view);
    }

    void Initialize(typename Base::DataSource dataSource, typename Base::RequestPtr request,
                    const Ref<RecycleScrollView>& view, const QList<TModel>& dataList) {
        Base::Initialize(std::move(dataSource), std::move(request), view, dataList);
        ListenForRows(view);
    }

    void Initialize(const QList<TModel>& dataList, const Ref<RecycleScrollView>& view) {
        Base::Initialize(dataList, view);
        ListenForRows(view);
    }

    void Initialize(std::shared_ptr<typename Base::ListData> data, const Ref<RecycleScrollView>& view) {
        Base::Initialize(typename Base::DataPtr(std::move(data)), view);
        ListenForRows(view);
    }

    void RemoveListeners() override {
        Base::RemoveListeners();
        if (recycleView) {
            recycleView->CanAddCell.Remove(this, &SimplePagedRecycleScroll::OnCanAddCell);
        }
    }

    /// Answers the list's request for the row at `index` once its model is there.
    void OnCanAddCell(int index) { AddRowWhenServed(index); }

protected:
    void OnCellAdded(Ref<RecycleScrollCell> cell, int index) override { FillRow(cell, index); }

    void OnCellRemoved(Ref<RecycleScrollCell> cell, int index) override {
        this->CellRemoved.Raise(Base::ControllerOf(cell), index);
    }

private:
    /// One subscription however often the same view is initialized again.
    void ListenForRows(const Ref<RecycleScrollView>& view) {
        if (recycleView) {
            recycleView->CanAddCell.Remove(this, &SimplePagedRecycleScroll::OnCanAddCell);
        }
        recycleView = view;
        if (recycleView) {
            recycleView->CanAddCell.Add(this, &SimplePagedRecycleScroll::OnCanAddCell);
        }
    }

    Task<> AddRowWhenServed(int index) {
        if (!addCells || !this->pagedData || !recycleView) {
            co_return;
        }
        const Ref<RecycleScrollView> view = recycleView;
        if (this->pagedData->HasDataAtIndex(index)) {
            view->AddCell(index);
            co_return;
        }
        view->ShowLoading();
        const TModel model = co_await this->GetData(index);
        if (!view) {
            co_return;
        }
        view->HideLoading();
        if (model) {
            view->AddCell(index);
        }
    }

    Task<> FillRow(Ref<RecycleScrollCell> cell, int index) {
        const typename Base::CellControllerRef controller = Base::ControllerOf(cell);
        const TModel model = co_await this->GetData(index);
        if (controller) {
            this->OnControllerAdded(controller, model);
        }
        this->CellAdded.Raise(controller, model, index);
    }

    Ref<RecycleScrollView> recycleView;
    bool addCells = true;
};

/// Binds a paged cache to the snapping carousel; with a counted cache it lays the carousel out again whenever
/// the total changes.
template <class TRequest, class TModel, class TCellController>
class SimplePagedSnapScroll
    : public BasePagedScroll<TRequest, TModel, TCellController, SnapScrollView, SnapScrollCell> {
    using Base = BasePagedScroll<TRequest, TModel, TCellController, SnapScrollView, SnapScrollCell>;

public:
    using Base::Initialize;

    void Initialize(std::shared_ptr<typename Base::CountedData> data, const Ref<SnapScrollView>& view) {
        snapScrollView = view;
        ListenForTotal(*data);
        Base::Initialize(typename Base::DataPtr(std::move(data)), view);
    }

    /// Pulls the first page and answers the total it told (−1 when still unknown).
    Task<int> Initialize(typename Base::CountedDataSource countedDataSource,
                         typename Base::RequestPtr request, Ref<SnapScrollView> view) {
        const auto data = std::make_shared<typename Base::CountedData>(std::move(countedDataSource), request);
        ListenForTotal(*data);
        snapScrollView = view;
        return this->PullFirstPage(data, view, {});
    }

    /// Lays the carousel out for `count` items from the first.
    void HandleTotalCountSet(int count) {
        if (!snapScrollView) {
            return;
        }
        snapScrollView->Clear();
        snapScrollView->Init(count, 0, true, false);
    }

private:
    void ListenForTotal(typename Base::CountedData& data) {
        data.TotalCountSet.Remove(this, &SimplePagedSnapScroll::HandleTotalCountSet);
        data.TotalCountSet.Add(this, &SimplePagedSnapScroll::HandleTotalCountSet);
    }

    Ref<SnapScrollView> snapScrollView;
};

template <class TRequest, class TModel, class TCellController>
using PagedAutoScroll =
    WithCellInitialization<SimplePagedAutoScroll<TRequest, TModel, TCellController>, TModel>;
template <class TRequest, class TModel, class TCellController>
using PagedRecycleScroll =
    WithCellInitialization<SimplePagedRecycleScroll<TRequest, TModel, TCellController>, TModel>;
template <class TRequest, class TModel, class TCellController>
using PagedSnapScroll =
    WithCellInitialization<SimplePagedSnapScroll<TRequest, TModel, TCellController>, TModel>;

} // namespace Vexlin::Lists
