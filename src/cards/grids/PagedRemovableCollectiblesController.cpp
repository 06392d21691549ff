/*
 * Drives a card grid that loads its cards in pages. Show and ShowAsync store the id list with its
 * owner, tag and creation data; the pages controller then asks for pages through
 * UpdatePageCollectibleModelsAsync, and UpdateView hands the counts to the view. The id list, the
 * page cache and the remembered visible range are shared by loading, adding and removing, so a
 * change to one usually needs a change to the others. The derived controller maps view modes to
 * views and swaps the view over the same page cache. A show has to come before a refresh, because
 * it creates the pages controller.
 */
#include "cards/grids/PagedRemovableCollectiblesController.h"

#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "cards/grids/RemovableCollectiblesViews.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/tasks/Tasks.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Collectibles {

// ---- The grid
// ------------------------------------------------------------------------------------------------

void PagedRemovableCollectiblesControllerBase::Awake() {
    // Init is virtual, so derived classes set up their views here. Show and ShowAsync call it too,
    // which makes a grid usable that is shown before it wakes.
    Init();
}

void PagedRemovableCollectiblesControllerBase::OnDestroy() {
    // With the handlers gone and the token cancelled, a load still under way ends as cancelled in
    // UpdateCollectiblesDataAsync and does not touch the view.
    ResetView();
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
}

CancellationToken PagedRemovableCollectiblesControllerBase::Token() const {
    // A source exists from ShowAsync until the next Show or Hide. Outside that span callers get a
    // default token.
    return cancellationTokenSource ? cancellationTokenSource->Token() : CancellationToken();
}

void PagedRemovableCollectiblesControllerBase::CacheModel(const CollectibleModelPtr& model) {
    const auto manager = CollectibleManager::Instance();
    CollectibleManager::CollectibleCache* cache = manager ? manager->GetCache(cacheTag) : nullptr;
    // Null models are let through to here, so callers can loop over lists with empty places
    // without testing each one.
    if (!cache || !model) {
        return;
    }
    // The key under which the card manager finds this owner's cards.
    const QString prefix = profileId == CardPorts::ProfileId() ? QString("") : profileId;
    cache->Add({prefix, model->Id()}, model);
}

void PagedRemovableCollectiblesControllerBase::Remember(const QStringList& ids, std::optional<int> slotCount,
                                                        const QString& owner, const QString& tag,
                                                        const CollectibleCreationDataPtr& creationData) {
    // Pages fetched later, while scrolling, read these members, so they use the same owner and tag
    // as the first load. Without a slot count the view is sized by the number of known cards.
    collectibleIdList = ids;
    totalCount = slotCount;
    profileId = owner;
    cacheTag = tag;
    collectibleCreationData = creationData;
}

void PagedRemovableCollectiblesControllerBase::InitializeCollectibleModelsData() {
    // The pages controller is kept across Hide, so its pages can serve a later ShowAsync that does
    // not ask for fresh data.
    if (pagesController) {
        return;
    }
    pagesController = std::make_unique<PagesController>();
    pagesController->CellDataUpdated.Add(
        this, [this](int index, CollectibleModelPtr model) { CollectibleDataUpdated.Raise(index, model); });
    // The page count and view passed here are those of the current mode; after a mode switch
    // InitView hands over the new ones.
    pagesController->Initialize(PageCount(),
                                {this,
                                 [this](std::shared_ptr<IPagedRequest> request) {
                                     return UpdatePageCollectibleModelsAsync(request);
                                 }},
                                view.Get());
}

