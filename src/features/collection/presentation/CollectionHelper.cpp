/*
 * Supplies the cells of a scrolling list with card views. `Init` sets up a paged cache; a cell
 * then asks for an index, and the ask runs through `Ask`, `ShowAtBuildTurn` and `Show` to
 * `DisplayCollectibleAtIndex`, waiting on the way for a page or a free build turn if it must.
 * Views and cell tokens are keyed by the cell's instance id, not by card index, so a cell's newer
 * ask cancels its older one. A recycled view waits in `keptCards` for its cell's next card, until
 * the end of the frame or the cell's turn.
 */
#include "features/collection/presentation/CollectionHelper.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/items/DisplayableItemAction.h"
#include "cards/items/DisplayableItemLayerController.h"
#include "core/logging/VELog.h"
#include "core/utility/DebugManager.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "features/collection/business/CollectibleLayerSettings.h"
#include "features/profile/business/ProfileManager.h"

#include <array>

namespace Vexlin::Collection {

using namespace Collectibles;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;

namespace {

/// How often a cell that came before the list's query looks for the cache again.
constexpr Seconds CachePollInterval = 0.1s;
/// The cards built in one frame, in all grids together: a row of the collection's. A fling that moves several
/// rows at once, or a page that comes for a whole screen, builds the rest in the frames after.
constexpr int CardsBuiltAFrame = 3;

/// The cards built so far in the current frame.
struct BuildTurns {
    std::int64_t frame = -1;
    int taken = 0;

    // Starts a new count when the frame number has moved on. Of five cards asked for in frame 10,
    // three get a turn and two are refused; the first call in frame 11 sets the count back to 0.
    bool Take() {
        if (frame != Clock::FrameCount()) {
            frame = Clock::FrameCount();
            taken = 0;
        }
        if (taken == CardsBuiltAFrame) {
            return false;
        }
        ++taken;
        return true;
    }
};

// One count for all helpers, which is what makes the limit hold across several grids. It has no
// lock, so building has to stay on one thread.
BuildTurns buildTurns;

/// The layers that a cell makes the first time one of its cards shows them, in a fling's frames: most cards
/// of a collection show a count, and a card with animated art shows its kinds.
constexpr std::array SpareLayerTypes{DisplayableItems::LayerType::Count, DisplayableItems::LayerType::Type};
/// The spares of one kind and look at most: the cards of a screen, four rows of three. A fling's first
/// seconds meet about that many cells whose next card shows a layer that the cell does not have yet.
constexpr int SparesOfAKind = 12;

} // namespace

// Without a profile manager the id is left as it is until `Init` brings one.
CollectionHelper::CollectionHelper() {
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        currentProfileId = profiles->ProfileId();
    }
}

CollectionHelper::~CollectionHelper() {
    EndLifetime();
    ClearCancellationTokenSources();
}

// Both ways of initializing come through here because the subscriptions belong to one cache
// object: the assignment destroys the former cache, and its successor has to be subscribed to
// anew.
void CollectionHelper::AttachCache(std::unique_ptr<PagedCards> cache) {
    pagedData = std::move(cache);
    // Forwarded through the helper, so that an owner that unsubscribes from the helper is no longer told.
    pagedData->TotalCountSet.Add(this, &CollectionHelper::ForwardTotalCount);
    pagedData->PageFetched.Add(this, &CollectionHelper::ForwardPageFetched);
}

void CollectionHelper::Init(const CollectionHelperInitializationData& initializationData,
                            std::optional<CancellationToken> cancellationToken,
                            CollectibleCreationDataPtr creationData,
                            CollectibleDataController dataController) {
    // Both are stored before the loading starts, so that a card shown early is already built with
    // them. The task is not awaited: `Init` can return while the first page is still on its way.
    collectibleCreationData = std::move(creationData);
    collectibleDataController = std::move(dataController);
    InitAsync(initializationData, cancellationToken);
}

