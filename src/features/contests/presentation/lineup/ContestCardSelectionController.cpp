/*
 * Fills one lineup slot with one card. SelectCardFor stores the request, then keeps the current
 * grid if the slot's filters and cap match the ones it was built with, or builds a new grid. As
 * the grid creates card views, each one gets a selection handler, and cards with no copy left are
 * blocked. A selection change ends the request through the selected callback, or through the
 * cancelled one if the view has no usable card. The request fields must be set before the grid is
 * touched, because the view handlers read them.
 */
#include "features/contests/presentation/lineup/ContestCardSelectionController.h"

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleInstanceController.h"
#include "cards/items/DisplayableItemLayer.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/contests/presentation/lineup/ContestEligibleCardsController.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Contests {
namespace {

ValueList ToValues(const QStringList& texts) {
    return ValueList(texts.cbegin(), texts.cend());
}

} // namespace

// An empty list adds no key, so that property stays unrestricted. With only a parallel list ["a"]
// and a cap of 1.5 the result holds parallel_id ["a"], is_scoring true and boost le 1.5. Null
// filters leave just is_scoring and, if given, the cap.
ValueMap ContestCardSelectionController::PermanentFiltersFor(const IContestSlotFilterInfo* filters,
                                                             std::optional<float> cap) {
    ValueMap permanent;
    if (filters) {
        const auto add = [&](const char* key, const QStringList& values) {
            if (!values.isEmpty()) {
                permanent.Set(key, ToValues(values));
            }
        };
        add("designation_id", filters->PositionDesignationIdList());
        add("parallel_id", filters->RarityParallelIdList());
        add("affiliation_id", filters->AffiliationIdList());
        add("id", filters->EligibleCardIdList());
        // The list is fetched once and kept, since Years() returns a new list per call and both
        // iterators must come from the same one.
        if (const QList<int> years = filters->Years(); !years.isEmpty()) {
            permanent.Set("year", ValueList(years.cbegin(), years.cend()));
        }
        if (const QStringList tags = filters->Tags(); !tags.isEmpty()) {
            permanent.Set("tags", ValueMap{{"has_any", ToValues(tags)}});
        }
    }
    permanent.Set("is_scoring", true);
    if (cap) {
        // The bound is inclusive. Widening to double keeps the float's exact value, so a cap of
        // 1.1f goes in as about 1.10000002.
        permanent.Set("boost", ValueMap{{"le", static_cast<double>(*cap)}});
    }
    return permanent;
}

// The handlers are added once for the component, not per request, so they take the slot's limits
// from the fields at the time a view appears.
void ContestCardSelectionController::Awake() {
    collectionController->Clear();
    collectionController->OnCollectibleCreated.Add(this,
                                                   &ContestCardSelectionController::OnCollectibleCreated);
    collectionController->OnCollectibleDestroyed.Add(this,
                                                     &ContestCardSelectionController::OnCollectibleDestroyed);
}

void ContestCardSelectionController::OnDestroy() {
    trackedCollectibles.clear();
}

void ContestCardSelectionController::SelectCardFor(SlotDetailPtr newSlot,
                                                   std::optional<QHash<QString, int>> assigned,
                                                   std::optional<int> instanceLimit, std::optional<float> cap,
                                                   OnSelected selected, OwnedCallback<> cancelled) {
    SetActive(true);
    slot = std::move(newSlot);
    assignedCardIdList = std::move(assigned);
    cardInstanceLimit = instanceLimit;
    onSelected = std::move(selected);
    onCancelled = std::move(cancelled);
    // Each request starts with a new instance controller. It is set ahead of the branch below
    // because both ways hand collectibleDataController to the grid.
    collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
    // A null slot is allowed and counts as a slot without filters.
    const Ptr<IContestSlotFilterInfo> newFilterInfo = slot ? slot->FilterInfo() : nullptr;
    if (!TryUpdateCollectionController(newFilterInfo, cap)) {
        InitCollectionController(newFilterInfo, cap);
    }
}

// Returns false when the grid has to be rebuilt. The comparison is with filterInfo and maxBoost,
// which only InitCollectionController sets, so they describe the grid as it was last built, not
// the last request.
bool ContestCardSelectionController::TryUpdateCollectionController(
    const Ptr<IContestSlotFilterInfo>& newFilterInfo, std::optional<float> cap) {
    // Without creation data no grid has been built yet. Two absent caps are equal, while an absent
    // cap and any number differ.
    if (!collectibleCreationData || cap != maxBoost) {
        return false;
    }
    if (filterInfo || newFilterInfo) {
        const auto lists = [](const Ptr<IContestSlotFilterInfo>& info) {
            // Null filters stand for five empty lists, so moving between a slot without filters
            // and one whose lists are all empty keeps the grid.
            return info ? std::tuple(info->PositionDesignationIdList(), info->RarityParallelIdList(),
                                     info->AffiliationIdList(), info->EligibleCardIdList(), info->Tags())
                        : std::tuple(QStringList(), QStringList(), QStringList(), QStringList(),
                                     QStringList());
        };
        const auto [oldPositions, oldParallels, oldAffiliations, oldCards, oldTags] = lists(filterInfo);
        const auto [positions, parallels, affiliations, cards, tags] = lists(newFilterInfo);
        const QList<int> oldYears = filterInfo ? filterInfo->Years() : QList<int>();
        const QList<int> years = newFilterInfo ? newFilterInfo->Years() : QList<int>();
        // Order and repeats don't matter: ["a", "b"] against ["b", "a", "a"] causes no rebuild.
        if (!AreFiltersEqual(oldPositions, positions) || !AreFiltersEqual(oldParallels, parallels) ||
            !AreFiltersEqual(oldAffiliations, affiliations) || !AreFiltersEqual(oldCards, cards) ||
            !AreFiltersEqual(oldYears, years) || !AreFiltersEqual(oldTags, tags)) {
            return false;
        }
    }
    // The instance limit isn't part of the comparison above, so a new one has to be written into
    // the creation data before the grid is asked to update.
    collectibleCreationData->SelectionInstanceLimit = cardInstanceLimit;
    return collectionController->TryUpdateCollectibleData(collectibleCreationData, collectibleDataController);
}

