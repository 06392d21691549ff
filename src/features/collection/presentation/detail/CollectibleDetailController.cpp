/*
 * Runs the card detail screen by keeping the carousel, the rig with the 3D cards of meshDetailView
 * and the cards of infoDetailView in step. InitializeAsync stores the opening data and starts the
 * collection helper, whose card count then sets up the carousel and both views. Selecting a cell
 * loads the card's model, while selecting a rig point updates the mesh view and waits for its 3D
 * card. The attach map is shared by the scroll and selection updates, and one cancellation source,
 * renewed with each selected item, ends work for the card left behind. Awake must come first,
 * since it creates the helper and connects the events.
 */
#include "features/collection/presentation/detail/CollectibleDetailController.h"

#include "cards/inspect/InspectModeManager.h"
#include "cards/items/DisplayableItemAction.h"
#include "cards/views/CollectibleTypeOverlay.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/SceneNames.h"
#include "core/motion/GyroscopeManager.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Application.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/detail/ICollectibleDetailView.h"
#include "features/profile/business/ProfileManager.h"
#include "features/sharing/presentation/ShareToSocialBlock.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/choices/ToggleListPopup.h"
#include "ui/scroll/SnapScrollModelRig.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::CollectibleDetail {

using Collectibles::CollectibleController;
using Collectibles::CollectibleModelPtr;
using DisplayableItems::DisplayableItemController;
using DisplayableItems::InteractionLayer;

namespace {

constexpr auto OpeningGyroDelay = Seconds(0.1);
constexpr auto SelectionPollDelay = Seconds(0.05);
constexpr int SortDepthFocused = 500;
/// The area of a carousel cell over its 3D card.
constexpr auto CardTapName = "CardTap";
constexpr auto InspectHideTrigger = "Inspect_Default_Hide";
constexpr auto InspectShowTrigger = "Inspect_Default_Show";

QString SignedInProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// Answers false without a current profile or with an empty id, so an unknown owner is treated as
// not ignored.
bool IsIgnored(const QString& profileId) {
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    return current && !profileId.isEmpty() && current->IgnoredUsers.Contains(profileId);
}

void EnableGyro(bool enabled, QObject* holder) {
    if (const Ref<GyroscopeManager> gyro = GyroscopeManager::Instance()) {
        gyro->EnableGyro(enabled, holder);
    }
}

void Recalibrate() {
    if (const Ref<GyroscopeManager> gyro = GyroscopeManager::Instance()) {
        gyro->BeginCalibration();
    }
}

void Track(const QString& event, const AnalyticsMetadata& pairs) {
    // One action is reported twice, with its metadata and by its bare name, so a count of calls is
    // double the count of actions.
    AnalyticsManager::TrackEventMetadata(event, pairs);
    AnalyticsManager::TrackEvent(event);
}

bool HasInteractLayer(const Ref<CollectibleController>& card) {
    // A null card gives false, so callers can pass the current card before it exists and interact
    // mode stays off.
    return card && (card->HasInteractionLayer(InteractionLayer::Nested, false) ||
                    card->HasInteractionLayer(InteractionLayer::Vfx, false));
}

void ShowLoading(const Ref<LoadingScreenController>& screen) {
    if (screen) {
        screen->ShowDefault(true);
    }
}

void HideLoading(const Ref<LoadingScreenController>& screen) {
    if (screen) {
        screen->Hide();
    }
}

} // namespace

// Both update records receive the same attach map, so an insert into attachDictionary is visible
// through either of them. Members are initialised in the order of their declaration, so the map
// has to stay declared ahead of scrollData and selectData.
CollectibleDetailController::CollectibleDetailController(QObject* parent)
    : Component(parent), attachDictionary(std::make_shared<SubDetailData::AttachMap>()),
      scrollData(SubDetailUpdateState::Scroll, attachDictionary),
      selectData(SubDetailUpdateState::Selection, attachDictionary),
      defaultCollectibleData(std::make_shared<Collectibles::CollectibleCreationData>()),
      collectibleDataController{std::make_shared<Collectibles::CollectibleInstanceController>(), nullptr},
      sortActionParams(std::make_shared<DisplayableItems::DisplayableItemActionParams>()) {}

CollectibleDetailController::~CollectibleDetailController() = default;

