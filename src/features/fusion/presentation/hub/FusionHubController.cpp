/*
 * Runs the fusion hub: a pooled, recycled list of recipes with a group dropdown and a search, and
 * the craft, skip and claim actions started from its cells. Cells raise events with themselves as
 * sender, the view turns the sender into a list index, and the controller acts on the recipe.
 * Handlers change the shared state (selectedGroupId, search, shown, cachedHubModel) and then call
 * StartUpdateData. UpdateDataAsync asks the server when cachedHubModel is empty and otherwise
 * rebuilds the list from the cached model, so a handler that needs fresh data must reset the cache
 * first. The open detail screen shares its init data with the controller, which swaps in the new
 * recipe model after each rebuild.
 */
#include "features/fusion/presentation/hub/FusionHubController.h"

#include "cards/collectibles/CollectibleEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/SceneNames.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/time/Clock.h"
#include "features/activity/business/ActivityManager.h"
#include "features/crafting/business/CraftingEvents.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/presentation/hub/FusionDetailController.h"
#include "features/fusion/presentation/hub/FusionRewardsPopup.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPorts.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::Fusion {

using Collectibles::CollectibleModelPtr;

namespace {

bool Contains(const QString& text, const QString& part) {
    return text.contains(part, Qt::CaseInsensitive);
}

} // namespace

// The list

void FusionHubView::Awake() {
    // A list that is already initialized keeps its dropdown options; otherwise they are emptied
    // until Show fills them.
    RecyclePooledScrollView::Awake();
    modeDropdown->OnValueChanged.Add(this, &FusionHubView::DropdownValueChanged);
    if (!Initialized()) {
        modeDropdown->Clear();
    }
    if (sortFilterView) {
        sortFilterView->SearchEvent.Add(this, [this](const QString& text) { SearchEvent.Raise(text); });
    }
}

Ref<QObject> FusionHubView::LoadingScreenTarget() const {
    return loadingScreenTarget ? Ref<QObject>(loadingScreenTarget.GetRef())
                               : RecyclePooledScrollView::LoadingScreenTarget();
}

// The entries are pairs of group id and title, in dropdown order. An empty recipe list is allowed
// and gives a list of size 0.
void FusionHubView::Show(const QList<std::pair<QString, QString>>& entries, int selectedIndex,
                         const QList<FusionDefinitionModelPtr>& shownRecipes, const QString& cacheTag) {
    // The tag, titles and recipes are stored before the dropdown and the list are touched, because
    // DropdownValueChanged and OnViewUpdated read them by index and would otherwise look into the
    // previous data.
    collectiblesCacheTag = cacheTag;
    titles = entries;
    recipes = shownRecipes;
    QStringList labels;
    for (const auto& [key, title] : titles) {
        labels.append(title);
    }
    // The index is held inside the labels: with 3 labels a selectedIndex of 5 becomes 2, and with
    // no labels the upper bound is max(0, -1) = 0, so the result is 0 and std::clamp keeps a valid
    // range.
    modeDropdown->SetOptions(
        DropdownPopupData(labels, std::clamp(selectedIndex, 0, std::max(0, int(labels.size()) - 1))));
    PooledScrollViewCore::Show(static_cast<int>(recipes.size()));
}

void FusionHubView::SetIsFiltered(bool searching, bool filtered, int totalCount) {
    if (sortFilterView) {
        sortFilterView->SetIsFiltered(searching, filtered, totalCount);
    }
}

int FusionHubView::GetDropdownCurrentOptionsCount() const {
    return modeDropdown->CurrentOptionsCount();
}

// Turns a dropdown position into a group id. The first entry the hub passes has an empty id and
// stands for all crafts; a position outside titles gives the same empty id.
void FusionHubView::DropdownValueChanged(int index) {
    const QString key = index >= 0 && index < titles.size() ? titles[index].first : QString();
    ModeChanged.Raise(key);
}

// Searches the pool for the cell and returns the list index it serves now, or -1 when the pool no
// longer holds it.
int FusionHubView::IndexOf(const Ref<FusionDefinitionItem>& item) const {
    for (const auto& [view, index] : viewPool) {
        if (view.As<FusionDefinitionItem>() == item) {
            return index;
        }
    }
    return -1;
}