void ContestCardSelectionController::InitCollectionController(
    const Ptr<IContestSlotFilterInfo>& newFilterInfo, std::optional<float> cap) {
    // These two become the baseline for the next TryUpdateCollectionController call.
    filterInfo = newFilterInfo;
    maxBoost = cap;
    Collection::CollectionInitializationData data = ContestEligibleCardsController::GridDataFor(
        PermanentFiltersFor(filterInfo.get(), cap), CollectibleDetail::CollectibleDetailModeData::Contests);
    // The position tab the user was on stays selected from slot to slot.
    data.defaultCategoryFilterKey = collectionController->CurrentCategoryFilterKey().value_or(QString());
    // The pointer is kept in a field so that a later request can change the limit and pass the
    // same object to the grid again.
    collectibleCreationData = std::make_shared<Collectibles::CollectibleCreationData>();
    collectibleCreationData->LayerTypes = {DisplayableItems::LayerType::Count,
                                           DisplayableItems::LayerType::Boost,
                                           DisplayableItems::LayerType::Selection};
    collectibleCreationData->SelectionMode = DisplayableItems::SelectionMode::Single;
    collectibleCreationData->AllowRotation = true;
    collectibleCreationData->SelectionInstanceLimit = cardInstanceLimit;
    data.collectibleCreationData = collectibleCreationData;
    data.collectibleDataController = collectibleDataController;
    // The reset comes after the current category key has been read from the controller above.
    collectionController->Reset();
    collectionController->Initialize(data, false, false);
}

void ContestCardSelectionController::OnCollectibleCreated(
    const Ref<Collectibles::CollectibleController>& view) {
    if (!view || !view->GetModel()) {
        return;
    }
    // A view can be reported more than once. The set keeps it to one handler, as a second one
    // would answer a single selection change twice.
    if (!trackedCollectibles.contains(view.Get())) {
        view->OnSelectionChanged.Add(
            this, [this, card = view](const auto&, int, int) { OnCollectibleSelectionChanged(card); });
        trackedCollectibles.insert(view.Get());
    }
    const CollectibleModelPtr model = view->GetModel();
    // Without an assignment map nothing counts as used, so no card gets blocked.
    const int used = assignedCardIdList ? assignedCardIdList->value(model->Id(), 0) : 0;
    int available = model->OwnedCount();
    if (cardInstanceLimit) {
        available = std::min(available, *cardInstanceLimit);
    }
    // With 3 owned, a limit of 2 and 2 used, available is 2 and the card is blocked; with 1 used
    // it stays selectable. The first test keeps an unassigned card with 0 available from being
    // blocked, since 0 >= 0 would hold.
    if (used >= 1 && used >= available) {
        if (const auto layers = view->LayerController()) {
            if (const auto selection = layers->GetLayer<DisplayableItems::DisplayableItemSelectionLayer>(
                    DisplayableItems::LayerType::Selection)) {
                selection->ForceSetBlocked(true);
                selection->UpdateBlocked();
            }
            layers->EnableLayer(DisplayableItems::LayerType::Boost, false);
            layers->EnableLayer(DisplayableItems::LayerType::Count, false);
        }
    }
}

void ContestCardSelectionController::OnCollectibleDestroyed(
    const Ref<Collectibles::CollectibleController>& view) {
    // The set holds raw pointers, so an entry must go with its view; otherwise a later view at the
    // same address would look as if it already had its handler.
    if (view && trackedCollectibles.remove(view.Get())) {
        view->OnSelectionChanged.RemoveAll(this);
    }
}

void ContestCardSelectionController::OnCollectibleSelectionChanged(
    const Ref<Collectibles::CollectibleController>& view) {
    // Any change of a card's selection, a deselection too, chooses that card.
    const CollectibleModelPtr card = view ? view->GetModel() : nullptr;
    if (!card || card->Id().isEmpty()) {
        OnCancel();
        return;
    }
    // The request is moved out of the fields before the callback runs, so the callback may start
    // the next SelectCardFor without its new state being wiped afterwards. The cancelled callback
    // is dropped, as a request that ends in a card isn't also cancelled.
    const SlotDetailPtr chosenSlot = std::exchange(slot, nullptr);
    const OnSelected selected = std::exchange(onSelected, {});
    onCancelled = {};
    selected(chosenSlot, card);
}

void ContestCardSelectionController::OnCancel() {
    collectionController->Clear();
    // Taken out first for the same reason as in the selection path: the fields are already empty
    // when the callback runs.
    const OwnedCallback<> cancelled = std::exchange(onCancelled, {});
    slot = nullptr;
    onSelected = {};
    cancelled();
}

// Unlike the cancel that follows from a view without a card, this one also deactivates the
// component, after the callback has run.
void ContestCardSelectionController::CancelSelection() {
    OnCancel();
    SetActive(false);
}

} // namespace Vexlin::Contests
