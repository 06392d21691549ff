#pragma once

#include "core/time/ExtendedTime.h"
#include "engine/events/Event.h"
#include "engine/events/Lifetime.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace Vexlin::Lists {

/// An index range of a list, first and last inclusive.
using IndexRange = std::pair<int, int>;

/// (pulled, full page): whether a page's answer was received and stored, and whether it came back full.
using PullResult = std::pair<bool, bool>;

/// How many pages a partial clear keeps on each side of the visible ones: 5 for a negative share, none for 1.
int PagesKeptAroundWindow(float percentageToClear);

/// The cache behind every long list: its models by item index (0-based), the total once the source has told
/// it, and when each page (1-based) was last filled. It serves an index from memory or has the derived class
/// fetch the page that holds it, and lets its owner edit the cached list in place without asking the source
/// again. `TModel` is nullable (a shared pointer): a default one is "no model".
template <class TModel>
class BasePagedData : public LifetimeOwner {
public:
    using ModelPredicate = std::function<bool(const TModel&)>;

    virtual ~BasePagedData() = default;

    /// Raised with the new total when `SetTotalCount` changes it.
    Event<int> TotalCountSet;
    /// Raised with (page, page size) after each page's answer was read.
    Event<int, int> PageFetched;
    /// Raised after a page's answer was stored: true when it held a list.
    Event<bool> DataUpdated;

    /// True: every cached model counts as present. False: only while its page is actual.
    bool IsCachingEnabled() const { return cachingEnabled; }
    void SetIsCachingEnabled(bool enabled) { cachingEnabled = enabled; }
    /// True: a short page does not fix the total count.
    bool IsTotalCountMutable() const { return totalCountMutable; }
    void SetIsTotalCountMutable(bool isMutable) { totalCountMutable = isMutable; }
    /// How many items the bound view shows at once; it narrows the page window and the prefetch distance.
    int VisibleItemCount() const { return visibleItemCount; }
    void SetVisibleItemCount(int count) { visibleItemCount = count; }

    virtual int RequestPageCount() const = 0;
    virtual bool IsUsingLocalDataOnly() const = 0;
    virtual int GetPageNumberContainingIndex(int index) const = 0;
    virtual void ResetActualPages() = 0;
    /// Re-pulls the pages around the range (all of them, or page 1 without one); the known count on success.
    virtual Task<std::optional<int>> RefreshData(std::optional<IndexRange> itemIndices,
                                                 CancellationToken cancellationToken = {}) = 0;
    /// The time stamp of the oldest page around the range; none when one of them was never filled.
    virtual std::optional<double> GetDataUpdateTime(std::optional<IndexRange> itemIndices) const = 0;

    // Counts and bounds

    /// −1 while the total is unknown, 0 for a list known to be empty.
    int GetTotalDataCount() const { return maxIndex + 1; }

    void SetTotalCount(int count) {
        if (count == GetTotalDataCount()) {
            return;
        }
        maxIndex = count - 1;
        TotalCountSet.Raise(count);
    }

    /// The number of indices known so far: the highest cached index + 1.
    int GetCurrentDataCount() {
        if (models.empty()) {
            return 0;
        }
        if (currentDataCount < 0) {
            currentDataCount = models.rbegin()->first + 1;
        }
        return currentDataCount;
    }

    bool IsIndexWithinDataBounds(int index) const {
        if (maxIndex == UnknownTotal) {
            return true;
        }
        return index <= maxIndex;
    }

    int Count(const ModelPredicate& predicate = {}) const {
        if (!predicate) {
            return int(models.size());
        }
        return int(std::count_if(models.cbegin(), models.cend(),
                                 [&](const auto& entry) { return predicate(entry.second); }));
    }

    // Reading

    bool HasDataAtIndex(int index) const {
        if (maxIndex != UnknownTotal && index > maxIndex) {
            return false;
        }
        if (!cachingEnabled && !actualPagesUpdateTime.contains(GetPageNumberContainingIndex(index))) {
            return false;
        }
        return models.contains(index);
    }

