/*
 * Keeps the binder's reference tables, the cards looked up by id and the layer definitions in
 * memory, and fetches from CollectibleService what is not held. The tables are filled from one
 * binder context by InitializeBinderSettings; until then the getters return null or nullopt. Card
 * look-ups go through caches chosen by tag and keyed by owner and id, and redemption, crafting and
 * upgrade events drop the cards they touch. The grouped look-ups queue their ids until the end of
 * the frame, fetch the union once and then hand each waiting caller its own part. Searches bypass
 * the card caches and return a CardPage, which tells a failure from a cancellation.
 */
#include "cards/collectibles/CollectibleManager.h"

#include "cards/collectibles/CardPorts.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "core/memory/DeviceMemoryLevel.h"
#include "core/memory/MemoryManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/geometry/Random.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/Format.h"

#include <QSet>

#include <algorithm>

namespace Vexlin::Collectibles {
namespace {

constexpr auto ManagerName = "CollectibleManager";
constexpr auto NoIdsError = "{0} failed to fetch collectibles because 'collectibleIdList' is null";
constexpr auto InvalidRequest = "Invalid request data";
constexpr auto Cancelled = "Cancelled";
constexpr auto UnknownLayerError =
    "Failed to fetch upgradeable layer definitions because of an unknown error";
constexpr auto UnknownVariantError =
    "Failed to fetch upgradeable set variant config because of an unknown error";
constexpr auto MissingLayersError = "Failed to fetch some needed upgradeable layer definitions";

// Null while the port is empty, so code running before the wiring sees no signed-in user instead
// of calling an empty function.
QString CurrentProfileId() {
    return CardPorts::ProfileId();
}

// True when the first sort has exactly one key, the ordered-ids key, with the boolean true. A
// second key beside it, or a number 1 in place of true, makes this an ordinary sort, and
// GetCollectiblesByIdAsync then leaves the order to the server.
bool IsOrderedRequest(const std::optional<ValueList>& sorts) {
    const ValueMap* first = sorts && !sorts->isEmpty() ? sorts->first().AsMap() : nullptr;
    if (!first || first->Count() != 1) {
        return false;
    }
    const Value* ordered = first->Find(CollectibleService::ORDERED_IDS_SORT_KEY);
    return ordered && ordered->IsBool() && ordered->To<bool>();
}

// One of four entry limits, chosen by the device's memory level; DefinitionsCache also derives its
// step from it.
quint32 DefinitionsCacheSize() {
    return ForDeviceMemory<quint32>(1000, 2000, 5000, 10000);
}

// An absent list gives an empty table, not nullopt. A repeated id throws out of DataArrayToDict,
// which InitializeBinderSettings relies on to refuse the context. Each record is copied into its
// own shared object, so a pointer handed out earlier stays valid after the table is replaced.
template <class T>
std::optional<StringMap<std::shared_ptr<const T>>> TableOf(const std::optional<QList<T>>& list) {
    StringMap<std::shared_ptr<const T>> table;
    for (const auto& [id, record] : BaseDTO::DataArrayToDict(list)) {
        table.Set(id, std::make_shared<const T>(record));
    }
    return table;
}

// Null for a table not yet built, a null id or an unknown id, so callers cannot tell these apart.
// An empty id that is not null is still looked up; the getters that must not do that check for it
// themselves.
template <class T>
std::shared_ptr<const T> Look(const std::optional<StringMap<std::shared_ptr<const T>>>& table,
                              const QString& id) {
    if (!table || id.isNull()) {
        return nullptr;
    }
    const auto* found = table->Find(id);
    return found ? *found : nullptr;
}

// Returns a copy of the setting, so the result does not depend on binderSettingsDto staying in
// place.
template <class T>
std::optional<T> LookSetting(const std::optional<StringMap<T>>& table, const QString& name) {
    if (!table || name.isNull()) {
        return std::nullopt;
    }
    const auto* found = table->Find(name);
    return found ? std::optional<T>(*found) : std::nullopt;
}

/// The parallels by id, each with its place in the server's order.
StringMap<ParallelModelPtr> BuildParallels(const QList<ParallelDTO>& parallelData) {
    StringMap<ParallelModelPtr> table;
    int sortIndex = 0;
    for (const ParallelDTO& parallel : parallelData) {
        // The index grows by one per record, and a repeat throws, so it matches the position in
        // the list: the third parallel gets 2.
        if (!table.TryAdd(parallel.Id, std::make_shared<const ParallelModel>(parallel, sortIndex++))) {
            throw std::invalid_argument(("Repeated parallel " + parallel.Id).toStdString());
        }
    }
    return table;
}

/// The teams by id, and by external key, where the first team with a key wins.
std::pair<StringMap<AffiliationModelPtr>, StringMap<AffiliationModelPtr>>
BuildAffiliations(const QList<AffiliationDTO>& affiliationData) {
    StringMap<AffiliationModelPtr> byId;
    StringMap<AffiliationModelPtr> byKey;
    for (const AffiliationDTO& team : affiliationData) {
        const auto model = std::make_shared<const AffiliationModel>(team);
        if (!byId.TryAdd(team.Id, model)) {
            throw std::invalid_argument(("Repeated team " + team.Id).toStdString());
        }
        // Teams without an external key stay reachable by id only; otherwise they would compete
        // for one empty key. A repeated key is not an error, unlike a repeated id, so the result
        // of TryAdd is ignored.
        if (!team.ExternalKey.isEmpty()) {
            byKey.TryAdd(team.ExternalKey, model);
        }
    }
    return {byId, byKey};
}

} // namespace

// The bus and the memory pool both keep a bare pointer to this object, so whatever is registered
// here must be undone in the destructor.
CollectibleManager::CollectibleManager() {
    auto& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &CollectibleManager::OnRedemptionAcquired);
    bus.AddListener(this, &CollectibleManager::OnCraftingStarted);
    bus.AddListener(this, &CollectibleManager::OnCollectiblesUpgrading);
    MemoryManager::Pools[MemoryManager::Pool::CollectibleManager] = {
        this, [this](float share) { return ClearPool(share); }};
}

// Mirrors the constructor entry by entry. A listener or pool entry left behind would call into a
// destroyed manager.
CollectibleManager::~CollectibleManager() {
    auto& bus = GlobalEventDispatcher::Dispatcher();
    bus.RemoveListener(this, &CollectibleManager::OnRedemptionAcquired);
    bus.RemoveListener(this, &CollectibleManager::OnCraftingStarted);
    bus.RemoveListener(this, &CollectibleManager::OnCollectiblesUpgrading);
    MemoryManager::Pools.erase(MemoryManager::Pool::CollectibleManager);
}

