/*
 * Runs the crafting screen: it fetches the hub of crafting sets, narrows it by state filter and
 * search term, and switches between the hub, card selection and confirmation views. Requests
 * raised by the hub list arrive as events, go to the CraftingManager and end in
 * InitializeHubDisplay with the hub that results. That method is the one path to the list: it
 * stores the unfiltered hub and filters a clone, so a new filter or term can start from the full
 * data. Starts, skips and claims that succeed are also announced through the global dispatcher.
 */
#include "features/crafting/presentation/CraftingMasterController.h"

#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/time/Clock.h"
#include "features/crafting/business/CraftingEvents.h"
#include "features/crafting/business/CraftingManager.h"
#include "features/crafting/presentation/CraftingCollectionController.h"
#include "features/crafting/presentation/CraftingHubViews.h"
#include "features/fusion/presentation/hub/FusionHubController.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Crafting {

using Collectibles::CollectibleModelPtr;
using Models::CraftingDefinitionModelPtr;
using Models::CraftingHubInstanceModel;
using Models::CraftingHubInstanceModelPtr;
using Models::CraftingSetDefinitionModelPtr;

namespace {

/// Sorts by `key`, keeping the order of equal ones.
template <class T, class Key>
void SortKeepingTies(QList<T>& items, Key key) {
    // Each item is paired with its starting position because std::ranges::sort does not promise to
    // keep equal items in order.
    QList<std::pair<T, qsizetype>> ranked;
    for (qsizetype at = 0; at < items.size(); ++at) {
        ranked.append({items[at], at});
    }
    std::ranges::sort(ranked, [&key](const auto& left, const auto& right) {
        const auto leftKey = key(left.first);
        const auto rightKey = key(right.first);
        // The position decides only between equal keys, so keys 2, 1, 2 at positions 0, 1, 2 come
        // out as positions 1, 0, 2.
        return leftKey != rightKey ? leftKey < rightKey : left.second < right.second;
    });
    for (qsizetype at = 0; at < items.size(); ++at) {
        items[at] = ranked[at].first;
    }
}

void SortByOrder(QList<CraftingSetDefinitionModelPtr>& sets) {
    SortKeepingTies(sets, [](const CraftingSetDefinitionModelPtr& set) { return set->Order(); });
}

} // namespace

// The filters

QString CraftingMasterController::TranslateSortFilter(const QString& filter) {
    // These texts repeat entries of CraftingSortFilterMenu::Options, so a change to one side has
    // to be made on the other as well.
    if (filter == "Claimable") { // not a term
        return Models::CurrentCraftModel::STATE_CLAIMABLE;
    }
    if (filter == "In Progress") { // not a term
        return Models::CurrentCraftModel::STATE_CRAFTING;
    }
    // An empty result means that no craft state belongs to the filter; PerformSortFilter then
    // leaves the hub as it is.
    return {};
}

// Rewrites the given hub in place, so callers hand it a clone. The unfiltered case shortens the
// full list by removing used-up recipes; a state filter leaves that list alone and sets a filtered
// one beside it.
void CraftingMasterController::PerformSortFilter(CraftingHubInstanceModel& hub, const QString& filter) {
    if (filter == AllFilter) {
        // Has to come before the loop: CraftingSets() returns the filtered list while there is
        // one, and sets missing from it would be lost for good in SetCraftingSets below.
        hub.SetFilteredCraftingSets(std::nullopt);
        QList<CraftingSetDefinitionModelPtr> kept;
        for (const CraftingSetDefinitionModelPtr& set : hub.CraftingSets()) {
            set->ResetFilteredCraftingDefinitions();
            for (const CraftingDefinitionModelPtr& craft : set->AllCraftingDefinitionModels()) {
                if (craft->CraftUsesDepleted()) {
                    set->RemoveCraft(craft->Id());
                }
            }
            // A set whose recipes were all used up goes too, so no empty set reaches the list.
            if (!set->AllCraftingDefinitionModels().isEmpty()) {
                kept.append(set);
            }
        }
        hub.SetCraftingSets(kept);
        return;
    }
    const QString state = TranslateSortFilter(filter);
    if (state.isEmpty()) {
        return;
    }
    hub.SetFilteredCraftingSets(std::nullopt);
    QList<CraftingSetDefinitionModelPtr> kept;
    for (const CraftingSetDefinitionModelPtr& set : hub.CraftingSets()) {
        QList<CraftingDefinitionModelPtr> recipes;
        for (const CraftingDefinitionModelPtr& craft : set->AllCraftingDefinitionModels()) {
            const Models::CurrentCraftModelPtr& run = craft->CurrentCraftModel();
            // A recipe without a current craft has no state to compare, so it never passes a state
            // filter.
            if (run && run->State() == state && !craft->CraftUsesDepleted()) {
                recipes.append(craft);
            }
        }
        if (recipes.isEmpty()) {
            continue;
        }
        SortKeepingTies(recipes, [](const CraftingDefinitionModelPtr& craft) { return craft->SortOrder(); });
        set->SetFilteredCraftingDefinitions(recipes);
        kept.append(set);
    }
    // The filtered list is put in the order of the sets' Order(), ties staying as the hub had
    // them.
    SortByOrder(kept);
    hub.SetFilteredCraftingSets(kept);
}