const std::map<ListOption::ListOptionType, std::shared_ptr<ListOption>>&
CollectibleDetailController::AllListOptions() {
    // Built on the first call and shared by all instances of the screen. The map is constant but
    // its options are not: a change to one, such as its Active state, is seen wherever that option
    // is held.
    static const std::map<ListOptionType, std::shared_ptr<ListOption>> options{
        {ListOptionType::WishList,
         std::make_shared<ListOption>(ListOptionType::WishList, "Cards/Wish List", false)},
        {ListOptionType::TradeList,
         std::make_shared<ListOption>(ListOptionType::TradeList, "Cards/Trade List", false)},
        {ListOptionType::Flagged,
         std::make_shared<ListOption>(ListOptionType::Flagged, "Cards/FLAGGED", false)},
    };
    return options;
}

// Wake-up and the screen's life.

void CollectibleDetailController::Awake() {
    shareBlock.SetActive(false);
    collectionHelper = std::make_unique<Collection::CollectionHelper>();
    // Inactive children are searched as well, so a view that is still switched off is found. The
    // methods below still test the pointer before they use it.
    view = Object()->GetComponentInChildren<ICollectibleDetailView>(Inactive::Include);
    Check(this, view, "view");
    AllListOptions();
    scrollView->CellAdded.Add(this, &CollectibleDetailController::OnItemAdded);
    scrollView->CellRemoved.Add(this, &CollectibleDetailController::OnItemRemoved);
    scrollView->CellSelected.Add(this, &CollectibleDetailController::OnItemSelected);
    // The count is the signal that sets up the carousel and both views, so this must be connected
    // before Initialize starts the helper.
    collectionHelper->TotalCollectibleCountUpdated.Add(
        this, [this](int count) { OnCollectionHelperInitialized(count); });
    collectionHelper->CollectibleCreated.Add(this, &CollectibleDetailController::OnCollectibleCreated);
    collectionHelper->CollectibleDestroyed.Add(this, &CollectibleDetailController::OnCollectibleDestroyed);
    // The rig has one slot per callback, set by assignment and not added to a list; OnDestroy
    // frees the slots by assigning empty callbacks.
    modelRig->AttachPointAdded = {this, &CollectibleDetailController::OnRigPointAttached};
    modelRig->AttachPointRemoved = {this, &CollectibleDetailController::OnRigPointRemoved};
    modelRig->AttachPointSelected = {this, &CollectibleDetailController::OnRigPointSelected};
    modelRig->AttachPointDeselected = {this, &CollectibleDetailController::OnRigPointDeselected};
    modelRig->ScrolledEvent = {this, &CollectibleDetailController::OnRigScrolled};
}

void CollectibleDetailController::OnEnable() {
    SubscribeView(true);
    // Before the first setup there is nothing to show again, and in info mode the 3D cards stay
    // hidden.
    if (IsInitalized && view && !view->GetMode()) {
        if (shown) {
            meshDetailView->ShowCollectibles({});
        } else {
            // The flag shown is raised by the first reveal callback. A screen that was disabled
            // before that point starts its reveal again here.
            RevealMeshView(AttachAt(scrollView->ItemIndex(), 0));
        }
        view->SetInputBlocker(false);
    }
    if (displayingAddToListPopup) {
        // Lowered before the popup is opened again, so the call below starts as if no popup were
        // up.
        displayingAddToListPopup = false;
        ShowAddToListPopup();
    }
    EnableGyro(true, this);
}

void CollectibleDetailController::OnDisable() {
    // The mode of the view is left alone, so OnEnable can tell from it which presentation to bring
    // back.
    SubscribeView(false);
    infoDetailView->HideCollectibles({});
    meshDetailView->HideCollectibles({});
    if (!Application::IsQuitting()) {
        EnableGyro(false, this);
    }
}

void CollectibleDetailController::OnDestroy() {
    // The rig slots are emptied only after the cleanup, so points that go away while the carousel
    // is cleared can still reach their handlers. They are emptied here even if Cleanup has run
    // before and returns at once.
    Cleanup();
    modelRig->AttachPointAdded = {};
    modelRig->AttachPointRemoved = {};
    modelRig->AttachPointSelected = {};
    modelRig->AttachPointDeselected = {};
    modelRig->ScrolledEvent = {};
}