Task<bool> PagedRemovableCollectiblesControllerBase::ShowAsync(QStringList ids, std::optional<int> slotCount,
                                                               QString owner, QString tag,
                                                               CollectibleCreationDataPtr creationData,
                                                               CancellationToken cancellationToken,
                                                               bool refreshData) {
    // Init comes first, because the pages controller is created with the view and page count that
    // Init chooses.
    Init();
    InitializeCollectibleModelsData();
    initialized = true;
    // The previous load has to be cancelled before a new source takes the member's place, as it
    // could not be reached through it afterwards.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
    Remember(ids, slotCount, owner, tag, creationData);
    // A grid already on screen keeps its cards until the new ones arrive.
    if (!shown) {
        ShowLoading();
    }
    const std::optional<int> known = pagesController->KnownCount();
    // A known count of 0 is an answer too and needs no fetch. The cached pages are kept here
    // although the id list was just replaced, so a caller with a different list has to ask for a
    // refresh.
    if (!refreshData && known && *known >= 0) {
        UpdateView();
        co_return true;
    }
    pagesController->ResetCache();
    // The caller's token cancels this show's first load, and nothing after it.
    const CancellationSource source = *cancellationTokenSource;
    // The callback holds its own copy of the source, so it acts on this show even after the member
    // has been replaced.
    const Registration link = cancellationToken.Register([source] { source.Cancel(); });
    co_return co_await UpdateCollectiblesDataAsync(Token());
}

Task<bool>
PagedRemovableCollectiblesControllerBase::UpdateCollectiblesDataAsync(CancellationToken cancellationToken) {
    // No ids is a finished result, not a failure: the view is shown with a total of 0, no request
    // goes out, and the answer is true.
    if (!collectibleIdList || collectibleIdList->isEmpty()) {
        pagesController->SetTotalCount(0);
        cachedVisibleItemIndices.reset();
        UpdateView();
        co_return true;
    }
    // The remembered range wins, as it was noted before a loading look or a view switch could
    // change what the view reports. The view's current range is the fallback.
    std::optional<Lists::IndexRange> range = cachedVisibleItemIndices;
    if (!range && view) {
        range = view->VisibleItemIndices();
    }
    const std::optional<int> count = co_await pagesController->FetchData(range, cancellationToken);
    // Failure and cancellation both give false, and callers tell them apart by the token. The
    // remembered range is kept in either case.
    if (!count || cancellationToken.IsCancelled()) {
        co_return false;
    }
    cachedVisibleItemIndices.reset();
    UpdateView();
    co_return true;
}

Task<std::optional<QList<CollectibleModelPtr>>>
PagedRemovableCollectiblesControllerBase::UpdatePageCollectibleModelsAsync(
    std::shared_ptr<IPagedRequest> request) {
    const CancellationToken token = request->GetCancellationToken();
    // The id list is read at the time of the request, so a page asked for after an add or removal
    // uses the changed list. The token belongs to the request and is not the one from Token().
    const auto [models, total] = co_await GetCollectiblesAsync(
        collectibleIdList.value_or(QStringList()), request->GetPage(), request->GetPageCount(), token);
    // A failed page tells nothing of the total: the cache keeps what it knew.
    if (models && !token.IsCancelled()) {
        pagesController->SetTotalCount(total);
    }
    co_return models;
}

Task<std::pair<std::optional<QList<CollectibleModelPtr>>, int>>
PagedRemovableCollectiblesControllerBase::GetCollectiblesAsync(QStringList ids, int page, int pageCount,
                                                               CancellationToken cancellationToken) {
    const auto manager = CollectibleManager::Instance();
    if (ids.isEmpty() || !manager) {
        // Null models mark a page without an answer. The 0 beside them has no effect, because the
        // total is taken over only together with models.
        co_return CardsAnswer{std::nullopt, 0};
    }
    co_return co_await ReadCards(manager->GetCollectiblesByIdAsync(ids, profileId, cacheTag,
                                                                   cancellationToken, page, pageCount,
                                                                   QString(), true),
                                 cancellationToken);
}

Task<PagedRemovableCollectiblesControllerBase::CardsAnswer>
PagedRemovableCollectiblesControllerBase::ReadCards(Task<CardMapAnswer> request,
                                                    CancellationToken cancellationToken) {
    try {
        const auto [found, total] = co_await request;
        // An answer can still arrive after the token was cancelled; it is dropped so that it
        // cannot change the total.
        if (cancellationToken.IsCancelled()) {
            co_return CardsAnswer{std::nullopt, 0};
        }
        co_return CardsAnswer{found ? std::optional(found->Values()) : std::nullopt, total};
    } catch (const OperationCancelled&) {
        // Cancellation has its own handler ahead of the general one, so an abandoned load leaves
        // no error in the log.
        co_return CardsAnswer{std::nullopt, 0};
    } catch (const std::exception& error) {
        VELog::LogError(QString("Failed to get collectibles info: ") + error.what());
        co_return CardsAnswer{std::nullopt, 0};
    }
}