// Subscribes to the cell's events and then fills it. The subscriptions must match those removed in
// OnViewRemoved, since cells are pooled and one left behind would still forward after the cell had
// gone.
void FusionHubView::OnViewAdded(const Ref<FusionHubDefinitionItem>& cell, int index) {
    if (!cell) {
        return;
    }
    // Builds a handler that passes a cell's event on to one of this view's events. The index is
    // looked up when the event comes, not captured here, because a pooled cell can serve another
    // row by then; an event from a cell outside the pool is dropped. The target is captured by
    // reference, which holds because each one passed below is a member of this view.
    const auto forward = [this](CellEvent& target) {
        return
            [this, &target](const Ref<FusionDefinitionItem>& item, const FusionDefinitionModelPtr& recipe) {
                if (const int at = IndexOf(item); at >= 0) {
                    target.Raise(at, recipe);
                }
            };
    };
    cell->SkipCraftClicked.Add(this, forward(SkipCraftClicked));
    cell->CraftDetailsClicked.Add(this, forward(CraftDetailsClicked));
    cell->CraftTimerCompleted.Add(this, forward(CraftTimerCompleted));
    cell->GroupTimerCompleted.Add(this, forward(GroupTimerCompleted));
    cell->ShowRewardClicked.Add(this, forward(ShowRewardClicked));
    // Written out by hand because this event carries an extra flag that the shared handler has no
    // parameter for.
    cell->ClaimCraftClicked.Add(this, [this](const Ref<FusionDefinitionItem>& item,
                                             const FusionDefinitionModelPtr& recipe, bool again) {
        if (const int at = IndexOf(item); at >= 0) {
            ClaimCraftClicked.Raise(at, recipe, again);
        }
    });
    OnViewUpdated(cell, index);
}

void FusionHubView::OnViewRemoved(const Ref<FusionHubDefinitionItem>& cell, int) {
    if (!cell) {
        return;
    }
    cell->SkipCraftClicked.RemoveAll(this);
    cell->CraftDetailsClicked.RemoveAll(this);
    cell->CraftTimerCompleted.RemoveAll(this);
    cell->GroupTimerCompleted.RemoveAll(this);
    cell->ShowRewardClicked.RemoveAll(this);
    cell->ClaimCraftClicked.RemoveAll(this);
    cell->Hide();
}

// Fills a cell only while it is the view found at that index, so a late update can't put one row's
// recipe into a cell that serves another. A null recipe or an index past the list shows the
// loading state instead.
void FusionHubView::OnViewUpdated(const Ref<FusionHubDefinitionItem>& cell, int index) {
    if (!cell || FirstTypedViewAt(index) != cell) {
        return;
    }
    if (index >= 0 && index < recipes.size() && recipes[index]) {
        cell->Show(recipes[index], collectiblesCacheTag);
    } else {
        cell->ShowLoading();
    }
}

void FusionHubView::RefreshAt(int index) {
    if (const Ref<FusionHubDefinitionItem> cell = FirstTypedViewAt(index)) {
        OnViewUpdated(cell, index);
    }
}

// The hub

void FusionHubController::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
    view->ModeChanged.Add(this, &FusionHubController::OnModeChanged);
    view->SearchEvent.Add(this, &FusionHubController::OnSearchEvent);
    // The last argument, the claim-again flag, is dropped here: the hub treats both kinds of claim
    // alike.
    view->ClaimCraftClicked.Add(this, [this](int index, const FusionDefinitionModelPtr& recipe, bool) {
        OnClaimCraftClicked(index, recipe);
    });
    view->CraftDetailsClicked.Add(this, &FusionHubController::OnCraftDetailsClicked);
    view->SkipCraftClicked.Add(this, &FusionHubController::OnSkipCraftClicked);
    view->CraftTimerCompleted.Add(this, &FusionHubController::OnCraftTimerCompleted);
    view->GroupTimerCompleted.Add(this, &FusionHubController::OnGroupTimerCompleted);
    view->ShowRewardClicked.Add(this, [this](int, const FusionDefinitionModelPtr& recipe) {
        if (recipe) {
            OnShowReward(recipe->RedeemableToShow());
        }
    });
    refreshPanel->OnRefresh.Add(this, &FusionHubController::RefreshAndScrollToTop);
    GlobalEventDispatcher::Dispatcher().AddListener(this, &FusionHubController::OnRedemptionAcquired);
}

// Remembers the group to open on; an empty id means none. The choice is applied later, in
// UpdateDataAsync, because the groups must be there before the id can be looked up.
void FusionHubController::Initialize(const Value& initializerData) {
    if (const auto* data = initializerData.Unbox<CraftingInitializerData>()) {
        groupIdToInitialize = data->GroupId.isEmpty() ? std::nullopt : std::optional(data->GroupId);
    }
}

