/*
 * Joins a paging helper, which loads models and builds cards, to a recycling grid view, which
 * tells which cells are shown. An `Init` call resets the page, stores its list data and starts the
 * helper under a new cancellation token. The count the helper reports then sizes the grid, the
 * grid's cells ask the helper for cards, and a built card is wired for taps and gestures before
 * listeners hear of it. Taps lead to the screen's handler or to the detail screen, whose closing
 * may scroll the grid.
 */
#include "features/collection/presentation/CollectionListController.h"

#include "cards/inspect/InspectModeManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/FrameLoop.h"
#include "features/collection/presentation/CollectionListView.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"

#include <cmath>

namespace Vexlin::Collection {

using namespace Collectibles;

// The scroll event is hooked here and not in `HookHelper`, because it concerns the view alone and
// must not be added again when `Reset` swaps the helper.
void CollectionListController::Awake() {
    collectionListView->ScrolledEvent.Add(this, &CollectionListController::OnScrolled);
    collectionHelper = std::make_unique<CollectionHelper>();
    HookHelper();
}

// Loads are cancelled first, so that none goes on building while the cards go. The hooks come off
// after the cards, so that a `CollectibleDestroyed` raised on the way still reaches
// `OnCardDestroyed`, which removes the gesture listeners.
void CollectionListController::OnDestroy() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    if (collectionHelper) {
        collectionHelper->DestroyCollectibles();
    }
    UnhookHelper();
    HideLoading();
}

// The view's cell events are hooked together with the helper's, since their handlers pass straight
// on to the helper and need one to exist. Pair a call with `UnhookHelper`, or the view's events
// get a second set of handlers.
void CollectionListController::HookHelper() {
    if (!collectionHelper) {
        return;
    }
    collectionHelper->TotalCollectibleCountUpdated.Add(this, &CollectionListController::OnTotalCount);
    collectionHelper->CollectibleCreated.Add(this, &CollectionListController::OnCardCreated);
    collectionHelper->CollectibleDestroyed.Add(this, &CollectionListController::OnCardDestroyed);
    collectionListView->CellAdded.Add(this, &CollectionListController::OnCellAdded);
    collectionListView->CellRemoved.Add(this, &CollectionListController::OnCellRemoved);
}

void CollectionListController::UnhookHelper() {
    if (collectionHelper) {
        collectionHelper->TotalCollectibleCountUpdated.RemoveAll(this);
        collectionHelper->CollectibleCreated.RemoveAll(this);
        collectionHelper->CollectibleDestroyed.RemoveAll(this);
    }
    collectionListView->CellAdded.Remove(this, &CollectionListController::OnCellAdded);
    collectionListView->CellRemoved.Remove(this, &CollectionListController::OnCellRemoved);
}

// Tokens handed out earlier belong to the old source, so it is cancelled before `emplace` replaces
// it; afterwards nothing here could reach it any more.
void CollectionListController::RenewCancellation() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
}

// `Reset` has to come first, as it clears the state of the page before. The position is stored
// before the helper starts, because `OnTotalCount` opens the grid at it. On return there is a live
// cancellation source, which both `Init` overloads dereference unchecked.
void CollectionListController::Prepare(const CollectionListInitializationData& listData) {
    Reset();
    ShowLoading();
    position = listData.position;
    modeData = listData.modeData;
    profileId = listData.profileId;
    RenewCancellation();
}

void CollectionListController::Init(const CollectionHelperInitializationData& helperData,
                                    CollectibleCreationDataPtr creationData,
                                    CollectibleDataController dataController,
                                    const CollectionListInitializationData& listData) {
    // Replaces `collectionHelper` through `Reset`, so a pointer taken from `Helper()` before this
    // call is no longer valid after it.
    Prepare(listData);
    collectionHelper->Init(helperData, cancellationTokenSource->Token(), std::move(creationData),
                           std::move(dataController));
}

void CollectionListController::Init(const QList<CollectibleModelPtr>& collectibles,
                                    CollectibleCreationDataPtr creationData,
                                    const CollectionListInitializationData& listData,
                                    CollectibleDataController dataController) {
    Prepare(listData);
    collectionHelper->Init(collectibles, cancellationTokenSource->Token(), std::move(creationData),
                           std::move(dataController));
}

