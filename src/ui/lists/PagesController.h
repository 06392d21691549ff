#pragma once

#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/text/Format.h"
#include "ui/lists/CellsHandler.h"
#include "ui/lists/PagedScroll.h"

namespace Vexlin::Lists {

/// The request template of a pages controller's cache: only the page and its size.
class PagesRequest : public IPagedRequest {
public:
    /// A negative size is refused with a warning and taken as 0.
    explicit PagesRequest(int pageCount) {
        if (pageCount < 0) {
            EngineLog::Warning(
                Format("{0} initialized with invalid parameter PageCount={1}", "PagedRequest", pageCount));
            pageCount = 0;
        }
        size = pageCount;
    }

    int GetPage() const override { return page; }
    void SetPage(int number) override { page = number; }
    int GetPageCount() const override { return size; }
    CancellationToken GetCancellationToken() const override { return token; }
    void SetCancellationToken(const CancellationToken& pageToken) override { token = pageToken; }

    /// The page and its size; the cache gives each copy its own token.
    std::shared_ptr<IPagedRequest> ShallowCopy() const override {
        auto copy = std::make_shared<PagesRequest>(size);
        copy->page = page;
        return copy;
    }

private:
    int page = 1;
    int size = 0;
    CancellationToken token;
};

/// The types a pages controller is made of: the items, the scroll view and the binding between them.
template <class TData, class TScrollView, template <class, class, class> class TBinding>
struct PagesControllerTraits {
    using Data = TData;
    using ScrollView = TScrollView;
    /// Cells carry no controller of their own: the list view shows the data.
    using CellController = IPagedCellController<TData>;
    using Binding = TBinding<PagesRequest, TData, CellController>;
    using Handler = ICellsHandler<TData, TScrollView>;
};

/// The non-visual half of a paged list screen. It owns the cache and its binding to the list view's scroll
/// view, fetches the visible range on request, reports counts, edits the cached items, and delivers each
/// item's data to the list view as it arrives: when the scroll view binds a cell, and when the list view asks
/// for an index again under its own token.
template <class Traits>
class PagesControllerBase : public LifetimeOwner {
public:
    using TData = typename Traits::Data;
    using Handler = typename Traits::Handler;
    using Binding = typename Traits::Binding;
    /// The items of one page.
    using PageSource = OwnedCallback<Task<std::optional<QList<TData>>>(std::shared_ptr<IPagedRequest>)>;
    /// The whole list in one call.
    using SingleCallSource = OwnedCallback<Task<std::optional<QList<TData>>>(CancellationToken)>;

    virtual ~PagesControllerBase() { Reset(); }

    /// Raised after each delivery of an item's data.
    Event<int, TData> CellDataUpdated;

    /// A paged list of pages of `pageCount` items.
    void Initialize(int pageCount, PageSource source, Handler* cellsHandler) {
        CreateBinding(std::make_shared<PagesRequest>(pageCount), cellsHandler);
        dataSource = std::move(source);
        SetCellsHandler(cellsHandler, pageCount);
    }

    /// A list fetched in one call: every index lies on its one page.
    void Initialize(SingleCallSource source, Handler* cellsHandler) {
        CreateBinding(std::make_shared<PagesRequest>(0), cellsHandler);
        wholeSource = std::move(source);
        dataSource = wholeSource ? PageSource(this, &PagesControllerBase::PullWhole) : PageSource();
        SetCellsHandler(cellsHandler, 0);
    }

    /// Moves the controller to another list view, as when the owner switches view modes; the cache stays.
    void SetCellsHandler(Handler* cellsHandler, int newPageCount) {
        pageCount = newPageCount;
        if (cellsHandler == handler) {
            return;
        }
        if (handler) {
            handler->CellNeedsUpdate.Remove(this, &PagesControllerBase::OnCellNeedsUpdate);
        }
        Unsubscribe();
        handler = cellsHandler;
        if (handler) {
            handler->CellNeedsUpdate.Add(this, &PagesControllerBase::OnCellNeedsUpdate);
        }
        scrollView = handler ? handler->ScrollView() : nullptr;
        if (pagedScroll) {
            pagedScroll->CellAdded.Add(this, &PagesControllerBase::OnCellAdded);
            pagedScroll->DataUpdated.Add(this, &PagesControllerBase::OnDataUpdated);
            if (const auto& data = pagedScroll->GetPagedData()) {
                data->SetIsCachingEnabled(false);
                data->SetIsTotalCountMutable(true);
                data->SetVisibleItemCount(handler ? handler->MaxVisibleItemCount() : 0);
            }
            pagedScroll->SetScrollView(scrollView);
        }
    }