// Only marks the data as stale. The reload waits until the hub becomes visible, so several
// acquisitions in a row cost one request.
void FusionHubController::OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event) {
    if (!event.Collectibles.isEmpty()) {
        requiresRefresh = true;
    }
}

void FusionHubController::OnCanvasVisible() {
    OnBecomeVisible();
    ScreenControllerBase::OnCanvasVisible();
}

// Reloads from the server if something was acquired since the last good update. The flag is
// cleared in UpdateDataAsync after a successful rebuild, not here, so after a failed request the
// next time the hub becomes visible tries again.
void FusionHubController::OnBecomeVisible() {
    if (!requiresRefresh) {
        return;
    }
    cachedHubModel.reset();
    if (fusionDetailController) {
        fusionDetailController->ShowRefreshing();
    }
    Refresh();
}

void FusionHubController::Refresh() {
    view->ShowRefreshing();
    StartUpdateData();
}

// Dropping the cache makes the next update ask the server. Clearing shown before ShowDataLoading
// selects the full loading state instead of the refreshing one.
void FusionHubController::RefreshAndScrollToTop() {
    cachedHubModel.reset();
    shown = false;
    ShowDataLoading();
    Refresh();
}

void FusionHubController::ShowDataLoading() {
    if (shown) {
        view->ShowRefreshing();
    } else {
        view->ShowLoading();
    }
}

FusionGroupModelPtr FusionHubController::GroupOf(const QString& groupId) const {
    for (const FusionGroupModelPtr& group : groups) {
        if (group && group->GroupId == groupId) {
            return group;
        }
    }
    return nullptr;
}

// Picks the recipes to list, leaving out null and hidden ones, in the order of their source. With
// a selected group, only its own recipes are taken and the search narrows them by name. Without
// one, or when the id matches no group, the whole hub is the source and the search also looks at
// group titles.
QList<FusionDefinitionModelPtr>
FusionHubController::BuildList(const FusionHubModel& hub, const QList<FusionGroupModelPtr>& groups,
                               const std::optional<QString>& search,
                               const std::optional<QString>& selectedGroupId) {
    const auto visible = [](const FusionDefinitionModelPtr& recipe) {
        return recipe && recipe->State() != FusionState::Hidden;
    };
    FusionGroupModelPtr selected;
    for (const FusionGroupModelPtr& group : groups) {
        if (group && selectedGroupId && group->GroupId == *selectedGroupId) {
            selected = group;
        }
    }
    QList<FusionDefinitionModelPtr> result;
    const QString text = search.value_or(QString());
    if (selected) {
        for (const FusionDefinitionModelPtr& recipe :
             selected->Definitions.value_or(QList<FusionDefinitionModelPtr>())) {
            if (visible(recipe) && (text.isEmpty() || Contains(recipe->Name(), text))) {
                result.append(recipe);
            }
        }
        return result;
    }
    // No group and no search: everything visible in the hub is listed.
    if (text.isEmpty()) {
        for (const FusionDefinitionModelPtr& recipe : hub.FlattenedDefinitionList()) {
            if (visible(recipe)) {
                result.append(recipe);
            }
        }
        return result;
    }
    // A group whose title matches brings every recipe of its ids, beside every recipe whose name matches.
    QSet<QString> matchedRecipes;
    // For the search "gold", a group titled "Golden Week" brings in all its visible recipes
    // whatever their names, and a recipe "Gold Dragon" from another group comes in by its own
    // name. Ids are collected first and the hub's list is walked afterwards, so the result keeps
    // the hub's order rather than the order of the matches.
    for (const FusionGroupModelPtr& group : groups) {
        if (!group || !Contains(group->Title, text)) {
            continue;
        }
        for (const FusionDefinitionModelPtr& recipe :
             group->Definitions.value_or(QList<FusionDefinitionModelPtr>())) {
            if (visible(recipe)) {
                matchedRecipes.insert(recipe->CraftingDefinitionId());
            }
        }
    }
    for (const FusionDefinitionModelPtr& recipe : hub.FlattenedDefinitionList()) {
        if (!visible(recipe)) {
            continue;
        }
        if (matchedRecipes.contains(recipe->CraftingDefinitionId()) || Contains(recipe->Name(), text)) {
            result.append(recipe);
        }
    }
    return result;
}