// Searches what PerformSortFilter left, ignoring case, so it must run after it. An empty term
// changes nothing; a term that matches nothing sets an empty filtered list, which shows no sets
// rather than all of them.
void CraftingMasterController::PerformSearch(CraftingHubInstanceModel& hub, const QString& term) {
    if (term.isEmpty()) {
        return;
    }
    const QString lowered = term.toLower();
    QList<CraftingSetDefinitionModelPtr> kept;
    for (const CraftingSetDefinitionModelPtr& set : hub.CraftingSets()) {
        // A match in the title keeps the set with all the recipes it currently shows. Otherwise
        // only recipes with a matching name stay: with "Iron Sword" and "Oak Bow" in a set titled
        // "Basics", "iron" leaves the first one.
        if (set->Title().toLower().contains(lowered)) {
            kept.append(set);
            continue;
        }
        QList<CraftingDefinitionModelPtr> matching;
        for (const CraftingDefinitionModelPtr& craft : set->CraftingDefinitionModels()) {
            if (craft->Name().toLower().contains(lowered)) {
                matching.append(craft);
            }
        }
        if (!matching.isEmpty()) {
            set->SetFilteredCraftingDefinitions(matching);
            kept.append(set);
        }
    }
    SortByOrder(kept);
    hub.SetFilteredCraftingSets(kept);
}

// Takes expired sets with nothing started off the display; an expired set with a started recipe
// stays, so that it can still be finished or claimed. Expiry is judged on the unfiltered hub,
// since a filter may have hidden the started recipe from the display. The result counts the sets
// found in the hub, even those the display had already dropped.
int CraftingMasterController::RemoveExpiredSets(const CraftingHubInstanceModel& hub,
                                                CraftingHubInstanceModel& display) {
    QList<QString> expired;
    for (const CraftingSetDefinitionModelPtr& set : hub.CraftingSets()) {
        if (!set->IsExpiredNow()) {
            continue;
        }
        // all_of is true for an empty range, so an expired set without recipes counts as unstarted
        // and is removed too.
        const bool unstarted =
            std::ranges::all_of(set->CraftingDefinitionModels(),
                                [](const CraftingDefinitionModelPtr& craft) { return craft->NotStarted(); });
        if (unstarted) {
            expired.append(set->SetId());
        }
    }
    if (expired.isEmpty()) {
        return 0;
    }
    QList<CraftingSetDefinitionModelPtr> shown = display.CraftingSets();
    // Matched by id, because the display is a clone and its sets need not be the same objects as
    // the hub's.
    shown.removeIf([&](const CraftingSetDefinitionModelPtr& set) { return expired.contains(set->SetId()); });
    // The list on display is the filtered one when there is one.
    const bool filtered = display.HasFilteredCraftingSets();
    // The shortened list goes back to where it was read from. Storing it as the full list while a
    // filtered one exists would leave the expired sets on screen.
    if (filtered) {
        display.SetFilteredCraftingSets(shown);
    } else {
        display.SetCraftingSets(shown);
    }
    return static_cast<int>(expired.size());
}