    /// The total, none while it is unknown.
    std::optional<int> TotalCount() const {
        const int total = pagedScroll ? pagedScroll->GetTotalDataCount() : -1;
        return total >= 0 ? std::optional<int>(total) : std::nullopt;
    }

    /// The total, or else the number of items cached so far.
    std::optional<int> KnownCount() const {
        if (const std::optional<int> total = TotalCount()) {
            return total;
        }
        const int known = pagedScroll ? pagedScroll->GetCurrentDataCount() : -1;
        return known >= 0 ? std::optional<int>(known) : std::nullopt;
    }

    void SetTotalCount(int totalCount) {
        if (pagedScroll) {
            pagedScroll->SetTotalDataCount(totalCount);
        }
    }

    /// Refreshes the pages around the visible range; the item count, or none when it failed or was cancelled.
    Task<std::optional<int>> FetchData(std::optional<IndexRange> visibleItemIndices = {},
                                       CancellationToken cancellationToken = {}) {
        const auto data = Cache();
        if (!data) {
            co_return std::nullopt;
        }
        data->SetVisibleItemCount(handler ? handler->MaxVisibleItemCount() : 0);
        std::optional<int> count;
        try {
            count = co_await data->RefreshData(visibleItemIndices, cancellationToken);
        } catch (const OperationCancelled&) {
            co_return std::nullopt;
        } catch (const std::exception& error) {
            EngineLog::Warning(QString("A list could not be refreshed: %1").arg(error.what()));
            co_return std::nullopt;
        }
        if (cancellationToken.IsCancelled()) {
            co_return std::nullopt;
        }
        co_return count;
    }

    std::optional<double> GetDataUpdateTimeOfItems(IndexRange itemIndices) const {
        const auto data = Cache();
        return data ? data->GetDataUpdateTime(itemIndices) : std::nullopt;
    }

    // Edits of the cached items, as the cache makes them.

    void ResetCache() {
        if (const auto data = Cache()) {
            data->ResetActualPages();
        }
    }

    void Clear() {
        if (const auto data = Cache()) {
            data->Clear();
        }
    }

    TData TryGetCachedData(int index) const {
        const auto data = Cache();
        return data ? data->TryGetCachedData(index) : TData{};
    }

    bool RemoveItemFromCache(int index) {
        const auto data = Cache();
        return data && data->RemoveItemFromCache(index);
    }

    bool RemoveItemsFromCache(QList<int> indices) {
        const auto data = Cache();
        return data && data->RemoveItemsFromCache(std::move(indices));
    }

    bool InsertItemsIntoCache(const std::map<int, TData>& items) {
        const auto data = Cache();
        return data && data->InsertItemsIntoCache(items);
    }

    void SetCache(const std::optional<QList<TData>>& items) {
        if (const auto data = Cache()) {
            data->SetCache(items, pageCount);
        }
    }

    bool ReplaceItemInCache(int index, TData item) {
        const auto data = Cache();
        return data && data->ReplaceItemInCache(index, std::move(item));
    }

    int Count(const std::function<bool(const TData&)>& predicate = {}) const {
        const auto data = Cache();
        return data ? data->Count(predicate) : -1;
    }

    QList<TData> CachedData() const {
        const auto data = Cache();
        return data ? data->GetAllData() : QList<TData>();
    }

protected:
    static constexpr bool OnAutoScrollView = std::is_same_v<typename Traits::ScrollView, AutoScrollView>;

    /// Called whenever the cache has stored a page: an auto-layout view is laid out for what is known now,
    /// where the user was. A recycling list grows row by row as it asks, and needs nothing.
    void SetCount(bool success) {
        if constexpr (OnAutoScrollView) {
            if (!success || !pagedScroll) {
                return;
            }
            int count = pagedScroll->GetTotalDataCount();
            if (count < 0) {
                count = pagedScroll->GetCurrentDataCount();
            }
            if (scrollView) {
                scrollView->Init(count, AutoScrollView::NoStartPosition, true);
            }
        }
    }