// Marks the recipes that start a new group in the list, by comparing each with the key of the
// group before it. For two claimable recipes followed by groups A, A, B the marks are true, false,
// true, false, true. It relies on recipes of one group standing next to each other: a group that
// comes back after another one is marked again.
void FusionHubController::UpdateFirstDefinitionsToShowHeader(const QList<FusionDefinitionModelPtr>& shown) {
    QString key;
    for (const FusionDefinitionModelPtr& recipe : shown) {
        if (!recipe) {
            continue;
        }
        const GroupInfo& group = recipe->GroupInfo();
        if (group.ClaimableGroup) {
            // A claimable recipe is marked only while no key is set, that is, at the head of the
            // list. Further down it gets no mark and leaves the key alone, so it doesn't break up
            // the group around it.
            recipe->IsFirstDefinition = key.isEmpty();
            if (key.isEmpty()) {
                key = FusionGroupModel::ClaimableGroupId;
            }
        } else {
            recipe->IsFirstDefinition = group.Id != key;
            key = group.Id;
        }
    }
}

// Drops groups with nothing left to show, and the selection if its group went with them. The
// groups come from the cached model when the current list is empty, as after a new fetch, and
// otherwise the list from the last run is thinned further. Afterwards groups holds no null
// entries, which UpdateView relies on when it reads ids and titles.
void FusionHubController::RefreshMyFusionGroups() {
    if (!cachedHubModel) {
        return;
    }
    QList<FusionGroupModelPtr> kept;
    for (const FusionGroupModelPtr& group : groups.isEmpty() ? cachedHubModel->MyFusionGroups() : groups) {
        const QList<FusionDefinitionModelPtr> recipes =
            group ? group->Definitions.value_or(QList<FusionDefinitionModelPtr>())
                  : QList<FusionDefinitionModelPtr>();
        // A claimable group stays while at least one recipe can still be claimed; another group
        // stays while at least one recipe is not hidden. A group without definitions goes in both
        // cases, since any_of over an empty list is false.
        const bool keep =
            group &&
            std::any_of(recipes.cbegin(), recipes.cend(), [&](const FusionDefinitionModelPtr& recipe) {
                return recipe && (group->IsClaimableGroup ? recipe->State() == FusionState::Claimable
                                                          : recipe->State() != FusionState::Hidden);
            });
        if (keep) {
            kept.append(group);
        } else {
            shown = false;
        }
    }
    groups = kept;
    // The search goes together with the selection, so the user lands on the unfiltered list of all
    // crafts.
    if (selectedGroupId && !GroupOf(*selectedGroupId)) {
        selectedGroupId.reset();
        search.reset();
        shown = false;
    }
}

// Gets the hub if there is no cached one, then rebuilds groups, list and view from it. Returns
// false without touching the view when the request was cancelled or gave no hub.
Task<bool> FusionHubController::UpdateDataAsync(CancellationToken token) {
    if (!cachedHubModel) {
        isUpdating = true;
        const auto manager = FusionManager::Instance();
        FusionHubModelPtr hub = manager ? co_await manager->GetHubFromServer(token) : nullptr;
        // Checked before anything is stored, so the answer to a cancelled request can't replace
        // the current model.
        if (token.IsCancelled()) {
            co_return false;
        }
        isUpdating = false;
        cachedHubModel = hub;
        // Emptied so that RefreshMyFusionGroups takes the groups of the new model instead of
        // filtering those of the old one.
        groups.clear();
        if (!hub) {
            // The manager has shown why; the list stays as it was.
            co_return false;
        }
    }
    RefreshMyFusionGroups();
    // The requested group is applied once, after the groups are ready, so later updates don't undo
    // the user's own choice. An id that matches no remaining group opens the list of all crafts.
    if (!initalized && groupIdToInitialize) {
        initalized = true;
        selectedGroupId = GroupOf(*groupIdToInitialize) ? groupIdToInitialize : std::nullopt;
    }
    for (const FusionDefinitionModelPtr& recipe : cachedHubModel->FlattenedDefinitionList()) {
        if (recipe) {
            recipe->CheckIfEnded();
        }
    }
    // The recipes have been checked for their end before this, because BuildList filters on their
    // state. The header marks come after it, since they depend on which recipes are neighbours in
    // the final list.
    list = BuildList(*cachedHubModel, groups, search, selectedGroupId);
    UpdateFirstDefinitionsToShowHeader(list);
    requiresRefresh = false;
    UpdateView();
    co_return true;
}