void CollectibleDetailController::SubscribeView(bool subscribe) {
    if (!view) {
        return;
    }
    // One table serves both directions, so an event added here is connected and disconnected
    // without further code.
    const std::pair<Event<>*, void (CollectibleDetailController::*)()> bindings[] = {
        {&view->ToggleFavoriteEvent, &CollectibleDetailController::OnToggleFavorite},
        {&view->ToggleLockEvent, &CollectibleDetailController::OnToggleLock},
        {&view->CustomSetEvent, &CollectibleDetailController::OnCustomSet},
        {&view->ListEvent, &CollectibleDetailController::OnList},
        {&view->TheaterViewEvent, &CollectibleDetailController::OnTheaterView},
        {&view->InteractModeEvent, &CollectibleDetailController::OnInteractMode},
        {&view->ModeEvent, &CollectibleDetailController::OnChangeMode},
        {&view->TradeEvent, &CollectibleDetailController::OnTrade},
        {&view->StoreEvent, &CollectibleDetailController::OnFindInStore},
        {&view->ShareEvent, &CollectibleDetailController::OnShare},
    };
    for (const auto& [event, handler] : bindings) {
        // Removing first keeps a single binding per event even if the screen is subscribed twice
        // in a row; otherwise one click would run its handler twice.
        event->Remove(this, handler);
        if (subscribe) {
            event->Add(this, handler);
        }
    }
}

void CollectibleDetailController::TransitionOut() {
    meshDetailView->HideCollectibles({});
    infoDetailView->ShowCollectibles({});
    // Reports the closing before the screen is destroyed. Cleanup makes the same call later, which
    // then finds no callback left.
    CallClosedCallback();
}

void CollectibleDetailController::Cleanup() {
    if (hasCleaned) {
        return;
    }
    hasCleaned = true;
    // Cancelled before anything is torn down, so loads and waits still pending can see that their
    // card is no longer wanted.
    cancellationTokenSource.Cancel();
    collectibles.reset();
    if (collectionHelper) {
        // The cards are destroyed while the helper's events are still connected, which lets
        // OnCollectibleDestroyed take the tap handlers off them.
        collectionHelper->DestroyCollectibles();
        collectionHelper->TotalCollectibleCountUpdated.RemoveAll(this);
        collectionHelper->CollectibleCreated.RemoveAll(this);
        collectionHelper->CollectibleDestroyed.RemoveAll(this);
    }
    scrollView->Clear();
    meshDetailView->Clear();
    infoDetailView->Clear();
    if (addToListPopup) {
        addToListPopup->Close();
        addToListPopup = nullptr;
    }
    CallClosedCallback();
}

void CollectibleDetailController::CallClosedCallback() {
    if (!ClosedCallback) {
        return;
    }
    // The member is emptied before the call, so the opener hears of the closing once, even if its
    // handler closes this screen again.
    const OwnedCallback<int, int> callback = std::exchange(ClosedCallback, {});
    // The carousel position is brought back into the list: with 5 cards, position 7 is reported as
    // 7 % 5 = 2. Until a count of at least 1 is known the position goes out as it is, which also
    // avoids a division by zero.
    const bool countKnown = totalCount && *totalCount >= 1;
    callback(startIndex, countKnown ? currentIndex % *totalCount : currentIndex);
}

// Opening.

void CollectibleDetailController::Initialize(const Value& initializerData) {
    InitializeAsync(initializerData);
}

Task<> CollectibleDetailController::InitializeAsync(Value initializerData) {
    // Ends work that an earlier opening of this same screen may still have pending.
    ReplaceCancellation();
    ShowLoading(overallLoadScreen);
    const auto data = initializerData.AsObject<CollectibleDetailInitializationData>();
    if (!data) {
        EngineLog::Warning("The card detail screen was opened without its data.");
        co_return;
    }
    collectibles = data->CollectibleList;
    currentIndex = data->startIndex;
    startIndex = data->startIndex;
    const QString signedIn = SignedInProfileId();
    // Holds a profile id in spite of its name: the given owner's, or else that of the signed-in
    // user.
    ownerUserName = data->OwnerProfileId.value_or(signedIn);
    // An ignored owner overrides the mode the opener asked for; the default further down only
    // fills in when neither gave one.
    modeData = IsIgnored(ownerUserName) ? CollectibleDetailModeData::IgnoredPersonsCard : data->Mode;
    ClosedCallback = data->OnClose;
    if (!modeData) {
        modeData = CollectibleDetailModeData::Default;
    }
    // The owner comes from the opening data first, then from the helper data and last from the
    // signed-in profile. The result decides which owned count UpdateItemView shows.
    if (data->OwnerProfileId) {
        ownerProfileId = *data->OwnerProfileId;
    } else if (data->CollectionHelperData && data->CollectionHelperData->ProfileId) {
        ownerProfileId = *data->CollectionHelperData->ProfileId;
    } else {
        ownerProfileId = signedIn;
    }
    // Equal answers mean that both sources were given or neither. This only warns: with both, the
    // list wins below, and with neither, no cards are requested.
    if (data->CollectibleList.has_value() == data->CollectionHelperData.has_value()) {
        EngineLog::Warning(
            "Only a collectible list XOR a drovelCardRequestData may be used to initialize a card "
            "detail.");
    }
    infoDetailView->SetIsLocal(ownerProfileId == signedIn);
    const Ref<SubDetailView> shownView = view && view->GetMode() ? infoDetailView : meshDetailView;
    shownView->ShowCollectibles({});
    if (data->CollectibleList) {
        Initialize(*data->CollectibleList);
    } else if (data->CollectionHelperData) {
        Initialize(*data->CollectionHelperData);
    }
    EnableGyroLater();
}

