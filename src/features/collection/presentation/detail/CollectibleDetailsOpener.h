#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"

namespace Vexlin::CollectibleDetail {

/// How a screen that holds only card ids opens the card detail screen on them: either with a paging request
/// that the detail screen runs, or after fetching the cards itself.
class CollectibleDetailsOpener {
public:
    /// Opens card detail on a query for exactly these cards, in the given order unless `sort` says
    /// otherwise; entries of `filter` are added to the query and may replace the id list.
    static void ShowCollectibleDetails(const QStringList& collectibleIdList, int startIndex,
                                       CollectibleDetailModeDataPtr mode, std::optional<QString> search = {},
                                       std::optional<ValueList> sort = {}, ValueMap filter = {});

    /// Fetches the cards behind an overlay, then opens card detail on them in the order of the ids, starting
    /// at `startIndex` and wrapping round. Ids the fetch did not return are left out; a fetch that fails, or
    /// whose token is cancelled meanwhile (a screen's `RenewCollectibleDetailsToken`), opens nothing.
    static void ShowCollectibleDetailsAsync(QStringList collectibleIdList, int startIndex,
                                            CollectibleDetailModeDataPtr mode, QString cacheTag,
                                            CancellationToken token, std::optional<QString> search = {});

    /// The cards of a list of ids, by id; none for an empty list, a failure or a cancelled fetch.
    static Task<std::optional<StringMap<Collectibles::CollectibleModelPtr>>>
    GetCollectibleDetailsAsync(QStringList ids, CancellationToken token, QString cacheTag);

    /// The found cards in the order of `ids`, duplicates kept, starting at `startIndex` when that card was
    /// found.
    static QList<Collectibles::CollectibleModelPtr>
    Ordered(const QStringList& ids, int startIndex,
            const StringMap<Collectibles::CollectibleModelPtr>& found);

private:
    static Task<> FetchAndShow(QStringList ids, int startIndex, CollectibleDetailModeDataPtr mode,
                               QString cacheTag, CancellationToken token);
};

} // namespace Vexlin::CollectibleDetail