void FusionHubController::UpdateView() {
    // All crafts takes dropdown position 0, so each group sits one place later than in groups: the
    // group at position 2 is selected with index 3. With no selection the index stays 0.
    QList<std::pair<QString, QString>> titles{{QString(), I2Loc::Get("Crafting/ALL_CRAFTS")}};
    int selectedIndex = 0;
    for (int position = 0; position < groups.size(); ++position) {
        titles.append({groups[position]->GroupId, groups[position]->Title});
        if (selectedGroupId && groups[position]->GroupId == *selectedGroupId) {
            selectedIndex = position + 1;
        }
    }
    if (!shown) {
        view->ShowLoading();
    }
    view->Show(titles, selectedIndex, list, COLLECTIBLES_CACHE_TAG);
    view->SetIsFiltered(search.has_value(), false, -1);
    // An open detail screen still holds the recipe of the earlier model. It is matched by
    // definition id and given the new object, and the shared init data is updated with it so that
    // the next rebuild compares against the current recipe.
    if (fusionDetailController && fusionDetailSceneData && fusionDetailSceneData->Model && cachedHubModel) {
        FusionDefinitionModelPtr fresh;
        for (const FusionDefinitionModelPtr& recipe : cachedHubModel->FlattenedDefinitionList()) {
            // The entry in the claimable group is skipped: the detail screen follows the recipe
            // under its regular group.
            if (recipe && !recipe->GroupInfo().ClaimableGroup &&
                recipe->CraftingDefinitionId() == fusionDetailSceneData->Model->CraftingDefinitionId()) {
                fresh = recipe;
                break;
            }
        }
        if (fresh) {
            fusionDetailSceneData->Model = fresh;
            fusionDetailController->Refresh(fresh, false);
        } else {
            // The recipe is gone from the hub, so the screen keeps what it has and only the
            // refreshing state, which OnBecomeVisible may have started, is ended.
            fusionDetailController->HideRefreshing();
        }
    }
    shown = true;
}

// Ignores a choice that is already in effect, and any choice while a server request runs. An id
// without a group falls back to all crafts.
void FusionHubController::OnModeChanged(const QString& groupId) {
    const std::optional<QString> requested = groupId.isEmpty() ? std::nullopt : std::optional(groupId);
    if (requested == selectedGroupId || isUpdating) {
        return;
    }
    const FusionGroupModelPtr group = requested ? GroupOf(*requested) : nullptr;
    selectedGroupId = group ? requested : std::nullopt;
    // Tracked before shown is cleared below, so a change made while the list is still loading is
    // not counted.
    if (shown) {
        AnalyticsMetadata metadata;
        metadata.Set("group_id", groupId);
        metadata.Set("group_name", group ? Value(group->Title) : Value());
        AnalyticsManager::ImmediateTrackEventMetadata("fusion.group_changed", metadata);
    }
    shown = false;
    ShowDataLoading();
    StartUpdateData();
}

void FusionHubController::OnSearchEvent(const QString& value) {
    const std::optional<QString> next = value.isEmpty() ? std::nullopt : std::optional(value);
    // The same term sent again is not stored or tracked a second time, but the list is still
    // rebuilt.
    if (next != search) {
        search = next;
        if (shown) {
            AnalyticsMetadata metadata;
            metadata.Set("search_term", value);
            AnalyticsManager::ImmediateTrackEventMetadata("fusion.search", metadata);
        }
    }
    shown = false;
    ShowDataLoading();
    StartUpdateData();
}

// Tells whether a recipe's group is over. The expiry time counts in both modes, the end time only
// with byEnd. With an end at 10:00 and an expiry at 12:00, at 11:00 the recipe can't be opened or
// started any more (byEnd true) but can still be claimed (byEnd false). The exact moment counts as
// over, a missing time doesn't end anything, and null recipes and claimable entries give false.
bool FusionHubController::HasEnded(const FusionDefinitionModelPtr& recipe, bool byEnd) {
    if (!recipe || recipe->GroupInfo().ClaimableGroup) {
        return false;
    }
    const DateTime now = Clock::UtcNow();
    const GroupInfo& group = recipe->GroupInfo();
    return (byEnd && group.EndsAt && *group.EndsAt <= now) || (group.ExpiresAt && *group.ExpiresAt <= now);
}

void FusionHubController::OnCraftDetailsClicked(int, const FusionDefinitionModelPtr& recipe) {
    if (recipe) {
        OpenCraft(recipe);
    }
}