Task<> CollectibleDetailController::EnableGyroLater() {
    // A screen closed within the delay ends this routine with it, and leaves the gyroscope as it was.
    co_await Delay(OpeningGyroDelay);
    EnableGyro(true, this);
}

void CollectibleDetailController::Initialize(const QList<CollectibleModelPtr>& list) {
    // The work continues in OnCollectionHelperInitialized once the helper reports its count. The
    // data controller passed here holds the instance controller that a tap on a card flips.
    collectionHelper->Init(list, std::nullopt, defaultCollectibleData, collectibleDataController);
}

void CollectibleDetailController::Initialize(
    const Collection::CollectionHelperInitializationData& helperData) {
    collectionHelper->Init(helperData, std::nullopt, defaultCollectibleData, collectibleDataController);
}

Task<> CollectibleDetailController::OnCollectionHelperInitialized(int count) {
    // Only the first count sets up the screen; later reports change nothing, not even totalCount.
    if (IsInitalized) {
        co_return;
    }
    totalCount = count;
    scrollView->InitWithDisplayInfo(count, currentIndex, count > 1, false);
    if (view) {
        view->Init();
    }
    // Raised before the views are filled, so a count reported again during their setup returns at
    // the top.
    IsInitalized = true;
    const Ref<SceneObject> attach = AttachAt(scrollView->ItemIndex(), 0);
    meshDetailView->Init(count, SubDetailData(SubDetailUpdateState::Init));
    SubDetailData infoData(SubDetailUpdateState::Init);
    // Only the info view is given the mode data; the mesh view starts from the bare Init state.
    infoData.modeData = modeData;
    infoDetailView->Init(count, infoData);
    RevealMeshView(attach);
    if (view) {
        view->SetInputBlocker(false);
    }
    if (count == 0) {
        // Otherwise SelectCollectible hides the loading screen when a card's model has arrived,
        // but an empty list has no card to select.
        HideLoading(overallLoadScreen);
    }
    co_await NextFrame();
}

// Takes two callbacks. The first records that the reveal got through, which OnEnable relies on,
// and shows the cards; the second sets the theater button with its two flags the other way round.
void CollectibleDetailController::RevealMeshView(const Ref<SceneObject>& attach) {
    meshDetailView->RevealSubView(attach,
                                  {this,
                                   [this] {
                                       shown = true;
                                       if (view) {
                                           view->SetTheaterButton(false, true);
                                       }
                                       meshDetailView->ShowCollectibles({});
                                   }},
                                  {this, [this] {
                                       if (view) {
                                           view->SetTheaterButton(true, false);
                                       }
                                   }});
}

// The carousel and the rig.

void CollectibleDetailController::OnItemAdded(const Ref<SnapScrollCell>& cell, int index) {
    Recalibrate();
    RelayCardTaps(cell);
    if (cell) {
        // Info cards are placed on the carousel's own cells, whereas the 3D cards hang on rig
        // points and are made in OnRigPointAttached.
        infoDetailView->CreateCollectible(collectionHelper.get(), cell, cell->Object(), index,
                                          modelRig->MaxVisibleItemCount(), {});
    }
}