// Builds the cards anew from data the helper already has, with the count reported last. Without
// `keepScrollPosition` the grid opens at the saved `position`, which need not be the top.
void CollectionListController::ReloadCollectibles(bool keepScrollPosition) {
    ShowLoading();
    // Read before `Clear`, which empties the grid that the position describes.
    const float current = collectionListView->GetNormalizedPosition();
    RenewCancellation();
    collectionHelper->RefreshWithExistingData(cancellationTokenSource->Token());
    collectionListView->Clear();
    collectionListView->Init(collectibleCount, keepScrollPosition ? current : position);
}

// Fetches the data again, unlike `ReloadCollectibles`. The caller's token governs it, not the
// list's own source, and a cancelled reload leaves the grid's cells as they are.
Task<> CollectionListController::Reload(CancellationToken cancellationToken) {
    ShowLoading();
    std::optional<Lists::IndexRange> visible;
    visible = collectionListView->VisibleItemIndices();
    // Saved before the wait, so that a count reported during the refresh reopens the grid where
    // the user was, as `OnTotalCount` goes by `position`.
    position = collectionListView->GetNormalizedPosition();
    co_await collectionHelper->RefreshData(visible, cancellationToken);
    if (cancellationToken.IsCancelled()) {
        co_return;
    }
    // Read again, since the user may have scrolled during the wait.
    const float current = collectionListView->GetNormalizedPosition();
    collectionListView->Clear();
    collectionListView->Init(collectibleCount, current);
}

// Renewing the token first tells running loads to stop before the grid is emptied. The helper and
// the count stay, so `ReloadCollectibles` can fill the grid again.
void CollectionListController::DestroyCollectibles() {
    RenewCancellation();
    if (collectionHelper) {
        collectionHelper->DestroyCollectibles();
    }
    collectionListView->Clear();
}

// Returns the list to an empty state with a fresh helper, but leaves `position`, `modeData` and
// `profileId` for `Prepare` to overwrite. The cards go while the old helper is still hooked, so
// that their removal is still heard.
void CollectionListController::Reset() {
    if (cancellationTokenSource && !cancellationTokenSource->IsCancelled()) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.reset();
    DestroyCollectibles();
    collectibleCount = 0;
    // Must run before the helper is replaced, because it unhooks whatever `collectionHelper`
    // points to at that moment.
    UnhookHelper();
    collectionHelper = std::make_unique<CollectionHelper>();
    HookHelper();
    // The tap handler goes too, and `Init` passes through here, so a screen has to set its handler
    // after `Init`.
    onCollectibleTappedHandler = {};
}

// `keep` names the items to spare. It stays empty when visible items are to be ignored or the view
// reports no range. Without a helper the result is 0.
int CollectionListController::ClearCache(bool ignoreVisibleItems, float percentageToClear) {
    if (!collectionHelper) {
        return 0;
    }
    std::optional<Lists::IndexRange> keep;
    if (!ignoreVisibleItems) {
        keep = collectionListView->VisibleItemIndices();
    }
    return collectionHelper->Clear(keep, percentageToClear);
}

QList<CollectibleModelPtr> CollectionListController::GetAllModels() const {
    return collectionHelper ? collectionHelper->GetCollectibleModelsAsList() : QList<CollectibleModelPtr>();
}

Task<CollectibleModelPtr>
CollectionListController::GetCollectibleModelAtIndex(int index, std::optional<CancellationToken> token) {
    if (!collectionHelper) {
        co_return nullptr;
    }
    co_return co_await collectionHelper->GetCollectibleModelAtIndex(index, token);
}

bool CollectionListController::UpdateCollectibleData(CollectibleCreationDataPtr creationData) {
    return collectionHelper && collectionHelper->UpdateCollectibleData(std::move(creationData));
}

void CollectionListController::UpdateDataController(CollectibleDataController dataController) {
    if (collectionHelper) {
        collectionHelper->UpdateDataController(std::move(dataController));
    }
}

void CollectionListController::FlipAllCollectibles() {
    collectionHelper->FlipAllCollectibles(randomizeFlipSpeed);
}

void CollectionListController::ToggleFlags(bool enabled) {
    collectionHelper->ToggleFlags(enabled);
}

void CollectionListController::ScrollToTop() {
    collectionListView->ScrollToTop();
}

void CollectionListController::SetScrollbar(const Ref<ReleaseScrollbar>& scrollbar) {
    collectionListView->SetScrollbar(scrollbar);
}

void CollectionListController::RemoveScrollbar(const Ref<ReleaseScrollbar>& scrollbar) {
    collectionListView->RemoveScrollbar(scrollbar);
}