Task<> CollectionHelper::InitAsync(CollectionHelperInitializationData initializationData,
                                   std::optional<CancellationToken> cancellationToken) {
    // Ends the asks made for the former list before its filters and sort are overwritten. The
    // parameters are taken by value because the coroutine outlives the caller's arguments.
    ResetCancellationTokenSources(cancellationToken);
    dataFetched.reset();
    filters = initializationData.Filter;
    sort = initializationData.Sort;
    currentMode = initializationData.Mode;
    currentSearch = initializationData.Search.value_or(QString());
    // An unset profile and a page count of 0 mean "keep the former value": after an `Init` with 30
    // cards a page, one with 0 still loads 30.
    if (initializationData.ProfileId) {
        currentProfileId = *initializationData.ProfileId;
    }
    if (initializationData.PageCount != 0) {
        currentPageCount = initializationData.PageCount;
    }
    cancellationTokenSources.emplace();
    collectibleControllers.emplace();
    useLocalModelsOnly = false;

    // Has to follow the assignments above, since the request is put together from those fields.
    const std::shared_ptr<FindRequest> requestTemplate = GetRequestDataContainingIndex(0);
    const CancellationToken firstPageToken = AddCancellationTokenForKey(0);
    AttachCache(std::make_unique<PagedCards>(
        PagedCards::DataSource(
            this, [this](std::shared_ptr<FindRequest> request) { return FetchPage(std::move(request)); }),
        requestTemplate));

    const CollectibleModelPtr first = co_await pagedData->GetData(0, firstPageToken);
    // A cancelled first ask says nothing about the list, so it leaves the flag as it is instead of
    // recording an empty result.
    if (dataFetched != false && !firstPageToken.IsCancelled()) {
        dataFetched = first != nullptr;
    }
}

Task<std::optional<Lists::ModelsWithCount<CollectibleModelPtr>>>
CollectionHelper::FetchPage(std::shared_ptr<FindRequest> request) {
    // The page is fetched under the helper's own token, not a cell's: several cells can wait for
    // the same page, and one of them scrolling away must not end it for the others.
    const CancellationToken token =
        mainCancellationTokenSource ? mainCancellationTokenSource->Token() : CancellationToken();
    const auto manager = CollectibleManager::Instance();
    if (!manager) {
        co_return std::nullopt;
    }
    std::optional<CollectibleManager::CardPage> page;
    if (currentMode == UpgradeablesMode) {
        // In this mode `GetRequestDataContainingIndex` makes the derived request type. A request
        // made under another mode fails the cast and gives no page instead of a wrong query.
        const auto upgradeable = std::dynamic_pointer_cast<UpgradeableCollectiblesFindRequest>(request);
        if (!upgradeable) {
            co_return std::nullopt;
        }
        page = co_await manager->GetUpgradeableCollectiblesWithCount(*upgradeable, token);
    } else {
        const auto find = std::dynamic_pointer_cast<CollectibleFindRequest>(request);
        if (!find) {
            co_return std::nullopt;
        }
        page = co_await manager->GetCollectiblesWithCount(*find, token);
    }
    // A refused page keeps the total that is known, so that one failure does not empty the list.
    if (!page || page->Failed) {
        co_return std::nullopt;
    }
    co_return Lists::ModelsWithCount<CollectibleModelPtr>{page->Cards, page->TotalCount};
}

void CollectionHelper::Init(const QList<CollectibleModelPtr>& collectibles,
                            std::optional<CancellationToken> cancellationToken,
                            CollectibleCreationDataPtr creationData,
                            CollectibleDataController dataController) {
    ResetCancellationTokenSources(cancellationToken);
    dataFetched.reset();
    collectibleCreationData = std::move(creationData);
    collectibleDataController = std::move(dataController);
    cancellationTokenSources.emplace();
    collectibleControllers.emplace();
    AttachCache(std::make_unique<PagedCards>(std::optional<QList<CollectibleModelPtr>>(collectibles)));
    useLocalModelsOnly = true;
    // The list was handed over when the cache was constructed, before anything subscribed to it,
    // so the count is announced here directly.
    TotalCollectibleCountUpdated.Raise(int(collectibles.size()));
}

void CollectionHelper::RefreshWithExistingData(std::optional<CancellationToken> cancellationToken) {
    if (!pagedData) {
        VELog::LogError("Trying to refresh an uninitialized collection helper");
        return;
    }
    // The tokens are renewed even if the data is already there. After the owner has cancelled, the
    // old main source would otherwise make each new cell token start out cancelled.
    ResetCancellationTokenSources(cancellationToken);
    if (dataFetched == true) {
        return;
    }
    const CancellationToken token = AddCancellationTokenForKey(0);
    FetchFirst(token);
}