void CollectibleDetailController::RelayCardTaps(const Ref<SnapScrollCell>& cell) {
    const Ref<SceneObject> area = cell ? cell->Object()->FindDescendant(CardTapName) : nullptr;
    const Ref<Button> tap = area ? area->GetComponent<Button>() : nullptr;
    if (!tap) {
        return;
    }
    // The ring reuses its cells, so a cell is told once.
    tap->Clicked.RemoveAll(this);
    // The conditions are tested at the time of the tap, because the cell may have come to stand
    // for another card since it was added. A tap counts only on the selected cell, outside info
    // mode, with the carousel enabled and the 3D card in place.
    tap->Clicked.Add(this, [this, cell] {
        // Inspect mode has the card while the carousel is disabled.
        const Ref<CollectibleController> card = CurrentMeshCard();
        const bool swiping = scrollView->IsEnabled();
        if (swiping && cell && cell->IsSelected() && card && view && !view->GetMode()) {
            HandleOnCollectibleTapped(card);
        }
    });
}

void CollectibleDetailController::OnItemRemoved(const Ref<SnapScrollCell>& cell, int index) {
    if (cell) {
        infoDetailView->DestroyCollectible(collectionHelper.get(), cell, cell->Object(), index, {});
    }
}

void CollectibleDetailController::OnItemSelected(const Ref<SnapScrollCell>& cell, int index,
                                                 int displayIndex) {
    currentDisplayedIndex = displayIndex;
    currentIndex = index;
    Recalibrate();
    // Cancels the load of the card selected before and provides the fresh token that the next line
    // passes on. In the opposite order the new load would be cancelled at once.
    ReplaceCancellation();
    SelectCollectible(cell, cancellationTokenSource.Token());
}

void CollectibleDetailController::ReplaceCancellation() {
    cancellationTokenSource.Renew();
}

// Returns an empty reference when no cell stands for the item at the moment, and the rig handlers
// pass that on to the mesh view.
Ref<SnapScrollCell> CollectibleDetailController::CellShowing(int itemIndex) const {
    for (const Ref<SnapScrollCell>& cell : scrollView->GetCells()) {
        if (cell && cell->Index() == itemIndex) {
            return cell;
        }
    }
    return {};
}

Ref<SceneObject> CollectibleDetailController::AttachAt(int itemIndex, int offset) const {
    // The neighbour is asked from the scroll view and not reckoned as itemIndex + offset, which
    // leaves the ends of the list to the carousel.
    return modelRig->GetAttachObjectAtIndex(scrollView->GetItemIndexByOffset(itemIndex, offset));
}

Ref<CollectibleController> CollectibleDetailController::CurrentMeshCard() const {
    // Empty until a rig point has been recorded as current. Even then the card may be missing, as
    // the mesh view can still be making it, which is why OnSelectionSettled polls this method.
    const Ref<SceneObject> current = attachDictionary->value(SubDetailData::INDEX_CURRENT);
    return current ? meshDetailView->GetCollectibleWithTransform(current) : Ref<CollectibleController>();
}

void CollectibleDetailController::OnRigPointAttached(const Ref<SceneObject>& point, int index) {
    if (!point) {
        return;
    }
    meshDetailView->CreateCollectible(collectionHelper.get(), CellShowing(index), point, index,
                                      modelRig->MaxVisibleItemCount(), {});
}

void CollectibleDetailController::OnRigPointRemoved(const Ref<SceneObject>& point, int index) {
    if (point) {
        meshDetailView->DestroyCollectible(collectionHelper.get(), CellShowing(index), point, index, {});
    }
}

void CollectibleDetailController::OnRigPointSelected(const Ref<SceneObject>&, int index) {
    const Ref<SceneObject> current = AttachAt(index, 0);
    // Stored even when it is null, so CurrentMeshCard does not go on returning the card selected
    // before.
    attachDictionary->insert(SubDetailData::INDEX_CURRENT, current);
    if (!current) {
        EngineLog::Error(Format("No attach point on rig at itemIndex {0} during OnRigPointSelection", index));
        return;
    }
    // The record is reused from call to call, so the point left by the last deselection has to be
    // taken out.
    selectData.deselectedTransform = nullptr;
    selectData.IsSelected = true;
    meshDetailView->UpdateView(selectData, {});
    OnSelectionSettled();
}

void CollectibleDetailController::OnRigPointDeselected(const Ref<SceneObject>&, int index) {
    const Ref<SceneObject> deselected = AttachAt(index, 0);
    if (!deselected) {
        EngineLog::Error(
            Format("No attach point on rig at itemIndex {0} during OnRigPointDeselected", index));
        return;
    }
    selectData.deselectedTransform = deselected;
    // The current entry of the map stays as it is; OnRigPointSelected or the next scroll replaces
    // it.
    selectData.IsSelected = false;
    meshDetailView->UpdateView(selectData, {});
}