// The result is false when the binder context did not arrive complete or was refused for a
// repeated id.
Task<bool> CollectibleManager::StartupAsync() {
    return InitializeBinderSettings();
}

Task<bool> CollectibleManager::InitializeBinderSettings() {
    co_return InitializeBinderSettings(co_await CollectibleService::Instance()->GetBinderContextAsync());
}

// Replaces tables and settings together or not at all. A context without settings or without its
// inner context changes nothing and returns false.
bool CollectibleManager::InitializeBinderSettings(
    const std::shared_ptr<const BinderContextData>& binderContextData) {
    if (!binderContextData || !binderContextData->binderSettingsDto || !binderContextData->contextDto) {
        return false;
    }
    const BinderContextDTO& context = *binderContextData->contextDto;
    // Every table is built aside first, so that a context with a repeated id leaves the old tables whole.
    try {
        auto builtParallels = BuildParallels(context.Parallels.value_or(QList<ParallelDTO>{}));
        auto [builtTeams, builtKeys] =
            BuildAffiliations(context.Affiliations.value_or(QList<AffiliationDTO>{}));
        auto builtDesignations = TableOf(context.Designations);
        auto builtLeagues = TableOf(context.Leagues);
        auto builtTemplates = TableOf(context.Templates);
        auto builtUiTemplates = TableOf(context.UITemplates);
        auto builtMeshTemplates = TableOf(context.MeshTemplates);
        // Nothing before this line has touched a member. If, say, two teams share an id,
        // BuildAffiliations throws after the parallels were built, and the old parallels are still
        // in place. Any new table that can be refused belongs above this line.
        parallels = std::move(builtParallels);
        affiliations = std::move(builtTeams);
        affiliationsExternalKeys = std::move(builtKeys);
        designations = std::move(builtDesignations);
        leagues = std::move(builtLeagues);
        templates = std::move(builtTemplates);
        uiTemplates = std::move(builtUiTemplates);
        meshTemplates = std::move(builtMeshTemplates);
    } catch (const std::invalid_argument& error) {
        VELog::LogError(QString("CollectibleManager refused the binder context: ") + error.what());
        return false;
    }
    // Set after the tables succeeded, so that settings and tables come from the same context.
    binderSettingsDto = binderContextData->binderSettingsDto;
    VfxManager::Instance()->Initialize(context.VfxDefinitions.value_or(QList<CollectibleVfxDefinitionDTO>{}));
    return true;
}

// Unlike InitializeBinderSettings, this lets the std::invalid_argument for a repeated id reach the
// caller. The old table survives it, because the assignment happens after the build.
void CollectibleManager::CreateParallelDict(const QList<ParallelDTO>& parallelData) {
    parallels = BuildParallels(parallelData);
}

// Both tables are replaced from one build, so a team found by external key is the same object as
// the one found by id.
void CollectibleManager::CreateAffiliationDict(const QList<AffiliationDTO>& affiliationData) {
    std::tie(affiliations, affiliationsExternalKeys) = BuildAffiliations(affiliationData);
}

ParallelModelPtr CollectibleManager::GetParallel(const QString& id) const {
    return Look(parallels, id);
}

AffiliationModelPtr CollectibleManager::GetAffiliation(const QString& id) const {
    return Look(affiliations, id);
}

AffiliationModelPtr CollectibleManager::GetAffiliationByExternalKey(const QString& key) const {
    return Look(affiliationsExternalKeys, key);
}

std::shared_ptr<const DesignationDTO> CollectibleManager::GetDesignation(const QString& id) const {
    return Look(designations, id);
}

std::shared_ptr<const LeagueDTO> CollectibleManager::GetLeague(const QString& id) const {
    return Look(leagues, id);
}

std::shared_ptr<const TemplateDTO> CollectibleManager::GetTemplate(const QString& id) const {
    return Look(templates, id);
}

// An empty id, not just a null one, means that there is no template.
std::shared_ptr<const UITemplateDTO> CollectibleManager::GetUITemplate(const QString& id) const {
    return id.isEmpty() ? nullptr : Look(uiTemplates, id);
}

std::shared_ptr<const MeshTemplateDTO> CollectibleManager::GetMeshTemplate(const QString& id) const {
    return id.isEmpty() ? nullptr : Look(meshTemplates, id);
}

// Nullopt both for an unknown name and while no settings are loaded. The sort and filter getters
// below behave the same.
std::optional<CategoryDTO> CollectibleManager::GetCategoryData(const QString& categoryName) const {
    return binderSettingsDto ? LookSetting(binderSettingsDto->Categories, categoryName) : std::nullopt;
}

std::optional<SortDTO> CollectibleManager::GetSortData(const QString& sortName) const {
    return binderSettingsDto ? LookSetting(binderSettingsDto->Sorts, sortName) : std::nullopt;
}

std::optional<FilterDTO> CollectibleManager::GetFilterData(const QString& filterName) const {
    return binderSettingsDto ? LookSetting(binderSettingsDto->Filters, filterName) : std::nullopt;
}

std::shared_ptr<const ScreenBinderSettingsDTO>
CollectibleManager::GetScreenBinderSettingsDTOFor(const QString& screen) const {
    if (screen.isEmpty() || !binderSettingsDto) {
        return nullptr;
    }
    // An entry of the screen's own wins even if it holds a null pointer: that null is returned and
    // the fusion fallback is not tried.
    if (const auto own = LookSetting(binderSettingsDto->Screens, screen)) {
        return *own;
    }
    // Only the upgradeables screen may borrow from another screen; any other screen without an
    // entry has no settings.
    if (screen != CollectionMode::UPGRADEABLES) {
        return nullptr;
    }
    const auto fusion = LookSetting(binderSettingsDto->Screens, QString(ScreenTypes::FUSION));
    if (!fusion || !*fusion) {
        return nullptr;
    }
    // A new object is built on each call, carrying the upgradeables mode and the fusion screen's
    // categories. The shared fusion settings are not altered, and their remaining fields are not
    // taken over.
    auto settings = std::make_shared<ScreenBinderSettingsDTO>();
    settings->Mode = CollectionMode::UPGRADEABLES;
    settings->Categories = (*fusion)->Categories;
    return settings;
}

// ---- Caches
// ------------------------------------------------------------------------------------------------

