#pragma once

#include "core/logging/VELog.h"
#include "core/network/records/IPagedRequest.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Combinators.h"
#include "ui/lists/BasePagedData.h"

#include <QMap>

#include <memory>
#include <vector>

namespace Vexlin::Lists {

/// The paged cache filled from a server list. The owner gives it a request template (the query, with its page
/// size) and a data source (the service call for one page, answering no value when the call failed). Pages
/// are pulled on demand, any number of callers share one pull of a page, and a pull ends early only once
/// every caller waiting on it has given up.
template <class TRequest, class TModel, class TResponse>
class PagedData : public BasePagedData<TModel> {
public:
    using RequestPtr = std::shared_ptr<TRequest>;
    /// The service call for one page, owned by whoever asks for the list.
    using DataSource = OwnedCallback<Task<std::optional<TResponse>>(RequestPtr)>;

    /// A cache of local data only.
    PagedData() = default;

    /// Local data only, but with pages of the template's size.
    explicit PagedData(RequestPtr request) : requestTemplate(std::move(request)) {}

    PagedData(DataSource source, RequestPtr request,
              std::optional<CancellationSource> cancellationSource = {})
        : requestTemplate(std::move(request)), dataSource(std::move(source)) {
        if (cancellationSource) {
            cancellationTokenSource = *cancellationSource;
        }
    }

    /// A cache of the list itself, whose length is the total; no page is actual.
    explicit PagedData(const std::optional<QList<TModel>>& dataList) {
        if (!dataList) {
            return;
        }
        for (int index = 0; index < dataList->size(); ++index) {
            this->models[index] = dataList->at(index);
        }
        this->currentDataCount = int(dataList->size());
        this->SetTotalCount(int(dataList->size()));
    }

    ~PagedData() override {
        this->EndLifetime();
        CleanupAllTasks();
    }

    int RequestPageCount() const override { return requestTemplate ? requestTemplate->GetPageCount() : 0; }

    int GetPageNumberContainingIndex(int index) const override {
        const int pageCount = RequestPageCount();
        return pageCount < 1 ? 1 : index / pageCount + 1;
    }

    bool IsUsingLocalDataOnly() const override { return !requestTemplate || !dataSource; }

    void ResetActualPages() override { this->actualPagesUpdateTime.clear(); }

    /// Whether the page holding the index is being pulled.
    bool IsThereAnActiveRequestContainingIndex(int index) const {
        const auto found = activePagePullAndParseTasks.constFind(GetPageNumberContainingIndex(index));
        return found != activePagePullAndParseTasks.cend() && (*found)->IsActive();
    }

    /// The cached models by index, gaps closed up.
    QList<TModel> GetDataAsList() const { return this->GetAllData(); }

    /// One page, shared with every caller already waiting on it.
    Task<PullResult> GetPageDataFromDataSource(int page, CancellationToken cancellationToken) {
        if (cancellationToken.IsCancelled()) {
            co_return PullResult{false, false};
        }
        const auto active = activePagePullAndParseTasks.constFind(page);
        if (active != activePagePullAndParseTasks.cend() && (*active)->IsActive()) {
            const std::shared_ptr<PagePullTaskInfo> pull = *active;
            pull->AddCancellationTokens(cancellationToken);
            co_return co_await pull->Task;
        }
        const CancellationSource pageSource;
        const RequestPtr request = CreateRequest(page, pageSource.Token());
        auto pull = std::make_shared<PagePullTaskInfo>(pageSource);
        activePagePullAndParseTasks.insert(page, pull);
        pull->Task = PullPage(request, pageSource.Token());
        pull->AddCancellationTokens(cancellationToken);
        co_return co_await pull->Task;
    }

    Task<std::optional<int>> RefreshData(std::optional<IndexRange> itemIndices,
                                         CancellationToken cancellationToken = {}) override {
        if (IsUsingLocalDataOnly()) {
            co_return std::nullopt;
        }
        if (!itemIndices) {
            co_await this->GetData(0, cancellationToken);
            if (cancellationToken.IsCancelled()) {
                co_return std::nullopt;
            }
            const int known = this->GetCurrentDataCount();
            co_return known >= 0 ? std::optional<int>(known) : std::nullopt;
        }
        const auto [firstPage, lastPage] = this->GetPageIndices(*itemIndices, this->IsFullPageLoaded());
        bool succeeded = true;
        if (firstPage == lastPage) {
            succeeded = (co_await GetPageDataFromDataSource(firstPage, cancellationToken)).first;
        } else if (firstPage < lastPage) {
            QList<Task<PullResult>> pulls;
            for (int page = firstPage; page <= lastPage; ++page) {
                pulls.append(GetPageDataFromDataSource(page, cancellationToken));
            }
            const QList<PullResult> results = co_await WhenAll(pulls);
            succeeded =
                std::all_of(results.cbegin(), results.cend(), [](const PullResult& r) { return r.first; });
        }
        if (!succeeded || cancellationToken.IsCancelled()) {
            co_return std::nullopt;
        }
        ResetActualPages();
        const double now = ExtendedTime::RealtimeSinceStartup();
        for (int page = firstPage; page <= lastPage; ++page) {
            this->actualPagesUpdateTime[page] = now;
        }
        co_return this->GetCurrentDataCount();
    }