void CollectibleDetailController::OnRigScrolled(float position, int index) {
    // Without items there are no neighbours to look up.
    if (scrollView->ItemCount() <= 0) {
        return;
    }
    // The three points are renewed before UpdateView, because scrollData holds this same map. Away
    // from the ends, index 4 records the points of items 3, 4 and 5.
    attachDictionary->insert(SubDetailData::INDEX_PREVIOUS, AttachAt(index, -1));
    attachDictionary->insert(SubDetailData::INDEX_CURRENT, AttachAt(index, 0));
    attachDictionary->insert(SubDetailData::INDEX_NEXT, AttachAt(index, 1));
    scrollData.scroll = position;
    scrollData.IsTheaterMode = isTheaterModeActive;
    meshDetailView->UpdateView(scrollData, {});
}

void CollectibleDetailController::OnCollectibleCreated(const Ref<CollectibleController>& card, int) {
    if (!card) {
        return;
    }
    card->OnTap = {this, &CollectibleDetailController::HandleOnCollectibleTapped};
}

void CollectibleDetailController::OnCollectibleDestroyed(const Ref<CollectibleController>& card, int) {
    if (card) {
        // A card can return to its pool and be used elsewhere, so it must not keep a handler that
        // leads back to this screen.
        card->OnTap = {};
    }
}

// Selecting a card.

Task<> CollectibleDetailController::SelectCollectible(Ref<SnapScrollCell> cell, CancellationToken token) {
    ShowLoading(overallLoadScreen);
    // The value -1 stands for a missing cell or for a cell without a display index.
    const int displayIndex = cell && cell->DisplayIndex() ? *cell->DisplayIndex() : -1;
    const CollectibleModelPtr model =
        co_await collectionHelper->GetCollectibleModelAtIndex(displayIndex, token);
    // Another card may have been selected during the load. The loading screen is left up in that
    // case, since the newer selection has shown it for itself and will hide it.
    if (token.IsCancelled()) {
        co_return;
    }
    HideLoading(overallLoadScreen);
    if (!model) {
        co_return;
    }
    // The order matters: the list data is built for the active model, and UpdateItemView then
    // reads the list options to decide the list state.
    collectibleDetailModel.ActiveCardModel = model;
    PopulateListData();
    UpdateItemView(model);
    Recalibrate();
}

void CollectibleDetailController::UpdateItemView(const CollectibleModelPtr& card) {
    if (!view || !card || !modeData) {
        return;
    }
    const bool owned = card->MyOwnedCount() > 0;
    // Both the mode and ownership must agree: a card the user does not own cannot be locked or
    // marked as favourite, whatever the mode allows.
    view->SetLocked(modeData->canLock && owned, card->Locked);
    view->SetFavorited(modeData->canFavorite && owned, card->Favorited);
    view->SetInList(CanAddToList(card),
                    std::ranges::any_of(collectibleDetailModel.allowedListOptions,
                                        [](const auto& option) { return option->Active; }));
    view->SetSaleState(card->Availability());
    // On the user's own screen, a card whose owner id is a different one, such as an entry that is
    // not owned, shows how many the user has. Otherwise the card's own count is shown.
    if (ownerProfileId == SignedInProfileId() && card->OwnerProfileID != ownerProfileId) {
        view->SetCollectibleCount(card->MyOwnedCount(), true);
    } else {
        view->SetCollectibleCount(card->OwnedCount(), card->IsMyInstance());
    }
    view->SetInCustomSet(modeData->canAddToCustomSet && owned, false);
    const bool showInstances = card->IsLimitedEdition() || !card->HideCount();
    // The value -1 is passed in place of a number when the count is to stay hidden. Limited
    // editions pass their count even if the card asks to hide it.
    view->SetInstanceCount(showInstances ? card->GetTotalCardInstanceCount() : -1);
    // A card may come without a parallel: its label is then blank.
    const Collectibles::ParallelModelPtr parallel = card->Parallel();
    view->SetParallel(parallel ? parallel->Name() : QString(),
                      parallel ? parallel->GetColor() : Color::Clear());
    view->SetCollectibleTypes(card->GetLayerTemplateTypes());
    view->SetCanTrade(modeData->CanTrade(card));
    // The second flag is true for any availability other than "for_sale".
    view->SetCanSearchStore(modeData->canSearchInStore, card->Availability() != "for_sale");
    view->SetCanShare(modeData->CanShare(card));
    EngineLog::Warning("SELECTED: " + card->InternalName());
}