QString CollectibleManager::OwnerPrefix(const QString& profileId) {
    // The first half of a cache key. Cards of the signed-in user are stored under an empty prefix,
    // those of others under the owner's id: with "u1" signed in, card "c" is {"", "c"} for u1 and
    // {"u2", "c"} for u2. The event handlers and the grouped look-up count on the empty prefix.
    return profileId == CurrentProfileId() ? QString("") : profileId;
}

// The empty prefix says "the signed-in user" without naming one, so after a change of user those
// entries would pass for the new user's cards. They are dropped from each cache; entries under a
// named owner still belong to that owner and stay.
void CollectibleManager::FollowCurrentProfile() {
    const QString current = CurrentProfileId();
    if (current == cachedOwnerId) {
        return;
    }
    cachedOwnerId = current;
    for (const auto& [tag, cache] : collectiblesCaches) {
        for (const auto& [key, card] : cache->Entries()) {
            if (key.first.isEmpty()) {
                cache->Remove(key);
            }
        }
    }
}

// Raises the limit to hold a whole answer and does not lower it: a limit of 100 becomes 150 for
// 150 cards and stays 100 for 20. A cache without a limit is left alone.
void CollectibleManager::GrowToFit(CollectibleCache& cache, int count) {
    if (cache.MaxCount() && *cache.MaxCount() < static_cast<quint32>(count)) {
        cache.SetMaxCount(static_cast<quint32>(count));
    }
}

// A null tag means no cache and gives a null pointer, while an empty tag that is not null gets a
// cache of its own. Callers use the null tag to bypass caching, so the two must not be mixed up.
// The returned pointer is not owning: collectiblesCaches keeps the object alive, and a look-up
// holds the pointer across its fetch, so the map must not drop the cache meanwhile.
CollectibleManager::CollectibleCache* CollectibleManager::GetCache(const QString& cacheTag) {
    if (cacheTag.isNull()) {
        return nullptr;
    }
    // Done before any cache is handed out, so that a reader does not meet the previous user's
    // entries under the empty prefix.
    FollowCurrentProfile();
    if (const auto* found = collectiblesCaches.Find(cacheTag)) {
        return found->get();
    }
    // Created on the first use of the tag, with the same limits for each tag.
    auto cache = std::make_shared<CollectibleCache>(CacheExpirySeconds, CacheMaxCount, CacheMaxCountStep);
    collectiblesCaches.Set(cacheTag, cache);
    return cache.get();
}

// Removes the ids under the empty prefix in each tag's cache, since one card may be held under
// several tags. Copies stored for other owners stay, as the events that lead here concern the
// signed-in user's cards.
void CollectibleManager::RemoveCollectiblesFromCache(const QStringList& collectibles) {
    for (const auto& [tag, cache] : collectiblesCaches) {
        if (cache->Count() == 0) {
            continue;
        }
        for (const QString& id : collectibles) {
            if (!id.isNull()) {
                cache->Remove({QString(""), id});
            }
        }
    }
}

// Clears one tag's cache by the given share and returns how many entries went; an empty or unknown
// tag gives 0 and creates no cache.
int CollectibleManager::ClearPool(const QString& key, float percentageToClear) {
    const auto* found = key.isEmpty() ? nullptr : collectiblesCaches.Find(key);
    return found ? (*found)->Clear(percentageToClear, ClearProtectionSeconds) : 0;
}

// The share applies to each cache separately, not to their sum. The memory pool entry made in the
// constructor calls this.
int CollectibleManager::ClearPool(float percentageToClear) {
    int removed = 0;
    for (const auto& [tag, cache] : collectiblesCaches) {
        removed += cache->Clear(percentageToClear, ClearProtectionSeconds);
    }
    return removed;
}

// A card cached before the claim still carries its old counts, so it is dropped and the next
// look-up fetches it again. Null cards in the event are skipped.
void CollectibleManager::OnRedemptionAcquired(const RedemptionAcquiredEvent& event) {
    QStringList ids;
    for (const CollectibleModelPtr& card : event.Collectibles) {
        if (card) {
            ids.append(card->Id());
        }
    }
    RemoveCollectiblesFromCache(ids);
}

void CollectibleManager::OnCraftingStarted(const CraftingStartedEvent& event) {
    RemoveCollectiblesFromCache(event.CollectibleIdsUsed);
}

// The map's keys are the card ids and its values the copies; how many copies went does not matter,
// since the whole entry is dropped.
void CollectibleManager::OnCollectiblesUpgrading(const CollectiblesUpgradingEvent& event) {
    RemoveCollectiblesFromCache(event.CollectibleIdList.Keys());
}

// ---- Cards by id
// -------------------------------------------------------------------------------------------

Task<std::optional<CollectibleManager::CollectibleMap>>
CollectibleManager::GetCollectiblesByIdAsync(QStringList collectibleIdList, QString profileId,
                                             QString cacheTag, CancellationToken token, bool keepOrder) {
    // Page 1 with a page count of 0 asks for the whole list: the look-up treats a list as paged
    // only when the page count is above 0.
    return GetCollectiblesByIdAsync(std::move(collectibleIdList), std::move(profileId), std::move(cacheTag),
                                    std::move(token), 1, 0, keepOrder);
}

Task<std::optional<CollectibleManager::CollectibleMap>>
CollectibleManager::GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag,
                                             CancellationToken token, int page, int pageCount,
                                             bool keepOrder) {
    // Drops the total count, for callers that need the cards alone.
    const auto answer =
        co_await GetCollectiblesByIdAsync(std::move(ids), std::move(profileId), std::move(cacheTag),
                                          std::move(token), page, pageCount, QString(), keepOrder);
    co_return answer.first;
}

Task<std::pair<std::optional<CollectibleManager::CollectibleMap>, int>>
CollectibleManager::GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag,
                                             CancellationToken token, QString search, bool keepOrder) {
    return GetCollectiblesByIdAsync(std::move(ids), std::move(profileId), std::move(cacheTag),
                                    std::move(token), 1, 0, std::move(search), keepOrder);
}

Task<std::pair<std::optional<CollectibleManager::CollectibleMap>, int>>
CollectibleManager::GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag,
                                             CancellationToken token, int page, int pageCount, QString search,
                                             bool keepOrder) {
    // The wish to keep the order travels as a sort entry, which IsOrderedRequest recognises later.
    // Without it the sorts stay absent, which still lets the cache answer.
    std::optional<ValueList> sorts;
    if (keepOrder) {
        sorts = ValueList{ValueMap{{CollectibleService::ORDERED_IDS_SORT_KEY, true}}};
    }
    return GetCollectiblesByIdAsync(std::move(ids), std::move(profileId), std::move(cacheTag),
                                    std::move(token), page, pageCount, std::move(search), std::move(sorts),
                                    std::nullopt);
}