    std::optional<double> GetDataUpdateTime(std::optional<IndexRange> itemIndices) const override {
        if (!itemIndices) {
            return std::nullopt;
        }
        const auto [firstPage, lastPage] = this->GetPageIndices(*itemIndices, true);
        std::optional<double> oldest;
        for (int page = firstPage; page <= lastPage; ++page) {
            const auto stamp = this->actualPagesUpdateTime.constFind(page);
            if (stamp == this->actualPagesUpdateTime.cend()) {
                return std::nullopt;
            }
            oldest = oldest ? std::min(*oldest, *stamp) : *stamp;
        }
        return oldest;
    }

protected:
    /// One page's pull, with every caller that waits on it.
    struct PagePullTaskInfo {
        explicit PagePullTaskInfo(CancellationSource source) : cancellationTokenSource(std::move(source)) {}

        bool IsActive() const { return Task && Task.IsRunning() && !cancellationTokenSource.IsCancelled(); }

        /// Records a caller; once every caller has cancelled, so is the page's pull.
        void AddCancellationTokens(const CancellationToken& token) {
            cancellationTokens.append(token);
            if (!IsActive() || !token.CanBeCancelled()) {
                return;
            }
            if (token.IsCancelled()) {
                OnCancellationTokenCancelled();
                return;
            }
            registrations.push_back(token.Register([this] { OnCancellationTokenCancelled(); }));
        }

        void OnCancellationTokenCancelled() {
            if (!IsActive() || cancellationTokens.isEmpty()) {
                return;
            }
            const bool everyCallerGaveUp =
                std::all_of(cancellationTokens.cbegin(), cancellationTokens.cend(),
                            [](const CancellationToken& token) { return token.IsCancelled(); });
            if (everyCallerGaveUp) {
                cancellationTokenSource.Cancel();
            }
        }

        Vexlin::Task<PullResult> Task;
        CancellationSource cancellationTokenSource;
        /// One per caller; a token that cannot be cancelled stands for a caller who never gives up.
        QList<CancellationToken> cancellationTokens;
        std::vector<Registration> registrations;
    };

    /// Stores one page's answer (none when the call failed) and tells whether the page came back full.
    virtual bool ParseResponse(const std::optional<TResponse>& response, int page, int pageCount) = 0;

    RequestPtr CreateRequest(int page, CancellationToken cancellationToken) const {
        auto request = std::static_pointer_cast<TRequest>(requestTemplate->ShallowCopy());
        request->SetPage(page);
        request->SetCancellationToken(cancellationToken);
        return request;
    }

    /// Stores the page's models from its first index on and trims what lay after a short page. A page that
    /// came back with nothing keeps the models and time stamp it had. Answers the index after the last model.
    int PopulateModelData(const std::optional<QList<TModel>>& returnedModels, int page, int pageCount) {
        int next = pageCount * (page - 1);
        if (!returnedModels) {
            this->DataUpdated.Raise(false);
            return next;
        }
        this->actualPagesUpdateTime[page] = ExtendedTime::RealtimeSinceStartup();
        for (const TModel& model : *returnedModels) {
            this->models[next] = model;
            ++next;
            if (this->currentDataCount >= 0 && this->currentDataCount < next) {
                this->currentDataCount = next;
            }
        }
        if (returnedModels->size() < pageCount) {
            std::erase_if(this->models, [&](const auto& entry) {
                if (entry.first < next) {
                    return false;
                }
                if (entry.first >= this->currentDataCount - 1) {
                    this->currentDataCount = -1;
                }
                return true;
            });
        }
        this->DataUpdated.Raise(true);
        return next;
    }

    /// A failed page keeps what is known of the list. Only while nothing is, the total becomes 0, which is
    /// how owners learn that loading has ended.
    void ReportFailureOfUnknownList() {
        if (this->GetTotalDataCount() < 0 && this->GetCurrentDataCount() == 0) {
            this->SetTotalCount(0);
        }
    }

    void CheckIfShouldAutoPullNextPage(int index, bool fullPageLoaded,
                                       CancellationToken cancellationToken) override {
        if (IsUsingLocalDataOnly()) {
            return;
        }
        const int half = this->HalfWindow();
        if (fullPageLoaded) {
            AttemptToAutoPullData(index + half, cancellationToken);
        }
        AttemptToAutoPullData(index - half, cancellationToken);
    }