bool PagedRemovableCollectiblesControllerBase::Show(const std::optional<QList<CollectibleModelPtr>>& models,
                                                    std::optional<int> slotCount, const QString& owner,
                                                    const QString& tag,
                                                    const CollectibleCreationDataPtr& creationData) {
    Init();
    InitializeCollectibleModelsData();
    initialized = true;
    QStringList ids;
    for (const CollectibleModelPtr& model : models.value_or(QList<CollectibleModelPtr>())) {
        // A null model keeps its place with an empty id, so ids and models stay aligned: A, null,
        // C gives three ids with the middle one empty.
        ids.append(model ? model->Id() : QString());
    }
    // Ready models come in the list's own order, which is not the order wanted under a search,
    // sort or filter. The cards are then fetched with those criteria, and the true returned does
    // not wait for the result.
    if (!ShowingOriginalItemsOrder()) {
        ShowAsync(ids, slotCount, owner, tag, creationData, {}, true);
        return true;
    }
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        // The source is dropped, not renewed, since this path starts no load of its own.
        cancellationTokenSource.reset();
    }
    Remember(ids, slotCount, owner, tag, creationData);
    if (models) {
        for (const CollectibleModelPtr& model : *models) {
            CacheModel(model);
        }
    }
    // Old pages go before the new models are put in, so the two lists cannot mix.
    pagesController->Clear();
    cachedVisibleItemIndices.reset();
    if (models && !ids.isEmpty()) {
        pagesController->SetCache(*models);
    }
    if (!shown) {
        ShowLoading();
    }
    // The total has to be set before UpdateView, which reads it. Missing models give 0 and so an
    // empty grid.
    pagesController->SetTotalCount(static_cast<int>(ids.size()));
    UpdateView();
    return true;
}

void PagedRemovableCollectiblesControllerBase::UpdateView() {
    if (!view) {
        // A grid without a view counts as shown as well, so the next ShowAsync skips the loading
        // look.
        shown = true;
        return;
    }
    const int known = pagesController ? pagesController->TotalCount().value_or(0) : 0;
    // With 10 slots and 7 known cards the view gets Show(10, 7); without a slot count it gets 7
    // alone.
    if (totalCount) {
        view->Show(*totalCount, known, collectibleCreationData);
    } else {
        view->Show(known, std::nullopt, collectibleCreationData);
    }
    shown = true;
}

void PagedRemovableCollectiblesControllerBase::ShowLoading() {
    // The visible range is noted before the view takes on its loading look, so the next fetch can
    // ask for the rows the user was looking at.
    cachedVisibleItemIndices = view ? view->VisibleItemIndices() : std::nullopt;
    if (view) {
        view->ShowLoading();
    }
}

void PagedRemovableCollectiblesControllerBase::ShowRefreshing() {
    if (view) {
        view->ShowRefreshing();
    }
}

Task<bool>
PagedRemovableCollectiblesControllerBase::RefreshCollectiblesDataAsync(CancellationToken cancellationToken) {
    pagesController->ResetCache();
    if (view) {
        view->ShowRefreshing();
    }
    const bool ok = co_await UpdateCollectiblesDataAsync(cancellationToken);
    const bool cancelled = cancellationToken.IsCancelled();
    // A real failure starts one more load from the top and reports false without waiting for it.
    // That second load does not come back through this method, so repeated failures cannot loop. A
    // cancelled refresh leaves the grid to whoever cancelled it.
    if (!ok && !cancelled) {
        RefreshAndScrollToTop();
        co_return false;
    }
    co_return ok && !cancelled;
}

void PagedRemovableCollectiblesControllerBase::RefreshAndScrollToTop() {
    if (view) {
        // The position is reset first, because ShowLoading then notes the visible range for the
        // fetch.
        view->ResetLastScrollPosition();
    }
    ResetPagesControllerCache();
    ShowLoading();
    UpdateCollectiblesDataAsync(Token());
}

