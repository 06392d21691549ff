/*
 * Shows the cards that a contest's whole lineup can draw on, where the picker shows those for one
 * slot. Initialize takes either a contest id with a screen type or the slots themselves, and
 * UpdateDataAsync turns that into a slot list and a boost cap, loading the contest if needed.
 * ExecuteCollectionController then merges the slots' filters and rebuilds the grid. GridDataFor
 * also serves ContestCardSelectionController, so a change to it alters both grids.
 */
#include "features/contests/presentation/lineup/ContestEligibleCardsController.h"

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleInstanceController.h"
#include "core/localization/I2Loc.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/contests/data/ContestsService.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Contests {
namespace {

/// The union of every slot's list, or none when a slot allows any value.
template <class T>
std::optional<QList<T>> UnionOf(const ContestEligibleCardsController::Slots& slotList,
                                QList<T> (IContestSlotFilterInfo::*listOf)() const) {
    QList<QList<T>> lists;
    for (const auto& slot : slotList) {
        const Ptr<IContestSlotFilterInfo> filters = slot ? slot->FilterInfo() : nullptr;
        const QList<T> list = filters ? (filters.get()->*listOf)() : QList<T>();
        // One slot without a restriction lifts it for the whole lineup. Lists ["a"] and ["b"] give
        // ["a", "b"], but a third slot with an empty list, or with no filters, gives none, because
        // that slot could take a card with any value.
        if (list.isEmpty()) {
            return std::nullopt;
        }
        lists.append(list);
    }
    const QList<T> values = ContestEligibleCardsController::ConcatFilters(lists);
    // The union is empty only for a lineup without slots, since empty lists have already returned
    // above.
    return values.isEmpty() ? std::nullopt : std::optional(values);
}

// Sets no key when the union is none, which leaves the property unrestricted.
template <class T>
void UpdateFilter(ValueMap& filters, const char* key, const ContestEligibleCardsController::Slots& slotList,
                  QList<T> (IContestSlotFilterInfo::*listOf)() const) {
    if (const auto values = UnionOf(slotList, listOf)) {
        filters.Set(key, ValueList(values->cbegin(), values->cend()));
    }
}

} // namespace

// Each property is merged on its own, so the result is wider than the slots taken one by one. If
// one slot allows designation "a" with parallel "x" and another "b" with "y", a card with "a" and
// "y" passes too.
ValueMap ContestEligibleCardsController::GetPermanentFiltersFor(const std::optional<Slots>& slotList,
                                                                std::optional<float> maxBoost) {
    ValueMap filters;
    // If no slot has filters, every union would be none anyway, so the block is skipped as a
    // whole.
    if (slotList &&
        std::ranges::any_of(*slotList, [](const auto& slot) { return slot && slot->FilterInfo(); })) {
        UpdateFilter(filters, "designation_id", *slotList,
                     &IContestSlotFilterInfo::PositionDesignationIdList);
        UpdateFilter(filters, "parallel_id", *slotList, &IContestSlotFilterInfo::RarityParallelIdList);
        UpdateFilter(filters, "affiliation_id", *slotList, &IContestSlotFilterInfo::AffiliationIdList);
        UpdateFilter(filters, "id", *slotList, &IContestSlotFilterInfo::EligibleCardIdList);
        UpdateFilter(filters, "year", *slotList, &IContestSlotFilterInfo::Years);
        // Tags don't go through UpdateFilter because their list has to be wrapped in has_any, in
        // the same form the picker uses.
        if (const auto tags = UnionOf(*slotList, &IContestSlotFilterInfo::Tags)) {
            filters.Set("tags", ValueMap{{"has_any", ValueList(tags->cbegin(), tags->cend())}});
        }
    }
    filters.Set("is_scoring", true);
    if (maxBoost) {
        filters.Set("boost", ValueMap{{"le", static_cast<double>(*maxBoost)}});
    }
    return filters;
}

void ContestEligibleCardsController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    collectionController->Clear();
}

// Each branch also clears what the other kinds of input set, so a screen that is initialized again
// doesn't mix two contests. UpdateDataAsync picks its source by whether contestId is empty and
// data is set.
void ContestEligibleCardsController::Initialize(const Value& initializerData) {
    using ById = std::tuple<QString, ScreenType>;
    using BySlots = std::tuple<Slots, std::optional<int>, std::optional<float>>;
    if (const ById* byId = initializerData.Unbox<ById>()) {
        contestId = std::get<0>(*byId);
        screenType = std::get<1>(*byId);
        data.reset();
    } else if (const BySlots* bySlots = initializerData.Unbox<BySlots>()) {
        contestId.clear();
        screenType.reset();
        data = *bySlots;
    } else {
        // Any other payload leaves neither an id nor slots, so UpdateDataAsync will return false.
        contestId.clear();
        data.reset();
        screenType = ScreenType::UPCOMING_CONTEST;
    }
    // With updateOnCanvasBecomeVisible set, no load is started from here.
    if (!updateOnCanvasBecomeVisible) {
        ShowDataLoading();
        StartUpdateData();
    }
}