// Goes to the card selection first when the recipe can be started and its first requirement leaves
// a choice of cards; otherwise it opens the details directly. The recipe is taken by value so that
// it outlives the waits below.
Task<> FusionHubController::OpenCraft(FusionDefinitionModelPtr recipe) {
    const QList<FusionRequirementModel>& requirements = recipe->FusionRequirements();
    // The order matters: the empty check must come before first(), which needs at least one
    // element.
    if (recipe->State() != FusionState::NotStarted || !recipe->CanCraft() ||
        recipe->IsLockedByParentCraft() || requirements.isEmpty() ||
        requirements.first().RequirementType == FusionRequirementType::SpecificCollectible) {
        ShowCraftDetails(recipe, std::nullopt);
        co_return;
    }
    const CancellationSource selection;
    ScenePopupData popup;
    popup.CancellationToken = selection.Token();
    popup.ShowBottomIndent = true;
    popup.MinMargin = 400;
    popup.MaxMargin = 0;
    popup.AllowClose = false;
    popup.ShowBackButton = false;
    popup.ShowDragBottom = true;
    popup.ForceCloseAnimation = true;
    const auto [chosen, code, error] =
        co_await FusionDetailController::ShowSelectionScreen(popup, recipe, 0, std::nullopt);
    // Only a successful answer with at least one card leads on to the details. The selection popup
    // is closed before the detail popup opens.
    if (chosen && Collection::TotalCount(chosen) >= 1 && code == GeneralResponseCode::SUCCESS) {
        if (PopupPorts::ClosePopup) {
            co_await PopupPorts::ClosePopup();
        }
        ShowCraftDetails(recipe, chosen);
        co_return;
    }
    // Nothing usable was chosen, so the selection is cancelled and closed, and the user is back at
    // the hub.
    selection.Cancel();
    if (PopupPorts::ClosePopup) {
        co_await PopupPorts::ClosePopup();
    }
}

// Opens the detail popup for a recipe, with cards already chosen for its first requirement if
// there are any. A recipe whose group has ended gets the not-available popup instead.
void FusionHubController::ShowCraftDetails(const FusionDefinitionModelPtr& recipe,
                                           std::optional<CollectibleSelection> selected) {
    if (HasEnded(recipe, true)) {
        ShowCraftNotAvailablePopupAndRefresh();
        return;
    }
    const CancellationSource popupCancellation;
    // Kept so that CloseDetail can cancel this popup later.
    detailPopupCancellation = popupCancellation;
    auto initData = std::make_shared<FusionDetailInitData>();
    initData->Model = recipe;
    initData->SelectedCollectibles = std::move(selected);
    initData->CloseCallback = OwnedCallback<>(this, &FusionHubController::CloseDetail);
    initData->OnTryCraftCallback = {this, &FusionHubController::OnTryCraftCallback};
    initData->OnCraftStartedCallback =
        OwnedCallback<const std::shared_ptr<FusionInstanceDTO>&, const std::optional<FusionProgressMap>&>(
            this, &FusionHubController::OnCraftStarted);
    initData->OnShowReward =
        OwnedCallback<const std::optional<Redemption::Redeemable>&>(this, &FusionHubController::OnShowReward);
    // The popup creates the controller itself, so the hub learns of it through this callback.
    // Until then fusionDetailController may be null, which is why its users check it.
    initData->OnInitialized = OwnedCallback<const Ref<FusionDetailController>&>(
        this, [this](const Ref<FusionDetailController>& controller) { fusionDetailController = controller; });
    // The same object goes to the detail screen and stays here, so a model that UpdateView puts in
    // it is seen by both.
    fusionDetailSceneData = initData;
    ScenePopupData popup;
    popup.CancellationToken = popupCancellation.Token();
    popup.MinMargin = 400;
    popup.MaxMargin = 0;
    popup.ClearNavigationStack = true;
    popup.AllowClose = false;
    popup.ShowBackButton = false;
    popup.ShowDragBottom = true;
    popup.ForceCloseAnimation = true;
    // Covers the popup ending without CloseDetail. Both references must go, or later updates would
    // work on a screen that is closed.
    popup.OnComplete = OwnedCallback<const bool&, GeneralResponseCode, const QString&>(
        this, [this](const bool&, GeneralResponseCode, const QString&) {
            fusionDetailController = nullptr;
            fusionDetailSceneData.reset();
        });
    if (PopupPorts::ShowScenePopup) {
        PopupPorts::ShowScenePopup(popup, SceneNames::FusionDetail(), ScreenUrls::FusionDetail,
                                   Value::Box(initData));
    }
    AnalyticsManager::TrackCraftingEvent("crafting.viewed_more_details", recipe->CraftingDefinitionId());
}