Task<std::optional<int>> CollectionHelper::RefreshData(std::optional<Lists::IndexRange> itemIndices,
                                                       std::optional<CancellationToken> cancellationToken) {
    if (!pagedData) {
        co_return std::nullopt;
    }
    // The cached cards are dropped first, so that the refresh cannot answer from them. An unset
    // result means that there was no cache to refresh.
    pagedData->Clear();
    co_return co_await pagedData->RefreshData(itemIndices, cancellationToken.value_or(CancellationToken()));
}

// False tells the caller that nothing was replaced because no data has been fetched successfully.
// New creation data affects cards built from now on; those on show are not rebuilt here.
bool CollectionHelper::UpdateCollectibleData(CollectibleCreationDataPtr creationData) {
    if (dataFetched != true) {
        return false;
    }
    collectibleCreationData =
        creationData ? std::move(creationData) : std::make_shared<CollectibleCreationData>();
    return true;
}

// Cards on show get the new selection controller at once. Kept cards are not visited, as
// `DisplayCollectibleAtIndex` passes the current one when it rebuilds them.
void CollectionHelper::UpdateDataController(CollectibleDataController dataController) {
    collectibleDataController = std::move(dataController);
    if (!collectibleControllers) {
        return;
    }
    for (const ControllerWithIndex& entry : *collectibleControllers) {
        if (entry.controller) {
            entry.controller->SetSelectionController(collectibleDataController.selectionController);
        }
    }
}

void CollectionHelper::CollectibleReadyToDisplay(const Ref<SceneObject>& cell, int index,
                                                 std::optional<int> maxVisibleItemCount) {
    CollectibleReadyToDisplay(cell, index, index, maxVisibleItemCount, nullptr, nullptr);
}

void CollectionHelper::CollectibleReadyToDisplay(const Ref<SceneObject>& cell, int attachmentIndex,
                                                 int collectibleIndex, std::optional<int> maxVisibleItemCount,
                                                 ICollectionHelperInvoker* invoker,
                                                 CollectibleCreationDataPtr overrideCreationData) {
    Q_UNUSED(attachmentIndex);
    if (pagedData) {
        Ask(cell, collectibleIndex, maxVisibleItemCount, invoker, std::move(overrideCreationData));
    } else {
        AwaitCacheThenAsk(cell, collectibleIndex, maxVisibleItemCount, invoker,
                          std::move(overrideCreationData));
    }
}

Task<> CollectionHelper::AwaitCacheThenAsk(Ref<SceneObject> cell, int collectibleIndex,
                                           std::optional<int> maxVisibleItemCount,
                                           ICollectionHelperInvoker* invoker,
                                           CollectibleCreationDataPtr overrideCreationData) {
    // The wait ends with the cell or with the helper.
    while (!pagedData) {
        // Nothing can be shown before a cache exists, so the card left over in the cell goes
        // instead of standing there during the wait.
        if (cell) {
            ReleaseKeptCard(cell->InstanceId());
        }
        co_await Delay(CachePollInterval);
        if (!cell) {
            co_return;
        }
    }
    Ask(cell, collectibleIndex, maxVisibleItemCount, invoker, std::move(overrideCreationData));
}

// An ask whose model is at hand, in a frame with a turn left, shows its card without a coroutine: only a
// wait for a page or for a later frame's turn makes one.
void CollectionHelper::Ask(const Ref<SceneObject>& cell, int collectibleIndex,
                           std::optional<int> maxVisibleItemCount, ICollectionHelperInvoker* invoker,
                           CollectibleCreationDataPtr overrideCreationData) {
    if (!cell) {
        return;
    }
    const int cellKey = cell->InstanceId();
    // Taking the token cancels the cell's earlier ask. Without that, an older ask still waiting
    // for a page or a turn could put its card over the newer one.
    const CancellationToken token = AddCancellationTokenForKey(cellKey);
    // The invoker is carried as a raw pointer through the waits, so it has to live until the ask
    // has ended.
    const CellAsk ask{cell, cellKey, collectibleIndex, token, invoker, std::move(overrideCreationData)};
    pagedData->SetVisibleItemCount(maxVisibleItemCount.value_or(0));
    // Three outcomes: a model, a null model that is logged and shown as missing, or an unset
    // optional, which means that the page must be waited for.
    std::optional<CollectibleModelPtr> model = pagedData->GetDataAtOnce(collectibleIndex, token);
    // The card that left the cell is built again only for a card at hand now: one that is waited for
    // comes into the cell's stand-by look, never over the card before.
    if (!model || !*model) {
        ReleaseKeptCard(cellKey);
    }
    if (model) {
        ShowAtBuildTurn(ask, CheckedModel(collectibleIndex, token, std::move(*model)));
    } else {
        ShowWhenModelComes(ask, pagedData->GetData(collectibleIndex, token));
    }
}