// The screen

void CraftingMasterController::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
    sortFilterMenu->UpdateSortFilter.Add(this, &CraftingMasterController::OnSortFilter);
    craftingHubController->CraftClaimed.Add(this, &CraftingMasterController::OnCraftClaimed);
    craftingHubController->CraftSkipped.Add(this, &CraftingMasterController::OnCraftSkipped);
    craftingHubController->CraftStarted.Add(this, &CraftingMasterController::OnCraftStarted);
    // The id is not used: a craft that becomes claimable leads to a fetch of the whole hub, so the
    // new state comes from the server.
    craftingHubController->CraftClaimable.Add(this, [this] { FetchCrafts(); });
    craftingCollectionController->NavigateToConfirmationView.Add(
        this, [this](const CraftingDefinitionModelPtr& craft, const QList<CollectibleModelPtr>& cards) {
            SetState(CurrentCraftingState::Confirmation);
            confirmationViewController->Init(craft, cards);
        });
    // Cancelling goes back one step: from selection to the hub, and from confirmation to
    // selection.
    craftingCollectionController->OnCancel.Add(this, [this] { SetState(CurrentCraftingState::Hub); });
    confirmationViewController->OnConfirm.Add(this, &CraftingMasterController::StartCraftWithCardModels);
    confirmationViewController->OnCancel.Add(this, [this] { SetState(CurrentCraftingState::Selection); });
    if (const auto manager = CraftingManager::Instance()) {
        manager->OnRefreshExpired.Add(
            this, [this](const CraftingHubInstanceModelPtr& hub) { InitializeHubDisplay(hub, false); });
    }
    if (searchBar) {
        searchBar->OnValueSet.Add(this, &CraftingMasterController::OnSearchChanged);
    }
    SetState(CurrentCraftingState::Hub);
}

// Clears the cache kept under CacheTag, the same tag that InitializeHubDisplay hands to the list.
// Either the manager or the cache may be absent by then.
void CraftingMasterController::OnDestroy() {
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        if (auto* cache = cards->GetCache(CacheTag)) {
            cache->Clear();
        }
    }
    ScreenControllerBase::OnDestroy();
}

void CraftingMasterController::Initialize(const Value& initializerData) {
    SetState(CurrentCraftingState::Hub);
    // Data of another type, or none, leaves the scroll target as it was. The id is only stored
    // here and takes effect when InitializeHubDisplay next passes it on.
    if (const auto* data = initializerData.Unbox<Fusion::CraftingInitializerData>()) {
        craftIdToInitScroll = data->CraftId;
    }
}

// Exactly one of the three roots is active after each call. FetchCrafts also reads the stored
// state to decide on the overlay.
void CraftingMasterController::SetState(CurrentCraftingState state) {
    currentCraftingState = state;
    hubRoot->SetActive(state == CurrentCraftingState::Hub);
    selectionRoot->SetActive(state == CurrentCraftingState::Selection);
    confirmationRoot->SetActive(state == CurrentCraftingState::Confirmation);
}

void CraftingMasterController::ShowOverlay(bool shown) {
    if (shown) {
        loadingScreen->ShowDefault();
    } else {
        loadingScreen->Hide();
    }
}

Task<bool> CraftingMasterController::UpdateDataAsync(CancellationToken) {
    return FetchCrafts();
}

// The result is true on every path, even without a manager or a hub, so it says nothing about
// whether data arrived. When no hub comes back, the sets already on display stay.
Task<bool> CraftingMasterController::FetchCrafts() {
    const auto manager = CraftingManager::Instance();
    if (!manager) {
        co_return true;
    }
    // The overlay is raised only over the hub view, so a fetch does not cover a player who is
    // choosing or confirming cards.
    if (currentCraftingState == CurrentCraftingState::Hub) {
        ShowOverlay(true);
    }
    const CraftingHubInstanceModelPtr hub = co_await manager->GetHubFromServer();
    if (hub) {
        InitializeHubDisplay(hub, false);
    }
    ShowOverlay(false);
    co_return true;
}