    /// The page source handed to the cache: the owner's, none without one.
    Task<std::optional<QList<TData>>> UpdateDataCallback(std::shared_ptr<PagesRequest> request) {
        std::optional<Task<std::optional<QList<TData>>>> pulled = dataSource(request);
        if (!pulled) {
            co_return std::nullopt;
        }
        co_return co_await std::move(*pulled);
    }

    /// The one page of a list fetched in one call.
    Task<std::optional<QList<TData>>> PullWhole(std::shared_ptr<IPagedRequest> request) {
        std::optional<Task<std::optional<QList<TData>>>> pulled =
            wholeSource(request ? request->GetCancellationToken() : CancellationToken());
        if (!pulled) {
            co_return std::nullopt;
        }
        co_return co_await std::move(*pulled);
    }

    std::shared_ptr<BasePagedData<TData>> Cache() const {
        return pagedScroll ? pagedScroll->GetPagedData() : nullptr;
    }

    std::unique_ptr<Binding> pagedScroll;
    Ref<typename Traits::ScrollView> scrollView;
    int pageCount = 0;

private:
    void CreateBinding(std::shared_ptr<PagesRequest> request, Handler* cellsHandler) {
        Reset();
        // A new binding is connected to the handler even when it is the one already set.
        handler = nullptr;
        pagedScroll = std::make_unique<Binding>();
        const Ref<typename Traits::ScrollView> view =
            cellsHandler ? cellsHandler->ScrollView() : Ref<typename Traits::ScrollView>();
        typename Binding::DataSource source{
            this, [this](std::shared_ptr<PagesRequest> page) { return UpdateDataCallback(std::move(page)); }};
        if constexpr (OnAutoScrollView) {
            pagedScroll->Initialize(std::move(source), std::move(request), view);
        } else {
            // The list view adds its rows itself.
            pagedScroll->Initialize(std::move(source), std::move(request), view, false);
        }
    }

    /// Leaves the handler and the binding; the handler stays recorded.
    void Reset() {
        if (handler) {
            handler->CellNeedsUpdate.Remove(this, &PagesControllerBase::OnCellNeedsUpdate);
        }
        Unsubscribe();
    }

    void Unsubscribe() {
        if (pagedScroll) {
            pagedScroll->CellAdded.Remove(this, &PagesControllerBase::OnCellAdded);
            pagedScroll->DataUpdated.Remove(this, &PagesControllerBase::OnDataUpdated);
        }
    }

    void OnCellAdded(Ref<typename Traits::CellController> /*controller*/, TData data, int index) {
        Deliver(index, data);
    }

    void OnDataUpdated(bool success) { SetCount(success); }

    void OnCellNeedsUpdate(int index, CancellationToken cancellationToken) {
        UpdateCellData(index, cancellationToken);
    }

    Task<> UpdateCellData(int index, CancellationToken cancellationToken) {
        const auto data = Cache();
        if (!data) {
            co_return;
        }
        const TData item = co_await data->GetData(index, cancellationToken);
        if (!item || cancellationToken.IsCancelled()) {
            co_return;
        }
        Deliver(index, item);
    }

    void Deliver(int index, const TData& data) {
        if (handler) {
            handler->HandleCellDataUpdated(index, data);
        }
        CellDataUpdated.Raise(index, data);
    }

    PageSource dataSource;
    SingleCallSource wholeSource;
    Handler* handler = nullptr;
};

/// The pages controller of a list on the auto-layout scroll view, which grows to what is known after each
/// page.
template <class TData>
using AutoScrollPagesController =
    PagesControllerBase<PagesControllerTraits<TData, AutoScrollView, PagedAutoScroll>>;

/// The pages controller of a list on the recycling scroll view, which grows row by row as it asks.
template <class TData>
using RecycleScrollPagesController =
    PagesControllerBase<PagesControllerTraits<TData, RecycleScrollView, PagedRecycleScroll>>;

} // namespace Vexlin::Lists