// The ask is copied into the coroutine, because the one in `Ask` is a local that is gone by the
// time the page comes.
Task<> CollectionHelper::ShowWhenModelComes(CellAsk ask, Task<CollectibleModelPtr> model) {
    ShowAtBuildTurn(ask, CheckedModel(ask.collectibleIndex, ask.token, co_await model));
}

void CollectionHelper::ShowAtBuildTurn(const CellAsk& ask, const CollectibleModelPtr& model) {
    // `CheckedModel` turns a cancelled ask into a null model. Dropping it here keeps `Show` from
    // noting it as a card that was not found.
    if (ask.token.IsCancelled() || !ask.cell) {
        return;
    }
    // A missing model needs no turn: nothing is built for it.
    if (model && !buildTurns.Take()) {
        ShowAtLaterBuildTurn(ask, model);
        return;
    }
    Show(ask, model);
}

Task<> CollectionHelper::ShowAtLaterBuildTurn(CellAsk ask, CollectibleModelPtr model) {
    // A count, not a flag, because waits of one cell can overlap. If a cancelled wait ends after a
    // newer one began, the count falls from 2 to 1 and the cell's kept card is still spared by
    // `ReleaseKeptCardsAtEndOfFrame`.
    ++cellsAwaitingTurn[ask.key];
    bool turn = false;
    // Tries once a frame until a turn is free or the ask is cancelled. Eight cards ready in the
    // same frame, with no others asking, are built three, three and two over successive frames.
    while (!turn && co_await UnlessCancelled(NextFrame(ask.token))) {
        turn = buildTurns.Take();
    }
    if (--cellsAwaitingTurn[ask.key] == 0) {
        cellsAwaitingTurn.remove(ask.key);
    }
    if (!turn) {
        // The cell moved on before its turn: the card it kept goes unless its next one takes it.
        ReleaseKeptCardsLater();
        co_return;
    }
    Show(ask, model);
}

void CollectionHelper::Show(const CellAsk& ask, const CollectibleModelPtr& model) {
    if (!ask.cell) {
        return;
    }
    // Noted before the view is built, so that a listener of `CollectibleCreated` already finds the
    // flag up to date.
    NoteFetched(model != nullptr);
    DisplayCollectibleAtIndex(ask.key, ask.cell, ask.collectibleIndex, ask.collectibleIndex, model,
                              ask.invoker, ask.overrideCreationData);
}

// False sticks: the results found, missing, found leave the flag false. An unset or true flag
// takes the newest result, and only a new initialization resets it.
void CollectionHelper::NoteFetched(bool found) {
    if (dataFetched != false) {
        dataFetched = found;
    }
}

CollectibleSelectionController* CollectionHelper::SelectionController() const {
    return collectibleDataController.selectionController.get();
}