    /// Starts pulling the page of an index that is neither cached nor being pulled, and lets it run.
    void AttemptToAutoPullData(int index, CancellationToken cancellationToken) {
        index = std::max(0, index);
        if (!this->IsIndexWithinDataBounds(index) || this->models.contains(index) ||
            IsThereAnActiveRequestContainingIndex(index)) {
            return;
        }
        // Nobody waits for a prefetch; a failure of the source is logged as unawaited.
        GetDataFromDataSource(index, cancellationToken);
    }

    Task<PullResult> GetDataFromDataSource(int index, CancellationToken cancellationToken) override {
        if (IsUsingLocalDataOnly()) {
            return Task<PullResult>::Completed({false, false});
        }
        return GetPageDataFromDataSource(GetPageNumberContainingIndex(index), cancellationToken);
    }

    /// Asks the source, and gives up at once when the whole cache is cancelled. A source whose owner has gone
    /// answers nothing, as a failed call does.
    Task<std::optional<TResponse>> PullPageWrapper(RequestPtr currentRequest) {
        std::optional<Task<std::optional<TResponse>>> pulled = dataSource(currentRequest);
        if (!pulled) {
            co_return std::nullopt;
        }
        co_return co_await WithCancellation(std::move(*pulled), cancellationTokenSource.Token());
    }

    Task<PullResult> PullPage(RequestPtr currentRequest, CancellationToken cancellationToken) {
        const std::optional<TResponse> response = co_await PullPageWrapper(currentRequest);
        const bool cacheCancelled = cancellationTokenSource.IsCancelled();
        RemovePageTasksAndTokens(currentRequest->GetPage(), cancellationToken);
        if (cacheCancelled || cancellationToken.IsCancelled()) {
            co_return PullResult{false, false};
        }
        if (!response) {
            VELog::LogError("Null result received when pulling page!");
        }
        const bool fullPage =
            ParseResponse(response, currentRequest->GetPage(), currentRequest->GetPageCount());
        co_return PullResult{response.has_value(), fullPage};
    }

    /// Drops the page's pull entry, but only the pull that `pageToken` belongs to: a newer pull of the same
    /// page keeps its own.
    void RemovePageTasksAndTokens(int page, const CancellationToken& pageToken) {
        const auto found = activePagePullAndParseTasks.find(page);
        if (found != activePagePullAndParseTasks.end() &&
            (*found)->cancellationTokenSource.Token() == pageToken) {
            activePagePullAndParseTasks.erase(found);
        }
    }

    void CleanupAllTasks() {
        cancellationTokenSource.Cancel();
        activePagePullAndParseTasks.clear();
    }

    RequestPtr requestTemplate;
    DataSource dataSource;
    QMap<int, std::shared_ptr<PagePullTaskInfo>> activePagePullAndParseTasks;
    CancellationSource cancellationTokenSource;
};

/// The cache of a server list that answers a plain list of models for each page.
template <class TRequest, class TModel>
class PagedListData : public PagedData<TRequest, TModel, QList<TModel>> {
    using Base = PagedData<TRequest, TModel, QList<TModel>>;

public:
    using Base::Base;

protected:
    bool ParseResponse(const std::optional<QList<TModel>>& response, int page, int pageCount) override {
        const int next = this->PopulateModelData(response, page, pageCount);
        const bool shortPage = next < page * pageCount;
        if (!this->IsTotalCountMutable()) {
            if (response && shortPage) {
                this->SetTotalCount(next);
            } else if (!response) {
                this->ReportFailureOfUnknownList();
            }
        }
        this->PageFetched.Raise(page, pageCount);
        return response && !shortPage;
    }
};

/// A page of models with the total number of items of the list.
template <class TModel>
using ModelsWithCount = std::pair<QList<TModel>, int>;

/// The cache of a server list that answers each page with the list's total.
template <class TRequest, class TModel>
class PagedListDataWithCount : public PagedData<TRequest, TModel, ModelsWithCount<TModel>> {
    using Base = PagedData<TRequest, TModel, ModelsWithCount<TModel>>;

public:
    using Base::Base;

protected:
    bool ParseResponse(const std::optional<ModelsWithCount<TModel>>& response, int page,
                       int pageCount) override {
        const std::optional<QList<TModel>> models =
            response ? std::optional<QList<TModel>>(response->first) : std::nullopt;
        const int next = this->PopulateModelData(models, page, pageCount);
        if (response) {
            this->SetTotalCount(response->second);
        } else {
            this->ReportFailureOfUnknownList();
        }
        this->PageFetched.Raise(page, pageCount);
        return response && next >= page * pageCount;
    }
};

} // namespace Vexlin::Lists