Task<> CollectibleDetailController::OnSelectionSettled() {
    // A copy is taken because the source is renewed with the next selection; reading the member
    // later would give the token of another card.
    const CancellationToken token = cancellationTokenSource.Token();
    // The rig can select a point before its 3D card has been made, so this looks again every 0.05
    // seconds until the card is there or the selection is dropped.
    while (!CurrentMeshCard()) {
        if (token.IsCancelled()) {
            co_return;
        }
        co_await UnlessCancelled(Delay(SelectionPollDelay, token));
    }
    // The loop also ends when a card is found, and by then it may belong to a newer selection, so
    // the token is asked once more.
    if (token.IsCancelled()) {
        co_return;
    }
    const Ref<CollectibleController> card = CurrentMeshCard();
    if (view) {
        view->SetInteractModeEnabled(HasInteractLayer(card));
    }
    if (collectibleTypeOverlay) {
        collectibleTypeOverlay->SetCollectible(card);
    }
    // Brings the focused card forward with depth 500.
    sortActionParams->SetParam(DisplayableItems::DisplayableItemActionParams::DEPTH, SortDepthFocused);
    sortActionParams->SetParam(DisplayableItems::DisplayableItemActionParams::FORCE_SORT, false);
    card->ExecuteAction("sort", sortActionParams);
}

// Flipping.

void CollectibleDetailController::HandleOnCollectibleTapped(const Ref<DisplayableItemController>& tapped) {
    // This is one flag for the whole screen and not one per card, in keeping with the flip below,
    // which goes to all cards and not just the tapped one.
    isCardBackShowing = !isCardBackShowing;
    Recalibrate();
    collectibleDataController.instanceController->FlipAll();
    collectionHelper->FlipAllCollectibles(0);
    if (const Ref<CollectibleController> current = CurrentMeshCard(); current && view) {
        view->SetInteractModeEnabled(HasInteractLayer(current));
    }
    // Only the turn to the back is reported, not the turn to the front again. A model of another
    // type fails the cast and is reported with an empty id.
    if (isCardBackShowing) {
        const auto model =
            tapped ? std::dynamic_pointer_cast<Collectibles::CollectibleModel>(tapped->GetModel()) : nullptr;
        Track("card.flipped_to_back", {{"card_id", model ? model->Id() : QString()}});
    }
}

// Inspect and interact.

void CollectibleDetailController::OnTheaterView() {
    OpenInspect(int(InspectMode::Mode::Inspect));
}

void CollectibleDetailController::OnInteractMode() {
    OpenInspect(int(InspectMode::Mode::Interact));
}

// Does nothing without a 3D card or an inspect manager, and it checks this before it changes
// anything, so the screen is not left with its controls hidden.
void CollectibleDetailController::OpenInspect(int mode) {
    const Ref<CollectibleController> card = CurrentMeshCard();
    const Ref<InspectMode::InspectModeManager> inspect = InspectMode::InspectModeManager::Instance();
    if (!card || !inspect) {
        return;
    }
    // Holds the selected card in place during the inspection. RelayCardTaps reads the same state
    // to ignore taps meanwhile, and OnInspectCloseComplete lifts it.
    scrollView->SetEnabled(false);
    meshDetailView->ShowCollectibles({});
    // The inspected card is left out, so only its neighbours play the hide animation.
    PlayOnOtherCards(InspectHideTrigger, card);
    if (view) {
        view->SetMode(false);
        view->SetVisible(false);
    }
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Hidden);
    NavigationManager::HideNavButton();
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        if (const Ref<LayoutContainer> container = navigation->GetCurrentMiddleLayoutContainer()) {
            container->SetInspectModeState(true);
        }
    }
    // The two callbacks split the return: the first brings back the controls and the other cards,
    // and the second enables the carousel after the closing is complete.
    inspect->Inspect(card, meshDetailView->SceneCamera(), meshDetailView->MaskedRaycaster(),
                     Transform::Of(meshDetailView.Get()), InspectMode::Mode(mode),
                     {this, &CollectibleDetailController::OnInspectClose},
                     {this, &CollectibleDetailController::OnInspectCloseComplete});
    // Only now: opening inspect mode again closes it first, which wakes the cards that rested for it.
    RestSunkCards(card);
    const CollectibleModelPtr model = card->GetModel();
    Track("inspect_mode.open",
          {{"collectible_id", model ? model->Id() : QString()}, {"from", SceneNames::CollectibleDetail()}});
}