void CollectionHelper::DisplayCollectibleAtIndex(int collectibleKey, const Ref<SceneObject>& parent,
                                                 int attachmentIndex, int collectibleIndex,
                                                 const CollectibleModelPtr& collectibleModel,
                                                 ICollectionHelperInvoker* invoker,
                                                 CollectibleCreationDataPtr overrideCreationData) {
    // The cache may have been cleared while the ask waited for its turn. If the index is no longer
    // held, the cell gets no card from this ask.
    if (collectibleIndex < 0 || !parent || !pagedData || !pagedData->HasDataAtIndex(collectibleIndex)) {
        return;
    }
    try {
        const CollectibleCreationDataPtr creationData =
            overrideCreationData ? overrideCreationData : collectibleCreationData;
        const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
        if (!factory) {
            throw std::runtime_error("there is no card factory");
        }
        // `take` removes the kept card from the hash, so that the release at the end of the frame
        // cannot destroy a view that is on show again. If the factory cannot rebuild it for the
        // new model, it is destroyed and a new one is created.
        Ref<CollectibleController> view = keptCards.take(collectibleKey);
        if (view && !factory->Rebuild(view, collectibleModel, creationData,
                                      collectibleDataController.selectionController)) {
            factory->Destroy(view);
            view = {};
        }
        if (!view) {
            view = factory->Create(collectibleModel, creationData, Ref<QObject>(parent),
                                   collectibleDataController.selectionController);
        }
        if (!view) {
            throw std::runtime_error("no card view could be built");
        }
        if (const auto layers = view->LayerController()) {
            // Creation data that forces the tags gets the fixed set of flag layers; other cards
            // follow the current layer settings.
            layers->SetEnabledLayers(creationData && creationData->ForceShowTags
                                         ? CollectibleLayerSettings::FlagsEnabledTypes
                                         : CollectibleLayerSettings::Instance()->GetCollectibleLayerTypes());
        }
        // A card built while the grid shows the backs has to be turned as well, otherwise it would
        // stand face up among the others.
        if (!IsRotatedFront()) {
            auto parameters = std::make_shared<DisplayableItemActionParams>(true);
            parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, false);
            view->ExecuteAction(DisplayableItemAction::ROTATE_180, parameters);
        }
        if (collectibleControllers && collectibleControllers->contains(collectibleKey)) {
            // The former card goes only once its successor exists, but before the insert below:
            // overwriting the entry would lose the view without a `CollectibleDestroyed` or a call
            // to the factory. This also ends the cell's token, which the ask no longer needs.
            DestroyCollectibleControllerByKey(collectibleKey, attachmentIndex, nullptr);
        }
        if (invoker) {
            invoker->PassCreatedCollectible(view, attachmentIndex);
        }
        if (!collectibleControllers) {
            collectibleControllers.emplace();
        }
        // Stored before the event, so that a listener can already look the card up with
        // `GetIndexFromController`.
        collectibleControllers->insert(collectibleKey, ControllerWithIndex{view, collectibleIndex});
        CollectibleCreated.Raise(view, attachmentIndex);
    } catch (const std::exception& error) {
        // The entry may still be the cell's card from before. It is removed, so that a failed
        // build does not leave another index's card in the cell. The error stays here and does not
        // reach the caller.
        if (collectibleControllers && collectibleControllers->contains(collectibleKey)) {
            DestroyCollectibleControllerByKey(collectibleKey, attachmentIndex, nullptr);
        }
        VELog::LogError(QString("%1 failed to create '%2' collectible because of an error: %3")
                            .arg("CollectionHelper", collectibleModel ? collectibleModel->Id() : QString(),
                                 QString::fromUtf8(error.what())));
    }
}

void CollectionHelper::DestroyCollectibleWithParent(const Ref<SceneObject>& parent, int index,
                                                    ICollectionHelperInvoker* invoker) {
    if (parent) {
        DestroyCollectibleControllerByKey(parent->InstanceId(), index, invoker);
    }
}

// Unlike the destroying variant, this keeps the view for the cell's next card, while listeners are
// told that the card is gone in both cases.
void CollectionHelper::RecycleCollectibleWithParent(const Ref<SceneObject>& parent, int index) {
    if (parent) {
        DestroyCollectibleControllerByKey(parent->InstanceId(), index, nullptr, true);
    }
}

// Takes the card out of the hash first, so a repeated call for the same cell finds nothing. While
// the application quits, the reference is just dropped and the factory is left alone.
void CollectionHelper::ReleaseKeptCard(int key) {
    const Ref<CollectibleController> card = keptCards.take(key);
    if (!card || DebugManager::ApplicationQuitting()) {
        return;
    }
    if (const Ref<CollectibleFactory> factory = CollectibleFactory::Instance()) {
        factory->Destroy(card);
    }
}

void CollectionHelper::ReleaseKeptCards() {
    // `keys()` returns a copy, which allows entries to be removed during the loop.
    for (const int key : keptCards.keys()) {
        ReleaseKeptCard(key);
    }
}

void CollectionHelper::ReleaseKeptCardsLater() {
    // `std::exchange` sets the flag and returns its former value, so ten cells recycled in one
    // frame start a single release.
    if (!std::exchange(keptCardsRelease, true)) {
        ReleaseKeptCardsAtEndOfFrame();
    }
}