void PagedRemovableCollectiblesControllerBase::ResetPagesControllerCache() {
    if (pagesController) {
        pagesController->ResetCache();
        // -1 stands for an unknown total, in line with ShowAsync, which accepts a count only from
        // 0 up.
        pagesController->SetTotalCount(-1);
    }
}

void PagedRemovableCollectiblesControllerBase::ResetLastScrollPosition() {
    if (view) {
        view->ResetLastScrollPosition();
    }
    // Unlike RefreshAndScrollToTop, this starts no load; the pages are fetched again when next
    // asked for.
    ResetPagesControllerCache();
}

bool PagedRemovableCollectiblesControllerBase::RemoveCollectible(int index,
                                                                 const CollectibleModelPtr& model) {
    if (!model || index < 0 || !collectibleIdList || index >= collectibleIdList->size()) {
        return false;
    }
    // The id is removed by value, because under a filter the index is a place in the filtered
    // list, not in the id list. If an id occurs twice, the first one goes. The page cache below
    // works by index.
    collectibleIdList->removeOne(model->Id());
    CacheModel(model);
    RemoveCollectibleFromPagesControllerCache(index);
    return true;
}

void PagedRemovableCollectiblesControllerBase::RemoveCollectibleFromPagesControllerCache(int index) {
    // When the cache cannot take the item out in place, all data is loaded again.
    if (pagesController && pagesController->RemoveItemFromCache(index)) {
        UpdateView();
        return;
    }
    RefreshCollectiblesDataAsync(Token());
}

bool PagedRemovableCollectiblesControllerBase::RemoveCollectiblesFromPagesControllerCache(
    const IndexedModels& models) {
    for (const auto& [index, model] : models) {
        CacheModel(model);
    }
    QList<int> indices;
    for (const auto& entry : models) {
        indices.append(entry.first);
    }
    if (!models.empty() && pagesController && pagesController->RemoveItemsFromCache(indices)) {
        // The new total is the size of the id list, which this method does not shorten, so the
        // caller has to remove the ids beforehand.
        pagesController->SetTotalCount(collectibleIdList ? static_cast<int>(collectibleIdList->size()) : 0);
        UpdateView();
        return true;
    }
    // An empty set of models ends up here too. False tells the caller that the cards are being
    // reloaded, not removed in place.
    RefreshCollectiblesDataAsync(Token());
    return false;
}

bool PagedRemovableCollectiblesControllerBase::AddCollectibles(const IndexedModels& models) {
    if (models.empty() || !collectibleIdList) {
        return false;
    }
    // Everything is checked before anything is changed, so one bad entry leaves the list as it
    // was. Indices refer to the finished list: 5 ids and 2 new cards make 7, so 6 is the highest
    // allowed.
    const auto finalCount = collectibleIdList->size() + static_cast<qsizetype>(models.size());
    for (const auto& [index, model] : models) {
        if (index < 0 || !model || model->Id().isEmpty() || index >= finalCount) {
            return false;
        }
    }
    // Each index is the final place, so inserting in ascending order keeps every insertion in range.
    for (const auto& [index, model] : models) {
        // Adding X at 1 and Y at 3 to A, B gives A, X, B and then A, X, B, Y.
        collectibleIdList->insert(index, model->Id());
        CacheModel(model);
    }
    // Under criteria the place of a new card depends on the query, so the given index cannot be
    // used and the pages are loaded again.
    if (ShowingOriginalItemsOrder()) {
        AddCollectiblesToPagesControllerCache(models);
    } else {
        RefreshCollectiblesDataAsync(Token());
    }
    return true;
}

void PagedRemovableCollectiblesControllerBase::AddCollectiblesToPagesControllerCache(
    const IndexedModels& models) {
    // AddCollectibles has already made sure that the id list exists. If the cache refuses the
    // insertion, a reload brings the cards in.
    if (!collectibleIdList->isEmpty() && pagesController && pagesController->InsertItemsIntoCache(models)) {
        UpdateView();
        return;
    }
    RefreshCollectiblesDataAsync(Token());
}