void ContestEligibleCardsController::ShowDataLoading() {
    collectionController->ShowLoadingScreen();
}

// Returns true once the grid has been given new data, and false when the result check fails or
// there is nothing to load. On false the grid's contents are left alone.
Task<bool> ContestEligibleCardsController::UpdateDataAsync(CancellationToken token) {
    if (!contestId.isEmpty() && screenType == ScreenType::JOINED_CONTEST) {
        const auto [contests, code, error] =
            co_await contestsService->GetJoinedContestsDetailedInfo({contestId}, token);
        if (!CheckError(code, error)) {
            co_return false;
        }
        RestartDelayedUpdateData(false);
        // A successful but empty answer gives a null record. The grid is then built without slots
        // or cap, so is_scoring is its only filter.
        const auto record = contests.isEmpty() ? nullptr : contests.first();
        std::optional<Slots> slotList;
        if (record && record->DetailedLineupSlots()) {
            slotList = *record->DetailedLineupSlots();
        }
        ExecuteCollectionController(slotList, record ? record->MaxCardBoost() : std::nullopt);
        co_return true;
    }
    // Same steps as for a joined contest, except that the slots come from LineupSlots() instead of
    // DetailedLineupSlots().
    if (!contestId.isEmpty() && screenType == ScreenType::UPCOMING_CONTEST) {
        const auto [contests, code, error] =
            co_await contestsService->GetUpcomingContestsFullInfo({contestId}, token);
        if (!CheckError(code, error)) {
            co_return false;
        }
        RestartDelayedUpdateData(false);
        const auto record = contests.isEmpty() ? nullptr : contests.first();
        std::optional<Slots> slotList;
        if (record && record->LineupSlots()) {
            slotList = *record->LineupSlots();
        }
        ExecuteCollectionController(slotList, record ? record->MaxCardBoost() : std::nullopt);
        co_return true;
    }
    if (contestId.isEmpty() && data) {
        RestartDelayedUpdateData(false);
        // Elements 0 and 2 of the tuple are the slots and the boost cap.
        ExecuteCollectionController(std::get<0>(*data), std::get<2>(*data));
        co_return true;
    }
    co_return false;
}

// A template, so that both service calls can pass their result code whatever its enum type.
template <class TCode>
bool ContestEligibleCardsController::CheckError(TCode code, const QString& message) {
    return CheckUpdateResult(code, "contest eligible cards", message);
}

// The result isn't complete: both callers add the creation data and the data controller before
// they pass it to Initialize.
Collection::CollectionInitializationData
ContestEligibleCardsController::GridDataFor(ValueMap filters,
                                            CollectibleDetail::CollectibleDetailModeDataPtr mode) {
    Collection::CollectionInitializationData init(Collectibles::ScreenTypes::CONTESTS,
                                                  Collectibles::CardPorts::ProfileId());
    init.permanentFiltersDict = std::move(filters);
    init.defaultSortName = "Common/BOOST";
    init.defaultCategoryName = "DESIGNATION";
    const auto profile = Profile::ProfileManager::CurrentProfile();
    // Without a current profile the name is left empty.
    init.fanName = profile ? profile->Username() : QString();
    init.collectibleDetailMode = std::move(mode);
    init.pageCount = 75;
    init.retainCategoryFilterKey = true;
    return init;
}

void ContestEligibleCardsController::ExecuteCollectionController(const std::optional<Slots>& slotList,
                                                                 std::optional<float> maxBoost) {
    Collection::CollectionInitializationData init =
        GridDataFor(GetPermanentFiltersFor(slotList, maxBoost),
                    CollectibleDetail::CollectibleDetailModeData::ContestEligibles);
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    // The picker's grid also has a Selection layer and a selection mode. Neither is set here, as
    // this grid reports no chosen card.
    creation->LayerTypes = {DisplayableItems::LayerType::Count, DisplayableItems::LayerType::Boost};
    creation->AllowRotation = true;
    init.collectibleCreationData = creation;
    // Replaced before the data controller is assigned to init, so that the grid gets the new
    // instance controller.
    collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
    init.collectibleDataController = collectibleDataController;
    // Every load rebuilds the grid, refreshes included; there is no in-place update like the
    // picker's.
    collectionController->Reset();
    collectionController->Initialize(init, false, false);
}

} // namespace Vexlin::Contests