Task<> CollectionHelper::ReleaseKeptCardsAtEndOfFrame() {
    co_await EndOfFrame();
    // Cleared before the loop, so that a card kept from here on schedules a release of its own.
    // Cells still waiting for a turn are passed over; their card is rebuilt, or released after the
    // wait is cancelled.
    keptCardsRelease = false;
    for (const int key : keptCards.keys()) {
        if (!cellsAwaitingTurn.contains(key)) {
            ReleaseKeptCard(key);
        }
    }
}

void CollectionHelper::DestroyCollectibleControllerByKey(int key, int index,
                                                         ICollectionHelperInvoker* invoker, bool keepInCell) {
    const auto cancel = [this](int sourceKey) {
        if (!cancellationTokenSources) {
            return;
        }
        const auto found = cancellationTokenSources->constFind(sourceKey);
        if (found != cancellationTokenSources->cend()) {
            if (!found->IsCancelled()) {
                found->Cancel();
            }
            cancellationTokenSources->remove(sourceKey);
        }
    };
    // Cancels before looking for a card, because a cell that leaves while its ask is still waiting
    // has a token but no view yet.
    cancel(key);
    // Key 0 belongs to the first-page ask that `InitAsync` and `RefreshWithExistingData` make,
    // which ends together with the card at index 0.
    if (index == 0) {
        cancel(0);
    }
    if (!collectibleControllers || !collectibleControllers->contains(key)) {
        return;
    }
    // Taken out before anyone is told, so a listener that destroys the same key again returns at
    // the check above. The local entry keeps the view alive through the notifications.
    const ControllerWithIndex entry = collectibleControllers->take(key);
    if (invoker) {
        invoker->PassDestroyedCollectible(entry.controller, index);
    }
    CollectibleDestroyed.Raise(entry.controller, index);
    if (keepInCell && entry.controller && !DebugManager::ApplicationQuitting()) {
        // A card already kept for this cell is released first, since the insert would replace it
        // without handing it back to the factory.
        ReleaseKeptCard(key);
        keptCards.insert(key, entry.controller);
        ReleaseKeptCardsLater();
        return;
    }
    if (!DebugManager::ApplicationQuitting() && entry.controller) {
        if (const Ref<CollectibleFactory> factory = CollectibleFactory::Instance()) {
            factory->Destroy(entry.controller);
        }
    }
}

// Both tests are needed, because the count is reset only by the next `Take`. With two cards built
// in frame 10 and none yet in frame 11, `taken` is still 2, but the frames differ and the answer
// is false.
bool CollectionHelper::BuildsThisFrame() {
    return buildTurns.frame == Clock::FrameCount() && buildTurns.taken > 0;
}

// Returns as soon as the factory reports one spare made, which keeps a single call short. A caller
// repeats it in later frames until false says that nothing more was made.
bool CollectionHelper::MakeLayerSpare() {
    using DisplayableItems::DisplayableItemLayerFactory;
    const Ref<DisplayableItemLayerFactory> factory = DisplayableItemLayerFactory::Instance();
    if (!factory || !collectibleControllers || !collectibleCreationData) {
        return false;
    }
    for (const DisplayableItems::LayerType type : SpareLayerTypes) {
        if (!collectibleCreationData->LayerTypes.contains(type)) {
            continue;
        }
        // The shown cards without a layer of the type, by the key of their looks.
        QHash<QString, int> lacking;
        for (const ControllerWithIndex& entry : std::as_const(*collectibleControllers)) {
            const auto layers = entry.controller ? entry.controller->LayerController() : nullptr;
            if (layers && !layers->Holds(type)) {
                ++lacking[layers->LayerKey()];
            }
        }
        for (auto look = lacking.cbegin(); look != lacking.cend(); ++look) {
            // The number of shown cards lacking the layer sets how many spares are wanted, up to
            // the limit: 5 such cards ask for 5, and 20 ask for 12.
            if (factory->MakeSpare(type, look.key(), std::min(look.value(), SparesOfAKind))) {
                return true;
            }
        }
    }
    return false;
}

void CollectionHelper::DestroyCollectibles(ICollectionHelperInvoker* invoker) {
    // Kept cards have left `collectibleControllers`, so the loop below would miss them.
    ReleaseKeptCards();
    if (!collectibleControllers) {
        return;
    }
    for (const int key : collectibleControllers->keys()) {
        // Looked up again for each key, because a listener may have removed further cards
        // meanwhile. For such a key -1 is passed, which also keeps the first-page ask of index 0
        // untouched.
        const auto found = collectibleControllers->constFind(key);
        DestroyCollectibleControllerByKey(key, found != collectibleControllers->cend() ? found->index : -1,
                                          invoker);
    }
}