void PagedRemovableCollectiblesControllerBase::InitView(const Ref<PagedRemovableCollectiblesView>& newView,
                                                        const Ref<PullRefreshPanel>& panel) {
    // This has to run while the members still point to the old view and panel. It also keeps
    // handlers from doubling when the same view is set again.
    ResetView();
    view = newView;
    if (view) {
        // The handlers go through virtual methods, so a derived grid can add its own events to a
        // tap.
        view->CollectibleClicked.Add(
            this, [this](CollectibleModelPtr model, int index) { OnCollectibleClicked(model, index); });
        view->RemoveSelected.Add(this, [this](CollectibleModelPtr model, int index) {
            OnRemoveCollectibleSelected(model, index);
        });
    }
    refreshPanel = panel;
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, &PagedRemovableCollectiblesControllerBase::OnRefreshSelected);
    }
}

void PagedRemovableCollectiblesControllerBase::ResetView() {
    if (view) {
        // Just the handlers go; the pointers stay set, and calling this twice does no harm.
        view->CollectibleClicked.RemoveAll(this);
        view->RemoveSelected.RemoveAll(this);
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.RemoveAll(this);
    }
}

void PagedRemovableCollectiblesControllerBase::OnCollectibleClicked(const CollectibleModelPtr& model,
                                                                    int index) {
    if (model) {
        CollectibleClicked.Raise(model, index);
    }
}

void PagedRemovableCollectiblesControllerBase::OnRemoveCollectibleSelected(const CollectibleModelPtr& model,
                                                                           int index) {
    if (model) {
        RemoveCollectibleSelected.Raise(model, index);
    }
}

void PagedRemovableCollectiblesControllerBase::SetEditing(bool editing,
                                                          const CollectibleCreationDataPtr& data) {
    // The data is stored as well as passed on, because UpdateView hands it to the view again at
    // the next update.
    collectibleCreationData = data;
    isEditing = editing;
    if (refreshPanel) {
        // No pull to refresh while cards are being removed.
        refreshPanel->SetEnabled(!editing);
    }
    if (view) {
        view->SetEditing(isEditing, data);
    }
}

void PagedRemovableCollectiblesControllerBase::Hide() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    if (view) {
        view->Hide();
    }
    // The page cache is left alone, so a later ShowAsync may be answered from it. Clearing the two
    // flags brings back the loading look at the next show and makes new criteria wait for it.
    collectibleIdList.reset();
    collectibleCreationData.reset();
    viewModes.reset();
    shown = false;
    initialized = false;
}

// ---- View modes
// ------------------------------------------------------------------------------------------------

void PagedRemovableCollectiblesController::Awake() {
    PagedRemovableCollectiblesControllerBase::Awake();
    if (viewModeButton) {
        // The next mode is worked out at the moment of the tap. The button only announces it; the
        // switch happens when SetViewMode is called.
        viewModeButton->Clicked.Add(this, [this] { SwitchViewModeSelected.Raise(GetNextViewMode()); });
    }
}

void PagedRemovableCollectiblesController::Init() {
    InitViews();
}

const ModeView* PagedRemovableCollectiblesController::EntryFor(ViewMode mode) const {
    const auto found = std::ranges::find(viewMap, mode, &std::pair<ViewMode, const ModeView*>::first);
    return found == viewMap.end() ? nullptr : found->second;
}

bool PagedRemovableCollectiblesController::InitViews() {
    // The result says whether set-up happened in this call, which SetViewMode needs to know; it is
    // true even if no usable view was found.
    if (viewsInitialized) {
        return false;
    }
    viewsInitialized = true;
    for (const Ref<ModeView>& entry : collectiblesViews) {
        if (!entry || !entry->view) {
            continue;
        }
        entry->view->Hide();
        const auto listed =
            std::ranges::find(viewMap, entry->viewMode, &std::pair<ViewMode, const ModeView*>::first);
        if (listed == viewMap.end()) {
            // The map holds plain pointers, so the entries in collectiblesViews have to outlive
            // it.
            viewMap.append({entry->viewMode, entry.Get()});
        } else {
            // A later entry for the same mode replaces the earlier one but keeps its place, which
            // matters because the map's order decides the start mode and the cycle of modes.
            listed->second = entry.Get();
        }
    }
    if (viewMap.isEmpty()) {
        return true;
    }
    viewMode = viewMap.first().first;
    InitView(viewMap.first().second->view.GetRef(), viewMap.first().second->refreshPanel.GetRef());
    return true;
}