// All the look-ups by id above end here. The map is nullopt when the request was empty, cancelled
// or failed, and merely lacks the cards that were not found. The number beside it is the length of
// the id list when the answer is put together by id, and the server's total otherwise.
Task<std::pair<std::optional<CollectibleManager::CollectibleMap>, int>>
CollectibleManager::GetCollectiblesByIdAsync(QStringList ids, QString profileId, QString cacheTag,
                                             CancellationToken token, int page, int pageCount, QString search,
                                             std::optional<ValueList> sorts, std::optional<ValueMap> filter) {
    if (NetworkUtility::DistinctIds(ids).isEmpty()) {
        VELog::LogError(Format(NoIdsError, ManagerName));
        co_return {std::nullopt, 0};
    }
    CollectibleCache* const cache = GetCache(cacheTag);
    const QString prefix = OwnerPrefix(profileId);
    // Counts repeated ids too: "a", "a", "b" gives 3 here but two distinct ids. Both the paging
    // test and the reported total use this count.
    const int listCount = static_cast<int>(ids.size());
    // Ids alone decide the answer only if there is no search, no filter and no sort but the
    // ordered one. Anything else must be judged by the server, so the cache is then not read,
    // though the answer is still stored in it.
    const bool ordered = IsOrderedRequest(sorts);
    const bool listPath =
        search.isEmpty() && (!filter || filter->IsEmpty()) && (!sorts || sorts->isEmpty() || ordered);

    // Set when the answer is assembled here id by id, and unset when the server's reply is passed
    // on as it came.
    std::optional<QStringList> answerIds;
    QStringList toFetch = ids;
    int fetchPage = page;
    // Also marks the entry as used. It goes through the cache pointer unchecked, so it may be
    // called only in the branches that have a cache.
    const auto fresh = [&](const QString& id) {
        return cache->MarkUsUsed({prefix, id}, FreshnessMarginSeconds);
    };
    // Called right after missingOf found nothing missing, with no wait in between, so the entries
    // are still there.
    const auto answerFromCache = [&](const QStringList& answer) {
        CollectibleMap map;
        for (const QString& id : answer) {
            if (const auto card = cache->TryGetValue({prefix, id})) {
                map.Set(id, *card);
            }
        }
        return map;
    };
    // The hits are taken now: storing what comes back may trim them from the cache.
    CollectibleMap held;
    // Splits the wanted ids: hits are copied into held, the others are returned for fetching. It
    // must run before the fetch, because held is what survives a later trim.
    const auto missingOf = [&](const QStringList& wanted) {
        QStringList missing;
        for (const QString& id : wanted) {
            if (!fresh(id)) {
                missing.append(id);
            } else if (const auto card = cache->TryGetValue({prefix, id})) {
                held.Set(id, *card);
            }
        }
        return missing;
    };

    if (listPath) {
        answerIds = NetworkUtility::DistinctIds(ids);
        // Paging matters only if a page is shorter than the list. A page count of 10 for 7 ids
        // takes the branch for the whole list.
        if (cache && pageCount > 0 && pageCount < listCount) {
            if (ordered) {
                // A page past the end of the list is an empty slice, not a read past it.
                const qsizetype start = std::clamp<qint64>(qint64{pageCount} * (page - 1), 0, listCount);
                // With 7 ids and 3 per page, page 3 starts at 6 and holds one id. Page 4 would
                // start at 9, is clamped to 7 and yields an empty slice, so an empty map with
                // total 7 is returned without a request.
                answerIds = NetworkUtility::DistinctIds(ids.mid(start, pageCount));
                toFetch = missingOf(*answerIds);
                if (toFetch.isEmpty()) {
                    co_return {answerFromCache(*answerIds), listCount};
                }
                // The list sent is already the slice for the wanted page, or what is missing of
                // it, and has at most pageCount ids. Asking for page 3 of such a short list would
                // skip past it.
                fetchPage = 1;
            } else {
                // Without a fixed order only the server knows which cards belong to the page. The
                // full id list and the original page number are sent, and the reply is returned
                // unchanged.
                answerIds.reset();
            }
        } else if (cache) {
            // The whole list is wanted, so only the ids that are not freshly held go to the
            // server.
            toFetch = missingOf(*answerIds);
            if (toFetch.isEmpty()) {
                co_return {answerFromCache(*answerIds), listCount};
            }
        }
    }

    CollectibleMap received;
    int totalCount = 0;
    try {
        const auto data = co_await CollectibleService::Instance()->GetCollectiblesByIdAndFilterAsync(
            toFetch, profileId, CollectibleService::DROVEL_ID_FILTER_KEY, token, fetchPage, pageCount, search,
            sorts, filter);
        // Checked before anything is stored, so a cancelled request leaves the cache as it was.
        if (token.IsCancelled() || !data || !data->Collectibles) {
            co_return {std::nullopt, 0};
        }
        for (const auto& record : *data->Collectibles) {
            // Null records are skipped. Each model remembers the profile that the request named as
            // its owner.
            if (record) {
                received.Set(record->Id, std::make_shared<CollectibleModel>(record, profileId));
            }
        }
        totalCount = data->TotalCount;
    } catch (const OperationCancelled&) {
        co_return {std::nullopt, 0};
    } catch (const std::exception& error) {
        VELog::LogError(Format("Failed to get collectibles info: {0}", QString(error.what())));
        co_return {std::nullopt, 0};
    }

    if (cache) {
        // Must come before the adds, or a reply larger than the limit could push out its own first
        // cards.
        GrowToFit(*cache, received.Count());
        for (const auto& [id, card] : received) {
            // A card without an id cannot be asked for later, so it is not cached, but it stays in
            // the reply.
            if (!id.isEmpty()) {
                cache->Add({prefix, id}, card);
            }
        }
    }
    // Search, filter, sort and unordered paging end here, with the total that the server reported.
    if (!answerIds) {
        co_return {received, totalCount};
    }
    // Cards that were held and cards that came back, whatever the cache kept of them.
    CollectibleMap answer;
    // Follows the order of the requested ids, not that of the reply. For a, b, c with b held and
    // a, c received, the answer is a, b, c. An id that neither side has is left out, so the map
    // may be smaller than the request.
    for (const QString& id : *answerIds) {
        if (const auto* card = received.Find(id)) {
            answer.Set(id, *card);
        } else if (const auto* kept = held.Find(id)) {
            answer.Set(id, *kept);
        }
    }
    co_return {answer, listCount};
}

