/*
 * Opens the detail screen for a list of card ids in one of two ways. ShowCollectibleDetails only
 * describes a query and leaves loading to the screen, while ShowCollectibleDetailsAsync fetches
 * the cards first, behind a loading screen, and then hands over a finished list. The second way
 * runs through FetchAndShow, which fetches with GetCollectibleDetailsAsync and arranges the result
 * with Ordered. Both ways name the current profile as the owner of the cards.
 */
#include "features/collection/presentation/detail/CollectibleDetailsOpener.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/logging/VELog.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::CollectibleDetail {

namespace {

// Used by the query way alone; the fetching way asks for all its ids at once.
constexpr int PageCount = 20;

} // namespace

void CollectibleDetailsOpener::ShowCollectibleDetails(const QStringList& collectibleIdList, int startIndex,
                                                      CollectibleDetailModeDataPtr mode,
                                                      std::optional<QString> search,
                                                      std::optional<ValueList> sort, ValueMap filter) {
    ValueMap query;
    query.Set("id", Value(ValueList(collectibleIdList.cbegin(), collectibleIdList.cend())));
    // Entries without a key are dropped, as they name no field to filter by.
    for (const auto& [key, value] : filter) {
        if (!key.isEmpty()) {
            query.Set(key, value);
        }
    }
    // No sort and an empty sort are treated alike, and a sort given by the caller is passed on
    // unchanged.
    if (!sort || sort->isEmpty()) {
        sort = ValueList{ValueMap{{"ordered_ids", true}}};
    }
    // Read once, so the query and the owner cannot end up with different profiles.
    const QString profileId = Collectibles::CardPorts::ProfileId();
    auto data = std::make_shared<CollectibleDetailInitializationData>(std::move(mode));
    data->CollectionHelperData.emplace(std::move(query), std::move(sort), "all", std::move(search), profileId,
                                       PageCount);
    data->OwnerProfileId = profileId;
    // Passed on without clamping, since the number of cards the query will yield is not known
    // here.
    data->startIndex = startIndex;
    OpenLocalCollectibleDetail(data);
}

void CollectibleDetailsOpener::ShowCollectibleDetailsAsync(QStringList collectibleIdList, int startIndex,
                                                           CollectibleDetailModeDataPtr mode,
                                                           QString cacheTag, CancellationToken token,
                                                           std::optional<QString> /*search*/) {
    FetchAndShow(std::move(collectibleIdList), startIndex, std::move(mode), std::move(cacheTag),
                 std::move(token));
}

// Parameters are taken by value because the coroutine uses them after it has been suspended, when
// a caller's own objects may be gone.
Task<> CollectibleDetailsOpener::FetchAndShow(QStringList ids, int startIndex,
                                              CollectibleDetailModeDataPtr mode, QString cacheTag,
                                              CancellationToken token) {
    // Each id is fetched once, but ids keeps its repeats for the ordering: A, B, A fetches A and B
    // and shows three cards.
    QStringList distinct = ids;
    distinct.removeDuplicates();
    std::optional<StringMap<Collectibles::CollectibleModelPtr>> found;
    {
        // The inner block ends the guard's life once the fetch is over, so the loading screen is
        // released before the detail screen opens.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        found = co_await GetCollectibleDetailsAsync(distinct, token, std::move(cacheTag));
    }
    // A fetch that failed opens nothing; only an empty list opens an empty screen.
    if (token.IsCancelled() || (!found && !ids.isEmpty())) {
        co_return;
    }
    auto data = std::make_shared<CollectibleDetailInitializationData>(std::move(mode));
    // The start index goes into the ordering and is not set on the data: the chosen card comes
    // first, so the default 0 is right.
    data->CollectibleList =
        Ordered(ids, startIndex, found.value_or(StringMap<Collectibles::CollectibleModelPtr>()));
    data->OwnerProfileId = Collectibles::CardPorts::ProfileId();
    // Takes the overload for prepared data, because the one for a card list returns without
    // opening anything when the list is empty.
    co_await OpenLocalCollectibleDetail(data);
}

// Gives none for an empty list, a missing manager, a cancelled token or an error, so the caller
// needs no handler for the exceptions caught here.
Task<std::optional<StringMap<Collectibles::CollectibleModelPtr>>>
CollectibleDetailsOpener::GetCollectibleDetailsAsync(QStringList ids, CancellationToken token,
                                                     QString cacheTag) {
    const auto cards = Collectibles::CollectibleManager::Instance();
    if (ids.isEmpty() || !cards) {
        co_return std::nullopt;
    }
    try {
        auto found =
            co_await cards->GetGroupedCollectiblesByIdAsync(std::move(ids), std::move(cacheTag), token);
        // The token may have been cancelled during the wait, and a result that arrives after that
        // is dropped.
        if (token.IsCancelled()) {
            co_return std::nullopt;
        }
        co_return found;
    } catch (const OperationCancelled&) {
        // Cancelling is an expected end and leaves no log entry, unlike the errors below.
        co_return std::nullopt;
    } catch (const std::exception& error) {
        VELog::LogError(QString("Failed to get collectibles info: ") + error.what());
        co_return std::nullopt;
    }
}

// Puts the cards in the order of the ids, rotated so that the chosen one leads. For A, B, C, D and
// index 2 the result is C, D, A, B.
QList<Collectibles::CollectibleModelPtr>
CollectibleDetailsOpener::Ordered(const QStringList& ids, int startIndex,
                                  const StringMap<Collectibles::CollectibleModelPtr>& found) {
    // Rotates only if the chosen card was found. If C is missing in that example, the result is A,
    // B, D rather than a list that opens on D, which nobody chose.
    const bool rotate = startIndex > 0 && startIndex < ids.size() && found.Contains(ids.at(startIndex));
    const int first = rotate ? startIndex : 0;
    QList<Collectibles::CollectibleModelPtr> cards;
    for (int step = 0; step < ids.size(); ++step) {
        // The remainder wraps from the last id to the first. With no ids the loop does not run, so
        // there is no division by zero.
        const QString& id = ids.at((first + step) % ids.size());
        // Ids without a card, or with a null one, are skipped, so the result can be shorter than
        // ids.
        if (const Collectibles::CollectibleModelPtr* card = found.Find(id); card && *card) {
            cards.append(*card);
        }
    }
    return cards;
}

} // namespace Vexlin::CollectibleDetail