// A negative count is taken as 0, so -1 opens an empty grid with its no-cards text. Loading ends
// here as well as in `OnCardCreated`, since an empty list never builds a card that would end it.
void CollectionListController::OnTotalCount(int count) {
    collectibleCount = std::max(0, count);
    collectionListView->Init(collectibleCount, position);
    HideLoading();
}

void CollectionListController::OnCellAdded(const Ref<SceneObject>& cell, int index) {
    // Recorded before the helper is asked, because a card created within that call makes
    // `OnCardCreated` look up its cell by index.
    cellsByIndex.insert(index, cell);
    collectionHelper->CollectibleReadyToDisplay(cell, index, collectionListView->MaxVisibleItemCount());
    // Comes after the ask, so that a card just built into the waiting cell counts and its stand-by
    // look stays hidden.
    SettleStandByOfCellMovedOn();
}

// A shown cell gives up its card only to take the next one, which the grid asks for right after
// (`OnCellAdded`), and which is built into the card that left when it is at hand. The cell's stand-by look
// waits for that ask, so that it is not shown and hidden again in between. A cell hidden first, one that the
// grid leaves empty or one under a hidden page, shows its look at once as its card leaves. An ask that never
// comes, when a listener of the grid throws in between, leaves the look to the frame's end.
void CollectionListController::OnCellRemoved(const Ref<SceneObject>& cell, int index) {
    // There is room for one waiting cell, so an earlier one is settled before this one takes its
    // place.
    SettleStandByOfCellMovedOn();
    if (cell && cell->IsActiveInTree()) {
        // Set before the card is recycled below, as `OnCardDestroyed` compares with it to leave
        // this cell's look alone.
        cellMovedOn = cell;
        // The flag keeps it to one waiting task: when ten cells move on in a frame, the first
        // starts the task and the other nine find the flag set.
        if (!std::exchange(standBySettlesAtEndOfFrame, true)) {
            SettleStandByAtEndOfFrame();
        }
    }
    collectionHelper->RecycleCollectibleWithParent(cell, index);
    // The entry goes only while it still names this cell. If index 7 has already been given to
    // another cell, that newer entry stays. The lookup in `OnCardDestroyed` needs the entry, hence
    // the removal after the recycling.
    if (cellsByIndex.value(index).Get() == cell.Get()) {
        cellsByIndex.remove(index);
    }
}

void CollectionListController::SettleStandByOfCellMovedOn() {
    // The exchange empties `cellMovedOn`, so a second call, such as the one at the frame's end,
    // does nothing.
    if (const Ref<SceneObject> cell = std::exchange(cellMovedOn, {})) {
        ShowStandBy(cell, !collectionHelper->HoldsCollectibleIn(cell));
    }
}

Task<> CollectionListController::SettleStandByAtEndOfFrame() {
    co_await EndOfFrame();
    // Cleared so that the next cell to move on starts a new task.
    standBySettlesAtEndOfFrame = false;
    SettleStandByOfCellMovedOn();
}

// Goes by position alone: child 0 is switched whatever it is, so a card must not be inserted ahead
// of the stand-by look. A null or childless attach point is passed over.
void CollectionListController::ShowStandBy(const Ref<SceneObject>& attach, bool shown) {
    if (attach && attach->ChildCount() > 0) {
        attach->Child(0)->SetActive(shown);
    }
}

// Gives null for an index without a cell, which `ShowStandBy` accepts.
Ref<SceneObject> CollectionListController::AttachOf(int index) const {
    return cellsByIndex.value(index);
}

void CollectionListController::OnCardCreated(const Ref<CollectibleController>& card, int index) {
    if (!card) {
        return;
    }
    ShowStandBy(AttachOf(index), false);
    card->OnTap = {this, [this](Ref<DisplayableItems::DisplayableItemController> tapped) {
                       OnTapped(tapped.As<CollectibleController>());
                   }};
    // The subscriptions are kept by card address for `OnCardDestroyed` to remove. As cards are
    // reused, listeners left on one would add up with its next use.
    if (GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle())) {
        const Subscription doubleTap = card->AddDoubleTapListener(this, [this](auto) { FlipEvent.Raise(); });
        const Subscription longPress = card->AddLongPressListener(
            this, [this](auto pressed) { OnLongPressed(pressed.template As<CollectibleController>()); });
        gestureSubscriptions.insert(card.Get(), {doubleTap, longPress});
    }
    HideLoading();
    // One routine runs at a time; a build after it has ended starts it again.
    if (!layerSparesRoutine.IsRunning()) {
        layerSparesRoutine = MakeLayerSparesAtRest();
    }
    // Raised last, so that listeners receive a card that is already wired and can still change it.
    OnCollectibleCreated.Raise(card);
}