// Forgets the screen before cancelling and closing it, so that nothing run by the closing finds
// the old controller here.
void FusionHubController::CloseDetail() {
    fusionDetailController = nullptr;
    fusionDetailSceneData.reset();
    if (detailPopupCancellation && !detailPopupCancellation->IsCancelled()) {
        detailPopupCancellation->Cancel();
    }
    if (PopupPorts::ClosePopup) {
        PopupPorts::ClosePopup();
    }
}

bool FusionHubController::OnTryCraftCallback(const FusionDefinitionModelPtr& recipe) {
    // The null check is needed beside HasEnded, which answers false for a null recipe.
    if (recipe && !HasEnded(recipe, true)) {
        return true;
    }
    ShowCraftNotAvailablePopupAndRefresh();
    return false;
}

// Closes the details and carries the start over into the cached model, so the list is rebuilt
// without another server request. If the recipe isn't in the model, nothing more happens.
void FusionHubController::OnCraftStarted(const std::shared_ptr<FusionInstanceDTO>& instance,
                                         const std::optional<FusionProgressMap>& progress) {
    CloseDetail();
    if (!cachedHubModel || !instance) {
        return;
    }
    FusionDefinitionModelPtr started;
    for (const FusionDefinitionModelPtr& recipe : cachedHubModel->FlattenedDefinitionList()) {
        if (recipe && !recipe->GroupInfo().ClaimableGroup &&
            recipe->CraftingDefinitionId() == instance->CraftingDefinitionId) {
            started = recipe;
            break;
        }
    }
    if (!started) {
        return;
    }
    started->SetCraftStarted(*instance);
    // Read after SetCraftStarted, because the time remaining depends on the started instance. The
    // event goes out only for crafts longer than NON_SPAM_AMOUNT_OF_SECONDS.
    const TimeSpan remaining = started->TimeRemaining();
    if (remaining > TimeSpan::FromSeconds(NON_SPAM_AMOUNT_OF_SECONDS)) {
        GlobalEventDispatcher::Dispatcher().Dispatch(
            Crafting::StartedEvent(Clock::Now() + remaining, started, {}));
    }
    if (progress) {
        cachedHubModel->UpdateProgress(*progress);
    }
    ShowDataLoading();
    StartUpdateData();
}

// Claims on the server first and changes local state only on success. The recipe is held by value,
// and the instance id is copied before the wait because the recipe's own state may change during
// it.
Task<> FusionHubController::OnClaimCraftClicked(int, FusionDefinitionModelPtr recipe) {
    if (!recipe) {
        co_return;
    }
    if (recipe->CraftingInstanceId().isEmpty()) {
        VELog::LogError("Crafting instance id is null!");
    }
    if (HasEnded(recipe, false)) {
        ShowCraftNotAvailablePopupAndRefresh();
        co_return;
    }
    const auto manager = FusionManager::Instance();
    if (!manager) {
        co_return;
    }
    const QString instanceId = recipe->CraftingInstanceId();
    const FusionManager::ClaimResult claimed = co_await manager->ClaimFusionAsync(instanceId);
    if (!claimed.Success) {
        co_return;
    }
    Collectibles::CraftingCollectedEvent collected;
    collected.CraftId = instanceId;
    GlobalEventDispatcher::Dispatcher().Dispatch(collected);
    if (const auto activities = Activity::ActivityManager::Instance()) {
        activities->RefreshActivity(ActivityType::Fusion, -1, true);
    }
    // Checked again after the wait, during which another handler may have dropped the model.
    if (cachedHubModel) {
        for (const FusionDefinitionModelPtr& other : cachedHubModel->FlattenedDefinitionList()) {
            // Recipes that depend on the claimed one count one more claim of their parent, for
            // example from 2 to 3; those without a count are left alone.
            if (other && other->ParentCraftId() == recipe->CraftingDefinitionId() &&
                other->ParentCraftNumClaimed) {
                *other->ParentCraftNumClaimed += 1;
            }
        }
        for (const FusionDefinitionModelPtr& same : cachedHubModel->FlattenedDefinitionList()) {
            // Every entry with this definition id is updated, since one recipe can be listed both
            // as claimable and under its regular group.
            if (same && same->CraftingDefinitionId() == recipe->CraftingDefinitionId()) {
                same->SetCraftClaimed(claimed.UserCount, claimed.GlobalCount);
            }
        }
    }
    // Once the group's end has passed, the claim may have been the last thing keeping the recipe
    // there, so the model is dropped and the next update asks the server.
    if (HasEnded(recipe, true)) {
        cachedHubModel.reset();
    }
    ShowDataLoading();
    StartUpdateData();
}