void PagedRemovableCollectiblesController::SetViewMode(ViewMode mode,
                                                       const std::optional<QList<ViewMode>>& allowed) {
    viewModes = allowed;
    viewModeButton.SetActive(allowed && !allowed->isEmpty());
    // InitViews stands first so that it runs in any case. If it did the set-up just now, the full
    // switch follows even for an unchanged mode.
    if (!InitViews() && mode == viewMode) {
        // The allowed modes decide the next one, so the button's icon follows them.
        UpdateModeButtonIcon();
        return;
    }
    // Set before InitView, which reads it for the page count and for the button's icon.
    viewMode = mode;
    const ModeView* entry = EntryFor(mode);
    if (entry) {
        InitView(entry->view.GetRef(), entry->refreshPanel.GetRef());
    }
    for (const auto& [listedMode, listed] : viewMap) {
        // Views are compared, not modes, because two modes may share one view, and that one must
        // not be hidden.
        if (listed->view && (!entry || listed->view.GetRef() != entry->view.GetRef())) {
            listed->view->Hide();
        }
    }
    if (view) {
        view->ShowLoading();
    }
    OnViewModeSwitched(mode, entry ? entry->view.GetRef() : Ref<PagedRemovableCollectiblesView>());
}

void PagedRemovableCollectiblesController::InitView(const Ref<PagedRemovableCollectiblesView>& newView,
                                                    const Ref<PullRefreshPanel>& panel) {
    // This has to come before the base call, which replaces the old view. The new view takes over
    // the scroll position, and the old view's visible range is kept so that the next fetch loads
    // the same rows.
    if (view && newView && view != newView) {
        if (const std::optional<float> position = view->ScrollPosition()) {
            newView->SetScrollPosition(*position);
            cachedVisibleItemIndices = view->VisibleItemIndices();
        }
    }
    PagedRemovableCollectiblesControllerBase::InitView(newView, panel);
    // Before the first show there is no pages controller; it then gets the current view when it is
    // created.
    if (pagesController) {
        pagesController->SetCellsHandler(newView.Get(), PageCount());
    }
    UpdateModeButtonIcon();
}

void PagedRemovableCollectiblesController::UpdateModeButtonIcon() {
    // The icon shows the mode a tap would lead to, not the current one. Without an entry or icon
    // the button gets an empty sprite.
    const ModeView* next = EntryFor(GetNextViewMode());
    viewModeButtonIcon.SetSprite(next && !next->icon.isEmpty() ? Sprite::Load(next->icon) : Sprite());
}

ViewMode PagedRemovableCollectiblesController::GetNextViewMode() const {
    if (!viewModes || viewModes->isEmpty()) {
        return viewMode;
    }
    QList<ViewMode> candidates;
    // The cycle follows the order of the map, not that of the allowed list. With views A, B, C and
    // C, A allowed, the candidates are A, C.
    for (const auto& [mode, entry] : viewMap) {
        if (viewModes->contains(mode) && !candidates.contains(mode)) {
            candidates.append(mode);
        }
    }
    if (candidates.isEmpty()) {
        return viewMode;
    }
    const qsizetype at = candidates.indexOf(viewMode);
    // From A the next is C, and from C it wraps to A. A current mode outside the candidates, such
    // as B, also leads to A.
    return at < 0 || at == candidates.size() - 1 ? candidates.first() : candidates[at + 1];
}

int PagedRemovableCollectiblesController::PageCount() const {
    const ModeView* entry = EntryFor(viewMode);
    return entry ? entry->pageCount : 0;
}

void PagedRemovableCollectiblesController::Hide() {
    // The allowed modes are forgotten in the base Hide, so the button stays away until SetViewMode
    // brings new ones.
    viewModeButton.SetActive(false);
    PagedRemovableCollectiblesControllerBase::Hide();
}

} // namespace Vexlin::Collectibles