// The cells are rebuilt in place, and each keeps the layers its cards have shown: a cell makes one only the
// first time a card of its shows that kind, in a fling's frame as often as not. The spares are made before,
// one a frame while the grid neither moves nor builds, and only in a frame that is drawn anyway, so that a
// screen left still draws nothing for them. Once the frames slow down for want of anything to do, the rest
// wait for the grid's next build; a fling that starts first makes what it lacks as before.
Routine CollectionListController::MakeLayerSparesAtRest() {
    while (true) {
        co_await EndOfFrame();
        if (FrameLoop::FollowsIdlePause()) {
            co_return;
        }
        const PhoneWindow* const window = Engine::Window();
        // These conditions skip just this frame, and the loop tries again at the end of the next.
        // A missing window counts as having nothing to draw.
        if (collectionListView->IsMoving() || CollectionHelper::BuildsThisFrame() || !window ||
            !window->HasChangesToDraw()) {
            continue;
        }
        // The helper is read afresh on each pass, since `Reset` may have replaced it during the
        // wait. A false result ends the routine until another card is built.
        if (!collectionHelper || !collectionHelper->MakeLayerSpare()) {
            co_return;
        }
    }
}

void CollectionListController::OnCardDestroyed(const Ref<CollectibleController>& card, int index) {
    if (!card) {
        return;
    }
    // A cell waiting for its next card is left out; `SettleStandByOfCellMovedOn` decides on its
    // look.
    if (const Ref<SceneObject> attach = AttachOf(index); attach.Get() != cellMovedOn.Get()) {
        ShowStandBy(attach, true);
    }
    card->OnTap = {};
    // Goes by the stored entry and not by the configuration, so a card wired for gestures loses
    // its listeners even if the setting has changed since.
    if (const auto found = gestureSubscriptions.constFind(card.Get()); found != gestureSubscriptions.cend()) {
        card->RemoveDoubleTapListener(found->first);
        card->RemoveLongPressListener(found->second);
        gestureSubscriptions.erase(found);
    }
    OnCollectibleDestroyed.Raise(card);
}

Task<> CollectionListController::OnTapped(Ref<CollectibleController> card) {
    // A copy, because `Reset` or `SetCollectibleTappedHandler` may change the member while the
    // handler's task is awaited.
    const CollectibleTappedHandler handler = onCollectibleTappedHandler;
    // An empty result means that no handler ran, and it leads to the detail screen just as a
    // handler's false does.
    if (const std::optional<Task<bool>> taken = handler(card); taken && co_await *taken) {
        co_return;
    }
    if (card) {
        co_await OpenCollectibleDetails(card);
    }
}

Task<> CollectionListController::OpenCollectibleDetails(Ref<CollectibleController> card) {
    const auto profiles = Profile::ProfileManager::Instance();
    const QString signedIn = profiles ? profiles->ProfileId() : QString();
    // An empty `profileId` counts as the user's own. Without a profile manager `signedIn` is
    // empty, so a list with any profile id set is treated as someone else's.
    const bool isOwn = profileId.isEmpty() || profileId == signedIn;
    CollectibleDetail::CollectibleDetailModeDataPtr mode = modeData;
    // Only an unset or default mode is chosen by owner; a mode the feature set itself is kept.
    if (!mode || mode == CollectibleDetail::CollectibleDetailModeData::Default) {
        mode = isOwn ? CollectibleDetail::CollectibleDetailModeData::Default
                     : CollectibleDetail::CollectibleDetailModeData::SomeoneElsesCard;
    }
    // The signed-in user's own cards keep the own header, which no profile is needed for.
    ProfileViewModelPtr profile;
    if (!isOwn && profiles) {
        // The guard's scope is this block, so it spans the wait for the profile and ends before
        // the navigation.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        profile = std::make_shared<Profile::ProfileViewModel>(co_await profiles->GetProfileWithId(profileId));
    }
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(mode);
    data->startIndex = collectionHelper->GetIndexFromController(card);
    data->OnClose = {this, &CollectionListController::OnCollectibleDetailClosed};
    // A local list is handed over whole. Otherwise the detail screen gets the helper's query data
    // around the tapped index.
    if (collectionHelper->useLocalModelsOnly) {
        data->CollectibleList = collectionHelper->GetCollectibleModelsAsList();
    } else {
        data->CollectionHelperData = collectionHelper->GetInitializationDataContainingIndex(data->startIndex);
    }
    data->OwnerProfileId = profileId;
    co_await Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain, LayoutDefinitions::GetUserCollectibleDetailScreen(Value(data), profile));
    AnalyticsManager::ImmediateTrackEventMetadata("card.viewed_card",
                                                  AnalyticsMetadata{{"from", "collection"}});
}