void CollectibleDetailController::OnInspectClose(const Ref<DisplayableItemController>& card) {
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Small);
    NavigationManager::ShowNavButton();
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        if (const Ref<LayoutContainer> container = navigation->GetCurrentMiddleLayoutContainer()) {
            container->SetInspectModeState(false);
        }
    }
    if (view) {
        view->SetVisible(true);
    }
    // Resting cards are inactive, so they are woken before the show trigger is sent, or they could
    // not play it.
    WakeRestingCards();
    PlayOnOtherCards(InspectShowTrigger, card.As<CollectibleController>());
}

void CollectibleDetailController::OnInspectCloseComplete(const Ref<DisplayableItemController>&) {
    // Waits for the end of the closing so that a swipe cannot change the card while it is still on
    // its way back.
    scrollView->SetEnabled(true);
}

// The excluded card is recognised by its reference; with an empty one the trigger goes to all
// cards in the list.
void CollectibleDetailController::PlayOnOtherCards(const QString& trigger,
                                                   const Ref<CollectibleController>& except) {
    auto parameters = std::make_shared<DisplayableItems::DisplayableItemActionParams>();
    parameters->SetParam(DisplayableItems::DisplayableItemActionParams::TRIGGER, trigger);
    for (const Ref<CollectibleController>& other : collectionHelper->GetCollectiblesWithIndex()) {
        if (other && other != except) {
            other->ExecuteAction("animation_play", parameters);
        }
    }
}

// Watches the other cards frame by frame and puts each one to rest when its hide clip has ended.
// Resting cards are noted for WakeRestingCards, which also cancels the token that the waits here
// carry.
Task<> CollectibleDetailController::RestSunkCards(Ref<CollectibleController> inspected) {
    using Stage = Collectibles::MeshCardStage;
    // Renewing ends the watch of an earlier inspection, so two loops do not handle the same cards.
    const CancellationToken token = sinkingCards.Renew();
    QList<Ref<CollectibleController>> sinking;
    // A carousel that wraps lists its cards twice.
    for (const Ref<CollectibleController>& other : collectionHelper->GetCollectiblesWithIndex()) {
        if (other && other != inspected && !sinking.contains(other)) {
            sinking.append(other);
        }
    }
    // The cards' animators take the trigger in this frame's animation phase, or in the next one's.
    co_await NextFrame(token);
    while (!sinking.isEmpty()) {
        co_await NextFrame(token);
        // A card without the clip, or that another clip has taken over, stays as it is.
        sinking.removeIf([this](const Ref<CollectibleController>& other) {
            // An ended clip puts the card to rest and drops it from the list, and a clip that is
            // not playing only drops it. In any other state the card is looked at again in the
            // next frame.
            const Stage::ClipProgress progress = Stage::Progress(other, InspectHideTrigger);
            if (progress == Stage::ClipProgress::Ended) {
                Stage::Rest(other);
                // Noted at once and not after the loop, so cards already at rest are woken even if
                // the watch is cancelled halfway.
                restingCards.append(other);
            }
            return progress == Stage::ClipProgress::Ended || progress == Stage::ClipProgress::NotPlaying;
        });
    }
}

void CollectibleDetailController::WakeRestingCards() {
    // Stops the watch before the list is taken, so that no further card goes to rest after it.
    sinkingCards.Cancel();
    // Taking the list empties the member, so a second call finds no card to wake.
    const QList<Ref<CollectibleController>> resting = std::exchange(restingCards, {});
    // A card that has left the carousel meanwhile, for its pool, is not this screen's to wake.
    for (const Ref<CollectibleController>& card : collectionHelper->GetCollectiblesWithIndex()) {
        if (card && resting.contains(card) && !card->Object()->IsActive()) {
            Collectibles::MeshCardStage::Wake(card, InspectHideTrigger);
        }
    }
}

// The change of presentation.

void CollectibleDetailController::OnChangeMode() {
    shareBlock.SetActive(false);
    if (!view) {
        return;
    }
    // The view already holds the new mode when the event arrives: true means that the info
    // presentation was chosen.
    if (view->GetMode()) {
        const CollectibleModelPtr& active = collectibleDetailModel.ActiveCardModel;
        // Without an active card the id is sent as an empty Value.
        Track("card.clicked_more_info", {{"card_id", active ? Value(active->Id()) : Value()}});
        meshDetailView->HideCollectibles({});
        infoDetailView->ShowCollectibles({});
        return;
    }
    meshDetailView->ShowCollectibles({});
    infoDetailView->HideCollectibles({});
}

} // namespace Vexlin::CollectibleDetail