    /// The cached model, never fetched; none when it does not count as present.
    TModel TryGetCachedData(int index) const {
        if (!IsIndexWithinDataBounds(index) || !HasDataAtIndex(index)) {
            return {};
        }
        const auto found = models.find(index);
        return found == models.cend() ? TModel{} : found->second;
    }

    /// The model at the index, after pulling its page when needed; none when it could not be served or the
    /// token was cancelled. A failed pull ends the task with its error.
    Task<TModel> GetData(int index, CancellationToken cancellationToken = {}) {
        return GetDataTask(index, cancellationToken);
    }

    /// What `GetData` gives when it needs no pull, with the same prefetch of the neighbouring pages: the
    /// cached model, or none beyond the end of the list or of local data; no value while the page must come.
    std::optional<TModel> GetDataAtOnce(int index, CancellationToken cancellationToken = {}) {
        if (!IsIndexWithinDataBounds(index)) {
            return TModel{};
        }
        if (HasDataAtIndex(index)) {
            CheckIfShouldAutoPullNextPage(index, IsFullPageLoaded(), cancellationToken);
            return models.at(index);
        }
        if (IsUsingLocalDataOnly()) {
            return TModel{};
        }
        return std::nullopt;
    }

    /// The cached models by index.
    QList<TModel> GetAllData() const {
        QList<TModel> all;
        all.reserve(qsizetype(models.size()));
        for (const auto& [index, model] : models) {
            all.append(model);
        }
        return all;
    }

    /// The pages (first, last) around a range: half of what a page holds beyond the visible items on each
    /// side, on the trailing side only once the known list ends on a full page.
    IndexRange GetPageIndices(IndexRange itemIndices, bool fullPageLoaded) const {
        const int half = HalfWindow();
        const int firstPage = GetPageNumberContainingIndex(std::max(0, itemIndices.first - half));
        const int lastPage =
            GetPageNumberContainingIndex(fullPageLoaded ? itemIndices.second + half : itemIndices.second);
        return {firstPage, lastPage};
    }

    // Editing: none of these raises an event.

    void UpdateDataAtIndex(TModel updatedModel, int index) {
        models[index] = std::move(updatedModel);
        if (currentDataCount >= 0 && index >= currentDataCount) {
            currentDataCount = index + 1;
        }
    }

    bool ReplaceItemInCache(int index, TModel item) {
        if (index < 0 || !item || !models.contains(index)) {
            return false;
        }
        models[index] = std::move(item);
        return true;
    }

    /// Removes the item and moves the ones after it down by one; a known total shrinks with it.
    bool RemoveItemFromCache(int index) {
        if (index < 0 || !models.contains(index)) {
            return false;
        }
        std::map<int, TModel> shifted;
        for (auto& [cached, model] : models) {
            if (cached != index) {
                shifted.emplace(cached > index ? cached - 1 : cached, std::move(model));
            }
        }
        models = std::move(shifted);
        if (currentDataCount >= 0) {
            --currentDataCount;
        }
        if (maxIndex >= 0) {
            --maxIndex;
        }
        return true;
    }

    /// Removes the items at indices of the list as it was before the call; stops at the first that fails.
    bool RemoveItemsFromCache(QList<int> indices) {
        std::sort(indices.begin(), indices.end());
        int removed = 0;
        for (const int index : indices) {
            if (!RemoveItemFromCache(index - removed)) {
                return false;
            }
            ++removed;
        }
        return true;
    }

    /// Puts each item at its index, moving the cached ones at or after it up, as inserting them one by one in
    /// ascending order would. Refuses a negative index.
    bool InsertItemsIntoCache(const std::map<int, TModel>& items) {
        if (!items.empty() && items.cbegin()->first < 0) {
            return false;
        }
        for (const auto& [index, item] : items) {
            std::map<int, TModel> shifted;
            for (auto& [cached, model] : models) {
                shifted.emplace(cached >= index ? cached + 1 : cached, std::move(model));
            }
            shifted.emplace(index, item);
            models = std::move(shifted);
            if (currentDataCount >= 0) {
                ++currentDataCount;
            }
        }
        if (maxIndex >= KnownEmpty) {
            maxIndex += int(items.size());
        }
        return true;
    }