// Looks up cards of the signed-in user and takes no owner. If the tag's cache holds them all, the
// answer comes at once; otherwise the request waits for the end of the frame and shares a fetch
// with others.
Task<std::optional<CollectibleManager::CollectibleMap>>
CollectibleManager::GetGroupedCollectiblesByIdAsync(QStringList collectibleIdList, QString cacheTag,
                                                    CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(collectibleIdList);
    if (distinct.isEmpty()) {
        VELog::LogError(Format(NoIdsError, ManagerName));
        co_return std::nullopt;
    }
    CollectibleCache* const cache = GetCache(cacheTag);
    QStringList missing;
    CollectibleMap held;
    // An empty tag means no caching here, even when GetCache returned a cache for it. The full
    // list then counts as missing.
    if (cache && !cacheTag.isEmpty()) {
        for (const QString& id : distinct) {
            if (!cache->MarkUsUsed({QString(""), id}, FreshnessMarginSeconds)) {
                missing.append(id);
            } else if (const auto card = cache->TryGetValue({QString(""), id})) {
                held.Set(id, *card);
            }
        }
    } else {
        missing = collectibleIdList;
    }
    if (missing.isEmpty()) {
        co_return held;
    }
    // The callback below holds a copy of this source and completes it; this coroutine stays
    // suspended at the end until that happens.
    TaskCompletionSource<std::optional<CollectibleMap>> answered;
    const QString profileId = CurrentProfileId();
    // Compares the missing ids, not the full list, because those are what a group will fetch. A
    // request missing only "b" is covered by a group already fetching "a" and "b".
    const auto isIncluded = [](const PendingCardRequest& member, const QList<PendingCardRequest>& group) {
        QList<QStringList> lists;
        for (const PendingCardRequest& other : group) {
            lists.append(other.MissingIds);
        }
        return NetworkUtility::CheckIdListIncluded(member.MissingIds, lists);
    };
    // Holds a bare this, so the manager must live until the queued group has run.
    const auto runner = [this, profileId](CardRequests::Group members, CardRequests::Close close) {
        ExecuteGroupedGetCollectiblesRequestsAsync(std::move(members), profileId, std::move(close));
    };
    // The held cards travel with the request, since the cache may trim them before the group is
    // answered.
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        PendingCardRequest{collectibleIdList, missing, cacheTag, token, held}, getCollectiblesRequestStack,
        isIncluded, runner,
        [answered](std::optional<CollectibleMap> map) { answered.TrySetResult(std::move(map)); });
    co_return co_await answered.GetTask();
}

// Runs one fetch for the group and shares out the result. If one caller misses 1, 2 and another 2,
// 3, the fetch asks for 1, 2, 3 once.
Task<> CollectibleManager::ExecuteGroupedGetCollectiblesRequestsAsync(CardRequests::Group members,
                                                                      QString profileId,
                                                                      CardRequests::Close onCompleted) {
    QStringList missing;
    for (const auto& member : *members) {
        missing += member.RequestData.MissingIds;
    }
    // The null tag keeps this fetch away from the caches, as the members may use different tags;
    // each member's cache is filled below. The empty token keeps one member's cancellation from
    // ending the fetch for the rest.
    const auto [result, total] =
        co_await GetCollectiblesByIdAsync(NetworkUtility::DistinctIds(missing), profileId, QString(), {}, 1,
                                          0, QString(), std::nullopt, std::nullopt);
    // Comes before the callbacks, which wake waiting look-ups that may ask for more cards at once.
    onCompleted();
    // When a shared fetch fails, each member is tried alone, so that ids from one caller cannot
    // spoil the answer of another. A group of one is not retried, as that would repeat the same
    // request: three members may cause three more requests, a single one gets nullopt.
    const bool usable = result || members->size() == 1;
    for (const auto& [member, callback] : *members) {
        if (member.Token.IsCancelled()) {
            callback(std::nullopt);
        } else if (!usable) {
            // Not awaited, so the members' own requests run side by side and the loop goes on.
            DeliverAlone(member, profileId, callback);
        } else if (!result) {
            callback(std::nullopt);
        } else if (member.CacheTag.isEmpty()) {
            // Without a tag nothing was held, so the answer comes from the fetch alone, cut down
            // to this member's own ids.
            CollectibleMap map;
            for (const QString& id : NetworkUtility::DistinctIds(member.Ids)) {
                if (const auto* card = result->Find(id)) {
                    map.Set(id, *card);
                }
            }
            callback(map);
        } else {
            // Fetched again by tag, not carried over the wait, which also clears entries of a
            // previous user. The tag is not empty here, so the pointer cannot be null.
            CollectibleCache* const cache = GetCache(member.CacheTag);
            GrowToFit(*cache, result->Count());
            // The cache receives the whole group's cards, including those that only other members
            // asked for. The limit was raised for that number first.
            for (const auto& [id, card] : *result) {
                if (!id.isEmpty()) {
                    cache->Add({QString(""), id}, card);
                }
            }
            // Cards of this answer come from it, held ones from the cache, so that a trim cannot lose any.
            CollectibleMap map;
            for (const QString& id : NetworkUtility::DistinctIds(member.Ids)) {
                if (const auto* card = result->Find(id)) {
                    map.Set(id, *card);
                } else if (const auto* kept = member.Held.Find(id)) {
                    map.Set(id, *kept);
                } else if (const auto stored = cache->TryGetValue({QString(""), id})) {
                    map.Set(id, *stored);
                }
            }
            callback(map);
        }
    }
}

// The retry goes through the ordinary look-up with the member's own tag and token, so fresh cached
// cards are used and cancelling stops this member alone. The parameters are taken by value because
// the coroutine outlives the loop that started it.
Task<> CollectibleManager::DeliverAlone(PendingCardRequest member, QString profileId,
                                        CardRequests::Callback callback) {
    const auto answer = co_await GetCollectiblesByIdAsync(
        member.Ids, profileId, member.CacheTag, member.Token, 1, 0, QString(), std::nullopt, std::nullopt);
    callback(member.Token.IsCancelled() ? std::nullopt : answer.first);
}

// ---- Searches
// ----------------------------------------------------------------------------------------------

QList<CollectibleModelPtr> CollectibleManager::CreateCollectibleModelsFromData(
    const QList<std::shared_ptr<UnopenableCollectibleDefinitionDTO>>& records,
    const QString& ownerProfileId) {
    // Null records are left out, so the list can be shorter than the records; the order is kept.
    QList<CollectibleModelPtr> cards;
    for (const auto& record : records) {
        if (record) {
            cards.append(std::make_shared<CollectibleModel>(record, ownerProfileId));
        }
    }
    return cards;
}