// The order of steps matters: the state filter resets any filtered list, so the search must follow
// it, and expired sets are taken out of whatever list those two leave. A null hub keeps the
// present display.
void CraftingMasterController::InitializeHubDisplay(const CraftingHubInstanceModelPtr& hub,
                                                    bool forceRefreshUI) {
    if (!hub) {
        return;
    }
    hubInstanceModel = hub;
    filteredHub = hub->Clone();
    PerformSortFilter(*filteredHub, currentSortFilter);
    PerformSearch(*filteredHub, searchTerm);
    // An expired, unstarted set forces the list to be built anew even if the caller asked only for
    // a refresh.
    const bool expired = RemoveExpiredSets(*hub, *filteredHub) > 0;
    craftingHubController->Init(filteredHub->CraftingSets(), filteredHub->CurrentCraftModelDict(),
                                forceRefreshUI || expired, CacheTag, craftIdToInitScroll);
}

void CraftingMasterController::OnSortFilter(const QString& filter) {
    currentSortFilter = filter;
    sortFilterMenu->HighlightFilter(filter != AllFilter);
    // Before the first hub arrives the choice is only remembered; InitializeHubDisplay applies it
    // once there is data.
    if (hubInstanceModel) {
        InitializeHubDisplay(hubInstanceModel->Clone(), true);
    }
}

void CraftingMasterController::OnSearchChanged(const QString& text) {
    if (text == searchTerm) {
        return;
    }
    searchTerm = text;
    if (hubInstanceModel) {
        InitializeHubDisplay(hubInstanceModel->Clone(), false);
    }
}

// Splits by kind of recipe: one that is not automatic opens the card selection, while an automatic
// one asks for confirmation and lets StartAutoCraft do the rest. The id is taken by value because
// a coroutine may outlive its caller's string.
Task<> CraftingMasterController::OnCraftStarted(QString craftId) {
    const auto manager = CraftingManager::Instance();
    if (!hubInstanceModel || !manager) {
        co_return;
    }
    const CraftingDefinitionModelPtr recipe = hubInstanceModel->CraftDefinitionsDict().Get(craftId);
    if (!recipe) {
        co_return;
    }
    if (!recipe->IsAutoCraft()) {
        SetState(CurrentCraftingState::Selection);
        craftingCollectionController->Initialize(
            SelectedCraft(recipe, recipe->RecipeModel().RecipeInputModel().NumRequired()));
        co_return;
    }
    // An automatic recipe that is short of cards is ignored without a popup: 3 owned of 5 required
    // stops here, 5 of 5 goes on.
    if (recipe->Progress().OwnedCount < recipe->Progress().Required) {
        co_return;
    }
    const auto inputs = manager->GetDefinitionInputForCraft(craftId);
    const StringMap<int> counts = inputs ? *inputs : StringMap<int>();
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return;
    }
    // The callback holds copies of the id and counts, since the player may answer long after this
    // method has returned.
    popups->Instantiate(I2Loc::Get("Crafting/Confirmation Title"), std::nullopt, I2Loc::Get("Common/Confirm"),
                        I2Loc::Get("Common/Cancel"),
                        PopupCallback(this, [this, craftId, counts] { StartAutoCraft(craftId, counts); }),
                        PopupCallback(this, [] {}));
}

Task<> CraftingMasterController::StartAutoCraft(QString craftId, StringMap<int> inputs) {
    const auto manager = CraftingManager::Instance();
    if (!manager) {
        co_return;
    }
    // The ids are read before the map is moved into StartCraftAsync; afterwards its content can no
    // longer be relied on.
    const QStringList cardIds = inputs.Keys();
    ShowOverlay(true);
    const CraftingManager::Outcome started = co_await manager->StartCraftAsync(craftId, std::move(inputs));
    ShowOverlay(false);
    if (!started.Hub) {
        co_return;
    }
    // Comes before PublishStarted, which looks the recipe up in the hub stored here and needs its
    // new remaining time. It also runs after a refused start, as long as a hub came back.
    InitializeHubDisplay(manager->HubInstanceModel(), false);
    if (started.Success) {
        PublishStarted(craftId, cardIds);
    }
}