    /// Replaces the cache with a whole list, each page of it actual from now.
    void SetCache(const std::optional<QList<TModel>>& items, int pageCount) {
        models.clear();
        currentDataCount = 0;
        if (!items) {
            return;
        }
        const double now = ExtendedTime::RealtimeSinceStartup();
        for (int index = 0; index < items->size(); ++index) {
            const bool startsPage = pageCount > 0 ? index % pageCount == 0 : index == 0;
            if (startsPage) {
                actualPagesUpdateTime[pageCount > 0 ? index / pageCount + 1 : 1] = now;
            }
            models[index] = items->at(index);
        }
        currentDataCount = int(items->size());
    }

    /// Forgets everything: models, page time stamps and the total.
    void Clear() {
        ResetActualPages();
        models.clear();
        maxIndex = UnknownTotal;
        currentDataCount = 0;
    }

    /// Gives memory back while the list stays on screen: keeps the pages around `indicesToIgnore` (normally
    /// the visible items) and fewer of their neighbours the higher the share; without a range, drops all.
    /// Answers how many models were dropped; they are fetched again on demand.
    int Clear(std::optional<IndexRange> indicesToIgnore, float percentageToClear) {
        const int before = int(models.size());
        if (!indicesToIgnore) {
            models.clear();
            return before;
        }
        const auto [firstPage, lastPage] = GetPageIndices(*indicesToIgnore, true);
        const int kept = PagesKeptAroundWindow(percentageToClear);
        const int first = RequestPageCount() * std::max(0, firstPage - 1 - kept);
        const int last = RequestPageCount() * (lastPage + kept) - 1;
        std::erase_if(models, [&](const auto& entry) { return entry.first < first || entry.first > last; });
        return before - int(models.size());
    }

protected:
    static constexpr int UnknownTotal = -2;
    static constexpr int KnownEmpty = -1;

    virtual void CheckIfShouldAutoPullNextPage(int index, bool fullPageLoaded,
                                               CancellationToken cancellationToken) = 0;
    virtual Task<PullResult> GetDataFromDataSource(int index, CancellationToken cancellationToken) = 0;

    /// Half of what a page holds beyond the visible items; negative when more are visible than a page holds.
    int HalfWindow() const { return (RequestPageCount() - visibleItemCount) / 2; }

    /// False once the known list ends on a short page.
    bool IsFullPageLoaded() {
        const int known = GetCurrentDataCount();
        return RequestPageCount() < 1 || known < 1 || known % RequestPageCount() == 0;
    }

    std::map<int, TModel> models;
    QHash<int, double> actualPagesUpdateTime;
    /// The last valid index: `UnknownTotal`, `KnownEmpty` or the total − 1.
    int maxIndex = UnknownTotal;
    /// −1: to be recomputed from the cache on the next read.
    int currentDataCount = 0;

private:
    Task<TModel> GetDataTask(int index, CancellationToken cancellationToken) {
        if (std::optional<TModel> atOnce = GetDataAtOnce(index, cancellationToken)) {
            co_return std::move(*atOnce);
        }
        const auto [pulled, fullPage] = co_await GetDataFromDataSource(index, cancellationToken);
        if (cancellationToken.IsCancelled()) {
            co_return TModel{};
        }
        const auto found = models.find(index);
        TModel model = found == models.cend() ? TModel{} : found->second;
        if (pulled) {
            // A page that failed is not asked for again until a cell wants it.
            CheckIfShouldAutoPullNextPage(index, fullPage, cancellationToken);
        }
        co_return model;
    }

    bool cachingEnabled = true;
    bool totalCountMutable = false;
    int visibleItemCount = 0;
};

} // namespace Vexlin::Lists