void CollectionListController::OnLongPressed(const Ref<CollectibleController>& card) {
    const CollectibleModelPtr model = card ? card->GetModel() : nullptr;
    const Ref<InspectMode::InspectModeManager> inspect = InspectMode::InspectModeManager::Instance();
    if (!model || !inspect) {
        return;
    }
    // Looks up the container at each call instead of holding one, since the current layout may
    // differ between the opening and the closing callback.
    const auto setInspectModeState = [](bool active) {
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        const Ref<LayoutContainer> container =
            navigation ? navigation->GetCurrentMiddleLayoutContainer() : Ref<LayoutContainer>();
        if (container) {
            container->SetInspectModeState(active);
        }
    };
    const bool opened =
        inspect->Inspect(model, InspectMode::Mode::Inspect, collectionHelper->IsRotatedFront(),
                         {this, [setInspectModeState](const auto&) { setInspectModeState(true); }},
                         {this, [setInspectModeState](const auto&) { setInspectModeState(false); }});
    if (!opened) {
        return;
    }
    AnalyticsManager::ImmediateTrackEventMetadata(
        "inspect_mode.open",
        AnalyticsMetadata{{"collectible_id", model->Id()}, {"from", SceneNames::RedemptionCelebration()}});
}

// With 3 columns, items 6 to 17 visible and start index 10 (row 3), closing on 7 (row 2, the first
// visible) aligns the start to 7. Closing on 13 (row 4, that of 17 - 3 = 14) aligns the end to 13.
// An index of 3 lies before the range and scrolls to the start; 16 exceeds 14 and scrolls to the
// end. Closing on 9 stays in row 3 and moves nothing.
void CollectionListController::OnCollectibleDetailClosed(int startIndex, int currentIndex) {
    if (currentIndex < 0 || currentIndex == startIndex) {
        return;
    }
    const int columns = collectionListView->ColumnCount();
    const std::optional<Lists::IndexRange> visible = collectionListView->VisibleItemIndices();
    // This also keeps `row` from dividing by zero.
    if (columns < 1 || !visible) {
        return;
    }
    // Rounds down in floating point because `last - columns` can be negative: with `last` 1 and 3
    // columns, -2 gives row -1, where integer division would give row 0.
    const auto row = [columns](int index) { return std::floor(double(index) / columns); };
    const double startRow = row(startIndex);
    const double currentRow = row(currentIndex);
    if (startRow == currentRow) {
        return;
    }
    const auto [first, last] = *visible;
    if (currentRow == row(first) && row(first) < startRow) {
        collectionListView->ScrollToIndex(currentIndex);
    } else if (currentRow == row(last - columns) && row(last - columns) > startRow) {
        collectionListView->ScrollEndToIndex(currentIndex);
    } else if (currentIndex < first) {
        collectionListView->ScrollToIndex(currentIndex);
    } else if (currentIndex > last - columns) {
        collectionListView->ScrollEndToIndex(currentIndex);
    }
}

// A loading screen already held is kept, so repeated calls show one, and a single `HideLoading`
// ends it.
void CollectionListController::ShowLoading() {
    if (loadingScreen) {
        return;
    }
    if (const auto manager = LoadingManager::Instance()) {
        loadingScreen = manager->ShowTargetedLoadingScreen(Ref<QObject>(collectionListView->Object().Get()),
                                                           LoadingScreenType::Default);
    }
}

void CollectionListController::HideLoading() {
    if (!loadingScreen) {
        return;
    }
    if (const auto manager = LoadingManager::Instance()) {
        manager->HideTargetedLoadingScreen(loadingScreen, LoadingScreenType::Default);
    }
    // Forgotten even without a manager, so that the next `ShowLoading` asks for a new one.
    loadingScreen = nullptr;
}

} // namespace Vexlin::Collection