// The cards come in the order of the container, which is keyed by cell, so do not read list
// positions from it.
QList<Ref<CollectionHelper::CollectibleController>> CollectionHelper::GetCollectiblesWithIndex() const {
    QList<Ref<CollectibleController>> shown;
    if (collectibleControllers) {
        for (const ControllerWithIndex& entry : *collectibleControllers) {
            shown.append(entry.controller);
        }
    }
    return shown;
}

bool CollectionHelper::HoldsCollectibleIn(const Ref<SceneObject>& cell) const {
    return cell && collectibleControllers && collectibleControllers->contains(cell->InstanceId());
}

void CollectionHelper::FlipAllCollectibles(float randomRange) {
    auto parameters = std::make_shared<DisplayableItemActionParams>(false);
    // Turns the cards on show to the side that the instance controller reports at this moment. The
    // side is not switched here, so a caller that wants a flip changes that state first; without
    // an instance controller it is the front.
    parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, IsRotatedFront());
    parameters->SetParam(DisplayableItemActionParams::RANDOMIZE, randomRange);
    for (const Ref<CollectibleController>& card : GetCollectiblesWithIndex()) {
        if (card) {
            card->ExecuteAction(DisplayableItemAction::ROTATE_180, parameters);
        }
    }
}

void CollectionHelper::ToggleFlags(bool enabled) {
    CollectibleLayerSettings* settings = CollectibleLayerSettings::Instance();
    // The shared setting changes before its layer types are read below; cards built later pick it
    // up from there too.
    settings->SetAllFlagsEnabled(enabled);
    for (const Ref<CollectibleController>& card : GetCollectiblesWithIndex()) {
        if (card && card->LayerController()) {
            card->LayerController()->SetEnabledLayers(settings->GetCollectibleLayerTypes());
        }
    }
}

Task<CollectionHelper::CollectibleModelPtr>
CollectionHelper::GetCollectibleModelAtIndex(int index, std::optional<CancellationToken> cancellationToken) {
    if (!pagedData) {
        co_return nullptr;
    }
    // Declared outside the branches so that the linked source lives in the coroutine until the
    // model has come. With both tokens present, the wait ends with whichever is cancelled first.
    std::optional<CancellationSource> linked;
    CancellationToken token;
    if (cancellationToken && mainCancellationTokenSource) {
        linked = CancellationSource::Linked({mainCancellationTokenSource->Token(), *cancellationToken});
        token = linked->Token();
    } else if (cancellationToken) {
        token = *cancellationToken;
    } else if (mainCancellationTokenSource) {
        token = mainCancellationTokenSource->Token();
    }
    co_return CheckedModel(index, token, co_await pagedData->GetData(index, token));
}

CollectionHelper::CollectibleModelPtr
CollectionHelper::CheckedModel(int index, const CancellationToken& token, CollectibleModelPtr model) const {
    // A cancelled ask gives null without a log entry, even if its model did arrive, so the error
    // below stands for a model that is really missing.
    if (token.IsCancelled()) {
        return nullptr;
    }
    if (!model) {
        VELog::LogError("No Collectible found at index " + QString::number(index));
    }
    return model;
}

QList<CollectionHelper::CollectibleModelPtr> CollectionHelper::GetCollectibleModelsAsList() const {
    return pagedData ? pagedData->GetDataAsList() : QList<CollectibleModelPtr>();
}

void CollectionHelper::UpdateCollectibleModelAtIndexLocally(int index,
                                                            const CollectibleModelPtr& updatedModel) {
    // Only an index already in the cache is replaced, and a view that shows the old model is not
    // rebuilt by this.
    if (pagedData && pagedData->TryGetCachedData(index)) {
        pagedData->ReplaceItemInCache(index, updatedModel);
    }
}

int CollectionHelper::GetIndexFromController(const Ref<CollectibleController>& controller) const {
    if (collectibleControllers) {
        for (const ControllerWithIndex& entry : *collectibleControllers) {
            if (entry.controller.Get() == controller.Get()) {
                return entry.index;
            }
        }
    }
    // 0 is also the index of the first card, so ask only about a controller that is on show.
    return 0;
}