// An absent list stays absent, while an empty one becomes an empty list, so callers can still tell
// no answer from no cards. The owner is the profile id saved in the preferences.
std::optional<QList<CollectibleModelPtr>> CollectibleManager::ConvertCollectiblesDataToModel(
    const std::optional<QList<std::shared_ptr<UnopenableCollectibleDefinitionDTO>>>& records) {
    if (!records) {
        return std::nullopt;
    }
    return CreateCollectibleModelsFromData(*records, NorkaPlayerPrefs::p_ProfileId.Value());
}

// Turns a pending reply into one of three results: nullopt when cancelled, a page marked Failed
// when no data came, or a page of cards. Exceptions from the fetch pass through to the caller.
Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::ReadPage(Task<CollectibleService::BinderDataPtr> fetch, QString ownerProfileId,
                             CancellationToken token) {
    const CollectibleService::BinderDataPtr data = co_await fetch;
    // Tested before the data, so that a cancelled request without data is not reported as a
    // failure.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    if (!data) {
        co_return CardPage{.Failed = true};
    }
    const auto records =
        data->Collectibles.value_or(QList<std::shared_ptr<UnopenableCollectibleDefinitionDTO>>{});
    // TotalCount is the server's number and may exceed the cards on this page.
    co_return CardPage{CreateCollectibleModelsFromData(records, ownerProfileId), data->TotalCount, false};
}

Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetCollectiblesAsync(CollectibleFindRequest findRequest, CancellationToken token) {
    // Copied out first, because the request is moved into the service call. The same holds for the
    // two counting searches below.
    const QString owner = findRequest.ProfileId;
    return ReadPage(CollectibleService::Instance()->GetCollectiblesAsync(std::move(findRequest), token),
                    owner, token);
}

Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetCollectiblesAsync(std::optional<ValueMap> filter, std::optional<ValueList> sort,
                                         QString mode, QString search, QString profileId, int page,
                                         int pageCount, CancellationToken token) {
    CollectibleFindRequest request;
    request.Page = page;
    request.PageCount = pageCount;
    request.ProfileId = profileId;
    request.Mode = mode;
    // An absent filter or sort is sent as an empty map or list, so neither pointer in the request
    // is null.
    request.FilterFields = std::make_shared<ValueMap>(filter.value_or(ValueMap{}));
    request.Sorts = std::make_shared<ValueList>(sort.value_or(ValueList{}));
    request.Search = search;
    return GetCollectiblesAsync(std::move(request), std::move(token));
}

Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetCollectiblesWithCount(CollectibleFindRequest request, CancellationToken token) {
    // The same token goes to the service and to ReadPage, so both judge cancellation alike. It is
    // taken before the request is moved away.
    const CancellationToken linked = request.GetCorrelatedToken(token);
    const QString owner = request.ProfileId;
    return ReadPage(CollectibleService::Instance()->GetCollectiblesAsync(std::move(request), linked), owner,
                    linked);
}

Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetUpgradeableCollectiblesWithCount(UpgradeableCollectiblesFindRequest request,
                                                        CancellationToken token) {
    const CancellationToken linked = request.GetCorrelatedToken(token);
    const QString owner = request.ProfileId;
    return ReadPage(
        CollectibleService::Instance()->GetUpgradeableCollectiblesAsync(std::move(request), linked), owner,
        linked);
}

// Goes straight to the service and neither reads nor fills the card caches, unlike the look-ups by
// tag.
Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetCollectiblesByIdAndProfileAsync(QStringList entityIdList, QString profileId,
                                                       CancellationToken token) {
    return ReadPage(CollectibleService::Instance()->GetCollectiblesByIdAndFilterAsync(
                        std::move(entityIdList), profileId, CollectibleService::DROVEL_ID_FILTER_KEY, token,
                        QString(), false),
                    profileId, token);
}

Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetRecentlyCollectedAsync(CancellationToken token, int count) {
    return ReadPage(CollectibleService::Instance()->GetRecentlyCollectedAsync(token, count),
                    NorkaPlayerPrefs::p_ProfileId.Value(), token);
}

Task<std::optional<CollectibleManager::CardPage>>
CollectibleManager::GetRandomFavoriteCollectibles(QString ownerProfileId, int numCollectibles,
                                                  CancellationToken token) {
    // Asking for none is a success with an empty page and sends no request.
    if (numCollectibles < 1) {
        co_return CardPage{};
    }
    std::optional<CardPage> favourites;
    try {
        favourites =
            co_await ReadPage(CollectibleService::Instance()->GetFavoriteCollectibles(ownerProfileId, token),
                              ownerProfileId, token);
    } catch (const OperationCancelled&) {
        co_return std::nullopt;
    } catch (const std::exception& error) {
        VELog::LogError(QString("Failed to retrieve random favorite collectibles!\n") + error.what());
        co_return CardPage{.Failed = true};
    }
    if (!favourites) {
        co_return std::nullopt;
    }
    // Shuffles by giving each card one random key and sorting by it. With keys a 0.7, b 0.1, c 0.4
    // and two cards wanted, the result is b, c. The keys are drawn before sorting because a
    // comparison that rolled anew each time would give the sort no consistent order.
    QList<std::pair<float, CollectibleModelPtr>> keyed;
    for (const CollectibleModelPtr& card : favourites->Cards) {
        keyed.append({Random::Range(0.0F, 1.0F), card});
    }
    std::ranges::sort(keyed, {}, &std::pair<float, CollectibleModelPtr>::first);
    // TotalCount stays the total of the favourites reply, not the number picked. A failed page has
    // no cards, so it passes through empty with its mark.
    CardPage picked{.TotalCount = favourites->TotalCount, .Failed = favourites->Failed};
    // With fewer favourites than wanted, the ones there are all returned.
    for (qsizetype index = 0; index < keyed.size() && index < numCollectibles; ++index) {
        picked.Cards.append(keyed.at(index).second);
    }
    co_return picked;
}

Task<std::optional<QStringList>>
CollectibleManager::GetIndices(CancellationToken cancellationToken, QString categoryName, QString mode,
                               QString profileId, std::optional<ValueMap> filter, QString searchText) {
    // Upgradeables have a request of their own, which takes no mode.
    if (mode == CollectionMode::UPGRADEABLES) {
        return CollectibleService::Instance()->GetUpgradeablesIndices(
            std::move(cancellationToken), std::move(categoryName), std::move(profileId), std::move(filter),
            std::move(searchText));
    }
    return CollectibleService::Instance()->GetIndices(std::move(cancellationToken), std::move(categoryName),
                                                      std::move(mode), std::move(profileId),
                                                      std::move(filter), std::move(searchText));
}