// Offers to pay for skipping the wait. Without a profile the balance counts as 0.
void FusionHubController::OnSkipCraftClicked(int index, const FusionDefinitionModelPtr& recipe) {
    if (!recipe) {
        return;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    const auto profile = Profile::ProfileManager::CurrentProfile();
    const int gems = profile ? profile->Gems() : 0;
    if (!popups) {
        return;
    }
    // With a price of 50 and a balance of 30 the user is asked to get the missing 20; a balance
    // equal to the price goes on to the confirmation.
    if (gems < recipe->PayOffGems()) {
        popups->InstantiateGetMoreCurrencyPopup(recipe->PayOffGems() - gems, CurrencyType::Gems,
                                                PopupManager::CurrencyExpenseType::PURCHASE);
        return;
    }
    popups->Instantiate(
        I2Loc::Get("Common/SkipCraftingMessage", {recipe->PayOffGems(), "PURCHASE"}),
        I2Loc::Get("Common/SkipCraftingTitle"), I2Loc::Get("Common/Ok"), I2Loc::Get("Common/Cancel"),
        PopupCallback(this, [this, index, recipe] { SkipCraft(index, recipe); }), PopupCallback(this, [] {}));
}

Task<> FusionHubController::SkipCraft(int index, FusionDefinitionModelPtr recipe) {
    const auto manager = FusionManager::Instance();
    if (!manager) {
        co_return;
    }
    bool skipped = false;
    {
        // The guard lives only in this block, so it is released before the event is sent and the
        // row redrawn.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        skipped = co_await manager->SkipFusionAsync(recipe->CraftingDefinitionId(),
                                                    recipe->CraftingInstanceId(), recipe->PayOffGems());
    }
    if (!skipped) {
        co_return;
    }
    Collectibles::CraftingSkippedEvent event;
    event.CraftId = recipe->CraftingInstanceId();
    GlobalEventDispatcher::Dispatcher().Dispatch(event);
    recipe->SetCraftClaimable();
    // The list may have been rebuilt during the confirmation or the request, so the row is redrawn
    // only if the same recipe still stands at that index. The recipe itself is marked claimable
    // either way.
    if (index >= 0 && index < list.size() && list[index] == recipe) {
        view->RefreshAt(index);
    }
}

void FusionHubController::OnCraftTimerCompleted(int index, const FusionDefinitionModelPtr& recipe) {
    if (!recipe) {
        return;
    }
    recipe->SetCraftClaimable();
    if (index >= 0 && index < list.size() && list[index] == recipe) {
        view->RefreshAt(index);
    }
}

// The group that ran out may be the selected one, so the selection and search are cleared and the
// hub is fetched anew.
void FusionHubController::OnGroupTimerCompleted(int, const FusionDefinitionModelPtr&) {
    selectedGroupId.reset();
    search.reset();
    RefreshAndScrollToTop();
}

void FusionHubController::OnShowReward(const std::optional<Redemption::Redeemable>& redeemable) {
    if (!redeemable) {
        return;
    }
    FusionRewardsPopup::InstantiateFusionRewardsPopup(std::make_shared<Redemption::Redeemable>(*redeemable),
                                                      view->Object(), true, COLLECTIBLES_CACHE_TAG);
    AnalyticsManager::TrackEvent("fusion.reward_panel.clicked");
}

// Clears the group selection at once, but drops the model and reloads only when the user confirms
// the popup.
void FusionHubController::ShowCraftNotAvailablePopupAndRefresh() {
    selectedGroupId.reset();
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    popups->Instantiate(I2Loc::Get("Crafting/CRAFT_NOT_AVAILABLE"), I2Loc::Get("Common/Error"),
                        I2Loc::Get("Common/Ok"), std::nullopt, PopupCallback(this, [this] {
                            cachedHubModel.reset();
                            ShowDataLoading();
                            StartUpdateData();
                        }));
}

} // namespace Vexlin::Fusion