std::shared_ptr<CollectionHelper::FindRequest>
CollectionHelper::GetRequestDataContainingIndex(int index) const {
    std::shared_ptr<CollectibleFindRequest> request =
        currentMode == UpgradeablesMode ? std::make_shared<UpgradeableCollectiblesFindRequest>()
                                        : std::make_shared<CollectibleFindRequest>();
    const int pageCount = std::max(1, currentPageCount);
    // Pages count from 1: with 30 cards a page, indices 0 to 29 give page 1, and 65 gives page 3.
    // A negative index falls on page 1, and the lower bound of 1 for the page size prevents a
    // division by zero.
    request->Page = std::max(0, index) / pageCount + 1;
    request->PageCount = pageCount;
    request->ProfileId = currentProfileId;
    // The upgrade mode is expressed by the request's type, so its mode field carries the unlocked
    // mode instead.
    request->Mode = currentMode == UpgradeablesMode ? QString(UnlockedMode) : currentMode;
    request->FilterFields = std::make_shared<ValueMap>(filters);
    request->Sorts = std::make_shared<ValueList>(sort.value_or(ValueList{}));
    request->Search = currentSearch;
    return request;
}

CollectionHelperInitializationData CollectionHelper::GetInitializationDataContainingIndex(int index) const {
    Q_UNUSED(index);
    return CollectionHelperInitializationData(filters, sort.value_or(ValueList{}), currentMode, currentSearch,
                                              currentProfileId, currentPageCount);
}

int CollectionHelper::Clear(std::optional<Lists::IndexRange> indicesToIgnore, float percentageToClear) {
    return pagedData ? pagedData->Clear(indicesToIgnore, percentageToClear) : 0;
}

bool CollectionHelper::IsRotatedFront() const {
    return !collectibleDataController.instanceController ||
           collectibleDataController.instanceController->IsRotatedFront();
}

Task<> CollectionHelper::FetchFirst(CancellationToken token) {
    // The model is ignored; the call is made to bring the first page into the cache.
    co_await GetCollectibleModelAtIndex(0, token);
}

void CollectionHelper::ClearCancellationTokenSources() {
    // The cells give up before the transfers end, so that a page whose transfer is aborted finds every one
    // who asked for it gone, and is not taken for a failed one.
    if (cancellationTokenSources) {
        for (const CancellationSource& source : *cancellationTokenSources) {
            if (!source.IsCancelled()) {
                source.Cancel();
            }
        }
        cancellationTokenSources->clear();
    }
    if (mainCancellationTokenSource) {
        // The source stays in place as a cancelled one, so cells that ask afterwards get cancelled
        // tokens until `ResetCancellationTokenSources` makes a new source.
        mainCancellationTokenSource->Cancel();
    }
}

void CollectionHelper::ResetCancellationTokenSources(std::optional<CancellationToken> cancellationToken) {
    ClearCancellationTokenSources();
    // The former owner's callback is dropped before the new source is made; otherwise its later
    // cancellation would end the asks of the new list.
    ownerRegistration = Registration();
    mainCancellationTokenSource.emplace();
    if (!cancellationToken) {
        return;
    }
    // An owner that has already cancelled is dealt with at once, so the helper starts out
    // cancelled and registers nothing.
    if (cancellationToken->IsCancelled()) {
        ClearCancellationTokenSources();
    } else {
        ownerRegistration = cancellationToken->Register([this] { ClearCancellationTokenSources(); });
    }
}

// A cell's token ends with the helper's own, without a linked source: the helper cancels every cell's source
// before its own (`ClearCancellationTokenSources`), and one made once its own is cancelled is born cancelled.
// So a cell's wait for its model ends with either, as `GetCollectibleModelAtIndex` links them.
CancellationToken CollectionHelper::AddCancellationTokenForKey(int key) {
    if (!cancellationTokenSources) {
        cancellationTokenSources.emplace();
    }
    CancellationSource source;
    if (mainCancellationTokenSource && mainCancellationTokenSource->IsCancelled()) {
        source.Cancel();
    }
    const auto found = cancellationTokenSources->constFind(key);
    if (found != cancellationTokenSources->cend()) {
        // The insert below replaces this source, and a source replaced without being cancelled
        // would leave the cell's older ask running.
        found->Cancel();
    }
    cancellationTokenSources->insert(key, source);
    return source.Token();
}

} // namespace Vexlin::Collection