// Forwards the request and changes no cached card, so whoever calls this must update the model
// once the server has accepted. The four setters below work the same way.
Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleManager::SetFavoritePreferences(CollectiblePreferenceRequestData requestData) {
    return CollectibleService::Instance()->SetFavoritePreferences(std::move(requestData));
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleManager::SetLockedPreferences(CollectiblePreferenceRequestData requestData) {
    return CollectibleService::Instance()->SetLockedPreferences(std::move(requestData));
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleManager::SetWishListPreferences(CollectiblePreferenceRequestData requestData) {
    return CollectibleService::Instance()->SetWishListPreferences(std::move(requestData));
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleManager::SetTradeListPreferences(CollectiblePreferenceRequestData requestData) {
    return CollectibleService::Instance()->SetTradeListPreferences(std::move(requestData));
}

Task<std::shared_ptr<const CollectiblePreferenceData>>
CollectibleManager::SetFlaggedPreferences(CollectiblePreferenceRequestData requestData) {
    return CollectibleService::Instance()->SetFlaggedPreferences(std::move(requestData));
}

} // namespace Vexlin::Collectibles

// ---- Layer definitions
// -------------------------------------------------------------------------------------

namespace Vexlin::Collectibles {

// Built on first use. It passes no expiry time, unlike the card caches, and steps by one hundredth
// of its size: 10 for a limit of 1000, 100 for 10000.
Cache<QString, LayerDefinitionModelPtr>& CollectibleManager::DefinitionsCache() {
    if (!definitionsCache) {
        const quint32 size = DefinitionsCacheSize();
        definitionsCache =
            std::make_unique<Cache<QString, LayerDefinitionModelPtr>>(std::nullopt, size, size / 100);
    }
    return *definitionsCache;
}

// All or nothing: one id that is not held gives false and leaves the caller's map as it was. An
// empty id list succeeds with an empty map.
bool CollectibleManager::TryGetLayerDefinitions(const QStringList& definitionIds,
                                                LayerDefinitionMap& definitions) {
    LayerDefinitionMap found;
    for (const QString& id : definitionIds) {
        const auto definition = DefinitionsCache().TryGetValue(id, FreshnessMarginSeconds);
        if (!definition) {
            return false;
        }
        found.Set(id, *definition);
    }
    definitions = std::move(found);
    return true;
}

std::optional<CollectibleManager::LayerDefinitionMap>
CollectibleManager::GetLayerDefinitions(const QStringList& definitionIds) {
    LayerDefinitionMap definitions;
    return TryGetLayerDefinitions(definitionIds, definitions) ? std::optional(definitions) : std::nullopt;
}

// Works from memory alone and sends no request, so it succeeds once the variant's configuration
// and the level's definitions are held. The grouped look-up by variant brings both in.
bool CollectibleManager::TryGetLayerDefinitions(const QString& variantId, int level,
                                                LayerDefinitionMap& definitions,
                                                UpgradeFiltersModelPtr& variantConfig) {
    if (variantId.isEmpty() || level < 0 || !CardPorts::UpgradeConfigs) {
        return false;
    }
    const UpgradeFiltersModelPtr config = CardPorts::UpgradeConfigs->GetSetVariantConfig(variantId);
    const auto levels = config ? config->Levels() : std::nullopt;
    if (!levels) {
        return false;
    }
    // Found by its level number, not by its position, so the list need not be sorted or start at a
    // certain level.
    const auto entry = std::ranges::find(*levels, level, &UpgradeFiltersData::Level::level);
    // A level without an option list fails, but one whose options name no definition succeeds with
    // an empty map.
    if (entry == levels->end() || !entry->Options) {
        return false;
    }
    QStringList ids;
    for (const UpgradeFiltersData::Option& option : *entry->Options) {
        // As in the variant fetch, an option without a definition draws nothing and is not waited for.
        if (!option.LayerDefinitionId.isEmpty()) {
            ids.append(option.LayerDefinitionId);
        }
    }
    if (!TryGetLayerDefinitions(ids, definitions)) {
        return false;
    }
    // Set last, so a false result leaves both output parameters untouched.
    variantConfig = config;
    return true;
}

std::optional<CollectibleManager::LayerDefinitionMap>
CollectibleManager::GetLayerDefinitions(const QString& variantId, int level) {
    LayerDefinitionMap definitions;
    UpgradeFiltersModelPtr config;
    return TryGetLayerDefinitions(variantId, level, definitions, config) ? std::optional(definitions)
                                                                         : std::nullopt;
}

// Answers with a map and an empty error text, or with nullopt and the reason. Success does not
// promise completeness: an id that the server left out is simply absent from the map.
Task<CollectibleManager::LayerDefinitionsAnswer>
CollectibleManager::GetLayerDefinitionsAsync(QStringList definitionIds, CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(definitionIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    LayerDefinitionMap answer;
    QStringList toFetch;
    for (const QString& id : distinct) {
        if (const auto held = DefinitionsCache().TryGetValue(id, FreshnessMarginSeconds)) {
            answer.Set(id, *held);
        } else {
            toFetch.append(id);
        }
    }
    if (toFetch.isEmpty()) {
        co_return {answer, ""};
    }
    // Only the ids not freshly held are requested; those already in the answer are kept there,
    // whatever the cache does during the wait.
    const auto [records, error] =
        co_await CollectibleService::Instance()->FetchLayerDefinitionsAsync(toFetch, token);
    if (token.IsCancelled()) {
        co_return {std::nullopt, Cancelled};
    }
    // The server's own error text is preferred, with the general one filling in when it is empty.
    if (!records) {
        co_return {std::nullopt, error.isEmpty() ? QString(UnknownLayerError) : error};
    }
    for (const LayerDefinition& record : *records) {
        const auto model = std::make_shared<const LayerDefinitionModel>(record);
        // Filed under the id in the record, which need not follow the order of the request.
        answer.Set(record.id, model);
        DefinitionsCache().Add(record.id, model);
    }
    co_return {answer, QString()};
}

// Answers at once if every id is held. If one is not, the complete list is queued, and the shared
// fetch takes the held ones from the cache itself; that is why this request, unlike a card
// request, carries no held entries.
Task<CollectibleManager::LayerDefinitionsAnswer>
CollectibleManager::GetGroupedLayerDefinitionsAsync(QStringList definitionIds, CancellationToken token) {
    const QStringList distinct = NetworkUtility::DistinctIds(definitionIds);
    if (distinct.isEmpty()) {
        co_return {std::nullopt, InvalidRequest};
    }
    LayerDefinitionMap held;
    if (TryGetLayerDefinitions(distinct, held)) {
        co_return {held, ""};
    }
    TaskCompletionSource<LayerDefinitionsAnswer> answered;
    // Compares full lists here, as the queued request keeps its held ids too.
    const auto isIncluded = [](const PendingLayerRequest& member, const QList<PendingLayerRequest>& group) {
        QList<QStringList> lists;
        for (const PendingLayerRequest& other : group) {
            lists.append(other.Ids);
        }
        return NetworkUtility::CheckIdListIncluded(member.Ids, lists);
    };
    const auto runner = [this](LayerRequests::Group members, LayerRequests::Close close) {
        ExecuteGroupedGetLayerDefinitionsRequestsAsync(std::move(members), std::move(close));
    };
    NetworkUtility::GroupAndExecuteAtEndOfFrame(
        PendingLayerRequest{definitionIds, token}, getLayerDefinitionsRequestStack, isIncluded, runner,
        [answered](LayerDefinitionsAnswer answer) { answered.TrySetResult(std::move(answer)); });
    co_return co_await answered.GetTask();
}

Task<> CollectibleManager::ExecuteGroupedGetLayerDefinitionsRequestsAsync(LayerRequests::Group members,
                                                                          LayerRequests::Close onCompleted) {
    QStringList ids;
    for (const auto& member : *members) {
        ids += member.RequestData.Ids;
    }
    // Sent without a token, so that a member who cancels does not end the fetch for the others.
    const auto [map, error] = co_await GetLayerDefinitionsAsync(NetworkUtility::DistinctIds(ids), {});
    onCompleted();
    // The same rule as for cards: a failed group of several is retried member by member, a group
    // of one is given the error.
    const bool usable = map || members->size() == 1;
    for (const auto& [member, callback] : *members) {
        if (member.Token.IsCancelled()) {
            callback({std::nullopt, Cancelled});
        } else if (!usable) {
            DeliverLayersAlone(member, callback);
        } else if (map) {
            LayerDefinitionMap own;
            // Each member gets only its own ids. One that the fetch did not return is sought once
            // more in the cache, and if it is not there either it is left out without an error.
            for (const QString& id : NetworkUtility::DistinctIds(member.Ids)) {
                if (const auto* definition = map->Find(id)) {
                    own.Set(id, *definition);
                } else if (const auto held = DefinitionsCache().TryGetValue(id)) {
                    own.Set(id, *held);
                }
            }
            callback({own, QString()});
        } else {
            callback({std::nullopt, error});
        }
    }
}

// Uses the member's own token and ids, so its error text describes its own request and not the
// group's.
Task<> CollectibleManager::DeliverLayersAlone(PendingLayerRequest member, LayerRequests::Callback callback) {
    const auto answer = co_await GetLayerDefinitionsAsync(member.Ids, member.Token);
    callback(member.Token.IsCancelled() ? LayerDefinitionsAnswer{std::nullopt, Cancelled} : answer);
}

// Works in two steps, first the variant's configuration and then the layer definitions it names.
// The level is checked only for being negative; the answer covers the whole variant, even if the
// configuration has no such level.
Task<CollectibleManager::VariantLayerDefinitionsAnswer>
CollectibleManager::GetGroupedLayerDefinitionsAsync(QString variantId, int level, CancellationToken token) {
    if (variantId.isEmpty() || level < 0) {
        co_return {{std::nullopt, nullptr}, InvalidRequest};
    }
    // With no source wired in, this stays empty and ends below as the unknown-variant error.
    IUpgradeConfigSource::Answer configAnswer{nullptr, QString()};
    if (CardPorts::UpgradeConfigs) {
        configAnswer = co_await CardPorts::UpgradeConfigs->GetGroupedSetVariantConfigAsync(variantId, token);
    }
    // Comes before the test for a configuration, so that a caller who cancelled is told so instead
    // of getting a fetch error.
    if (token.IsCancelled()) {
        co_return {{std::nullopt, nullptr}, Cancelled};
    }
    const auto& [config, configError] = configAnswer;
    if (!config) {
        co_return {{std::nullopt, nullptr},
                   configError.isEmpty() ? QString(UnknownVariantError) : configError};
    }
    // Every level at once, so that later synchronous look-ups of any level of the variant succeed.
    QStringList needed;
    for (const UpgradeFiltersData::Level& entry :
         config->Levels().value_or(QList<UpgradeFiltersData::Level>{})) {
        for (const UpgradeFiltersData::Option& option :
             entry.Options.value_or(QList<UpgradeFiltersData::Option>{})) {
            // An option without a definition draws nothing, whether or not others had to be fetched.
            if (!option.LayerDefinitionId.isEmpty()) {
                needed.append(option.LayerDefinitionId);
            }
        }
    }
    // Levels may share a definition, so each id is kept once.
    needed = NetworkUtility::DistinctIds(needed);
    LayerDefinitionMap answer;
    QStringList toFetch;
    for (const QString& id : needed) {
        if (const auto held = DefinitionsCache().TryGetValue(id, FreshnessMarginSeconds)) {
            answer.Set(id, *held);
        } else {
            toFetch.append(id);
        }
    }
    // Also reached when no option names a definition: that is a success with an empty map and the
    // configuration.
    if (toFetch.isEmpty()) {
        co_return {{answer, config}, ""};
    }
    // Uses the grouped look-up, so cards of several variants that ask within one frame can share a
    // request.
    const auto [fetched, error] = co_await GetGroupedLayerDefinitionsAsync(toFetch, token);
    if (token.IsCancelled()) {
        co_return {{std::nullopt, nullptr}, Cancelled};
    }
    if (!fetched) {
        co_return {{std::nullopt, nullptr}, error.isEmpty() ? QString(UnknownLayerError) : error};
    }
    // Adds what was fetched to what was held before the wait, so a definition trimmed from the
    // cache meanwhile is not lost.
    for (const QString& id : toFetch) {
        if (const auto* definition = fetched->Find(id)) {
            answer.Set(id, *definition);
        }
    }
    // Here the answer must be complete, unlike the look-up by ids. If a, b, c are needed, a was
    // held and only b came back, the missing c fails the whole variant and not even the
    // configuration is returned.
    for (const QString& id : needed) {
        if (!answer.Find(id)) {
            co_return {{std::nullopt, nullptr}, MissingLayersError};
        }
    }
    co_return {{answer, config}, QString()};
}

} // namespace Vexlin::Collectibles