Task<> CraftingMasterController::StartCraftWithCardModels(QList<CollectibleModelPtr> cards, QString craftId) {
    const auto manager = CraftingManager::Instance();
    if (!manager) {
        co_return;
    }
    // The manager wants a count per card id, so cards A, A, B become A: 2 and B: 1. Null entries
    // are skipped.
    StringMap<int> counts;
    for (const CollectibleModelPtr& card : cards) {
        if (card) {
            counts[card->Id()] += 1;
        }
    }
    const QStringList cardIds = counts.Keys();
    ShowOverlay(true);
    const CraftingManager::Outcome started = co_await manager->StartCraftAsync(craftId, std::move(counts));
    ShowOverlay(false);
    // Without a hub in the outcome the view does not change, so the player keeps the confirmation
    // and the chosen cards.
    if (!started.Hub) {
        co_return;
    }
    InitializeHubDisplay(manager->HubInstanceModel(), false);
    // A refused start has been explained by the manager; either way the screen goes back to the hub.
    if (started.Success) {
        PublishStarted(craftId, cardIds);
    }
    SetState(CurrentCraftingState::Hub);
    craftingCollectionController->Reset();
}

void CraftingMasterController::PublishStarted(const QString& craftId, const QStringList& cardIds) {
    const CraftingDefinitionModelPtr recipe =
        hubInstanceModel ? hubInstanceModel->CraftDefinitionsDict().Get(craftId) : nullptr;
    if (!recipe) {
        return;
    }
    const TimeSpan remaining = recipe->CurrentTimeRemaining();
    // Short crafts are not announced; a remaining time equal to the limit still counts as short.
    if (remaining <= TimeSpan::FromSeconds(NON_SPAM_AMOUNT_OF_SECONDS)) {
        return;
    }
    // The event carries the moment the craft ends, worked out from the current time plus what
    // remains.
    Collectibles::CraftingStartedEvent event = StartedEvent(Clock::Now() + remaining, recipe);
    for (const QString& id : cardIds) {
        if (!event.CollectibleIdsUsed.contains(id)) {
            event.CollectibleIdsUsed.append(id);
        }
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(event);
}

Task<> CraftingMasterController::OnCraftSkipped(QString craftId, int cost) {
    const auto manager = CraftingManager::Instance();
    if (!manager) {
        co_return;
    }
    ShowOverlay(true);
    const CraftingManager::Outcome skipped = co_await manager->SkipCraft(craftId, cost);
    ShowOverlay(false);
    if (!skipped.Hub) {
        co_return;
    }
    InitializeHubDisplay(skipped.Hub, false);
    // The skip is announced only if it succeeded and the returned hub still lists the recipe; the
    // display is refreshed either way.
    if (skipped.Success && skipped.Hub->CraftDefinitionsDict().Contains(craftId)) {
        Collectibles::CraftingSkippedEvent event;
        event.CraftId = craftId;
        GlobalEventDispatcher::Dispatcher().Dispatch(event);
    }
}

Task<> CraftingMasterController::OnCraftClaimed(QString craftId, bool canCraftAgain) {
    const auto manager = CraftingManager::Instance();
    if (!manager) {
        co_return;
    }
    const CraftingManager::Outcome claimed = co_await manager->ClaimCraftAsync(craftId);
    if (!claimed.Hub) {
        co_return;
    }
    if (claimed.Success) {
        const CraftingDefinitionModelPtr listed = claimed.Hub->CraftDefinitionsDict().Get(craftId);
        Collectibles::CraftingCollectedEvent event;
        // The claimed recipe may no longer be in the returned hub, so the requested id stands in
        // and the event is still sent.
        event.CraftId = listed ? listed->Id() : craftId;
        GlobalEventDispatcher::Dispatcher().Dispatch(event);
    }
    // A recipe that cannot be crafted again forces a full rebuild of the list; one that can is
    // left to the ordinary refresh.
    InitializeHubDisplay(claimed.Hub, !canCraftAgain);
}

} // namespace Vexlin::Crafting
