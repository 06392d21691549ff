/*
 * Lets the user choose an upgradeable set, and a wave when the set has several, in a floating
 * popup with two pages. A tap goes from the row to its list view and on to the page controller,
 * which keeps the choice and sends it back so that the list can mark the row. Set rows are read in
 * pages, and a new refresh cancels the load before it. The popup controller opens the wave page
 * for a set with several waves. When the popup closes it compares the choice with the data given
 * to Show and reports through OnComplete.
 */
#include "features/fusion/presentation/upgrades/UpgradeableSetSelectionPopupController.h"

#include "cards/collectibles/CollectibleEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/URLs.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/RectTransform.h"
#include "engine/records/Json.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/fusion/business/FusionManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/MenuPopup.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterView.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/ImageView.h"

namespace Vexlin::Upgradeables {

using SortFilter::SimpleSortFilterDataPreference;

namespace {

// One entry of the sort menu. A null `field` means that no sort is sent with the request, and
// `ascending` then has no effect.
struct SetSort {
    const char* label;
    const char* field;
    bool ascending;
};

/// The five sorts, in menu order; the key is the position.
constexpr SetSort SetSorts[] = {
    {"Upgrades/RECENTLY_UPDATED", nullptr, false},
    {"Upgrades/A_TO_Z", "name", true},
    {"Upgrades/Z_TO_A", "name", false},
    {"Upgrades/NEWEST_TO_OLDEST", "created_at", false},
    {"Upgrades/OLDEST_TO_NEWEST", "created_at", true},
};

// Follows the length of the table, so a sort added at the end is accepted by the range checks.
// Stored choices hold the position, so moving an entry would change what a saved key means.
constexpr int SetSortCount = static_cast<int>(std::size(SetSorts));

// A missing set counts as having no waves, so callers can compare the result without a null check.
int WaveCount(const UpgradeableSetInfoPtr& info) {
    return info ? static_cast<int>(info->Waves().size()) : 0;
}

} // namespace

// A set

void UpgradeableSetView::Awake() {
    Component::Awake();
    // Reads `data` at the time of the tap, so one handler serves whichever set the row shows. A
    // row without a set raises the event with null.
    button->Clicked.Add(this, [this] { Selected.Raise(Ref<UpgradeableSetView>(this), data); });
}

void UpgradeableSetView::Show(const UpgradeableSetInfoPtr& info) {
    data = info;
    loadingScreenController->Hide();
    nameText->SetText(info ? info->Name() : QString());
    const int waves = WaveCount(info);
    // The wave count appears from two waves up: a set with 3 waves shows the number and the
    // localized word, a set with 1 shows nothing.
    waveCountText.SetActive(waves > 1);
    waveCountText.SetText(waves > 1 ? QString::number(waves) + " " + I2Loc::Get("Sets/WAVES") : QString());
    tokenCountText.SetText(info ? UIUtility::FormatNumber(info->TokenCount(), 0) : QString());
    if (tokenGraphic) {
        tokenGraphic->SetColor(info ? info->TokenColor() : Color::White());
    }
    const QString image = URLs::GetSetCollectionImageUrl(info ? info->ImageUrl() : QString());
    imageView->Show(image);
    tokenImageView->Show(image);
    // A reused row may still be marked for another set. The list sets the right mark after this
    // call.
    SetSelected(false);
}

void UpgradeableSetView::SetSelected(bool selected) {
    selectedObjects.SetActive(selected);
}

void UpgradeableSetView::ShowLoading() {
    SetActive(true);
    loadingScreenController->Show(false);
}

// Drops the images and the set, so a row returned to the pool does not hold on to the last set it
// showed.
void UpgradeableSetView::Hide() {
    imageView->Hide();
    tokenImageView->Hide();
    data.reset();
}

// The set list

void UpgradeableSetSelectionView::Awake() {
    AutoPooledScrollView::Awake();
    cancelButton->Clicked.Add(this, [this] { CancelClicked.Raise(); });
    acceptButton->Clicked.Add(this, [this] { AcceptClicked.Raise(); });
    // The sort and search bar is optional in the template, so the methods that forward to it check
    // for it as well.
    if (sortFilterView) {
        sortFilterView->SortFilterEvent.Add(this, [this] { SortFilterEvent.Raise(); });
        sortFilterView->SearchEvent.Add(this, [this](const QString& text) { SearchEvent.Raise(text); });
    }
}

Ref<QObject> UpgradeableSetSelectionView::LoadingScreenTarget() const {
    return loadingScreenTarget ? Ref<QObject>(loadingScreenTarget.GetRef())
                               : AutoPooledScrollView::LoadingScreenTarget();
}

// Draws the list again where the user left it. The height and position stored by ShowLoading come
// first; when there are none, the present values of the content are used.
void UpgradeableSetSelectionView::Show(const QString& setId, int totalCount) {
    selectedSetId = setId;
    originalSetId = setId;
    const Ref<AutoScrollView> list = GetScrollView();
    const Ref<RectTransform> content = list ? list->Content() : Ref<RectTransform>();
    const float height = previousViewContainerHeight.value_or(content ? content->Size().y : 0);
    const float position =
        previousViewContainerAnchoredPosY.value_or(content ? content->AnchoredPosition().y : 0);
    // The stored values serve one redraw. Kept longer, they would pull a later redraw back to an
    // old position.
    previousViewContainerHeight.reset();
    previousViewContainerAnchoredPosY.reset();
    PooledScrollViewCore::Show(totalCount);
    // Restored after the new count is in place; done earlier, the position would be applied to the
    // old content.
    if (list) {
        UIUtility::RestoreVerticalScrollPosition(list, height, position);
    }
}

void UpgradeableSetSelectionView::ShowLoading() {
    const Ref<AutoScrollView> list = GetScrollView();
    // Measured before the base class goes into its loading state, as the content may no longer
    // have its old size afterwards.
    if (const Ref<RectTransform> content = list ? list->Content() : Ref<RectTransform>()) {
        previousViewContainerHeight = content->Size().y;
        previousViewContainerAnchoredPosY = content->AnchoredPosition().y;
    }
    PooledScrollViewCore::ShowLoading();
}

void UpgradeableSetSelectionView::SetSelectedSet(const QString& setId) {
    if (setId == selectedSetId) {
        return;
    }
    selectedSetId = setId;
    // Draws the bound rows again, so that the old choice loses its mark and the new one gains it.
    // Pooled rows whose index lies outside the list are skipped.
    for (const auto& [object, index] : viewPool) {
        const Ref<UpgradeableSetView> row = object.As<UpgradeableSetView>();
        if (row && index >= 0 && index < NumItems()) {
            EmitCellUpdated(index);
        }
    }
}

void UpgradeableSetSelectionView::SetAcceptEnabled(bool enabled) {
    acceptButton->SetInteractable(enabled);
}

void UpgradeableSetSelectionView::SetCancelEnabled(bool enabled) {
    cancelButton->SetInteractable(enabled);
}

void UpgradeableSetSelectionView::SetIsFiltered(bool searching, bool filtered, int totalCount) {
    if (sortFilterView) {
        sortFilterView->SetIsFiltered(searching, filtered, totalCount);
    }
}

void UpgradeableSetSelectionView::SetFilterName(const QString& name) {
    if (sortFilterView) {
        sortFilterView->SetFilterName(name);
    }
}

void UpgradeableSetSelectionView::ClearSearch() {
    if (sortFilterView) {
        sortFilterView->ClearSearch();
    }
}

std::optional<Lists::IndexRange> UpgradeableSetSelectionView::VisibleItemIndices() const {
    const Ref<AutoScrollView> list = GetScrollView();
    const std::optional<ItemIndexRange> visible = list ? list->VisibleItemIndices() : std::nullopt;
    // Turns the scroll view's range into the type the page controller takes. A missing list and a
    // missing range both give nullopt.
    return visible ? std::optional<Lists::IndexRange>({visible->First, visible->Last}) : std::nullopt;
}

void UpgradeableSetSelectionView::OnViewAdded(const Ref<UpgradeableSetView>& row, int index) {
    CancelUpdateDataTokenFor(index);
    if (!row) {
        return;
    }
    row->Selected.Add(this, [this](const Ref<UpgradeableSetView>& tapped, const UpgradeableSetInfoPtr& info) {
        // The index is looked up at the tap and not captured, because a pooled row can be bound to
        // another index later. A row that is not bound raises nothing.
        for (const auto& [object, shown] : viewPool) {
            if (object.As<UpgradeableSetView>() == tapped && shown >= 0) {
                SetSelected.Raise(info, shown);
                return;
            }
        }
    });
    // The row waits in its loading state until OnViewDataUpdated brings its set.
    row->ShowLoading();
}

void UpgradeableSetSelectionView::OnViewRemoved(const Ref<UpgradeableSetView>& row, int index) {
    CancelUpdateDataTokenFor(index);
    if (!row) {
        return;
    }
    // Undoes the Add in OnViewAdded; without it a reused row would raise one tap several times.
    row->Selected.RemoveAll(this);
    row->Hide();
}

void UpgradeableSetSelectionView::OnViewDataUpdated(const Ref<UpgradeableSetView>& row, int index,
                                                    const UpgradeableSetInfoPtr& info) {
    // Data can arrive after the row has moved to another index. Such a row is left alone, or it
    // would show a set that belongs elsewhere.
    if (!row || FirstTypedViewAt(index) != row) {
        return;
    }
    if (!info) {
        row->ShowLoading();
        return;
    }
    row->Show(info);
    // Show has just cleared the mark, so it must be set after that call.
    row->SetSelected(info->Id() == selectedSetId);
}

// The set page

ValueList UpgradeableSetSelectionController::SortsFor(int sortKey) {
    // Key 0 and keys outside the table give an empty list, which also keeps the null field of
    // entry 0 out of the map. Key 1 gives "name" with true, key 3 gives "created_at" with false.
    if (sortKey <= 0 || sortKey >= SetSortCount) {
        return {};
    }
    return {ValueMap{{SetSorts[sortKey].field, SetSorts[sortKey].ascending}}};
}

void UpgradeableSetSelectionController::Awake() {
    Component::Awake();
    // Falls back to a canvas found from the parent. If there is none either, Update does nothing
    // and coming back into view triggers no refresh.
    if (!canvas) {
        canvas = Resolve<Canvas>(Object()->parent());
    }
    // Must exist before Show is called, since the refresh started there reads its counts and
    // fetches through it. Pages are requested through UpdatePageDataAsync.
    pagesController = std::make_unique<PagesController>();
    pagesController->Initialize(
        pageCount,
        {this, [this](std::shared_ptr<IPagedRequest> request) { return UpdatePageDataAsync(request); }},
        view.Get());
    view->SetSelected.Add(this, &UpgradeableSetSelectionController::OnSetSelected);
    view->AcceptClicked.Add(this, [this] { AcceptButtonClicked.Raise(); });
    view->CancelClicked.Add(this, [this] { CancelButtonClicked.Raise(); });
    view->SearchEvent.Add(this, &UpgradeableSetSelectionController::OnSearch);
    view->SortFilterEvent.Add(this, &UpgradeableSetSelectionController::OnSortMenu);
    view->SetFilterName(QString());
    refreshPanel->OnRefresh.Add(this, [this] {
        // With `shown` cleared, ShowLoadingState picks the full loading state over the refreshing
        // one.
        shown = false;
        view->ResetLastScrollPosition();
        ShowLoadingState();
        StartUpdateData();
    });
    GlobalEventDispatcher::Dispatcher().AddListener(this,
                                                    &UpgradeableSetSelectionController::OnRedemptionAcquired);
}

void UpgradeableSetSelectionController::OnDestroy() {
    // A load still waiting sees the cancelled token and ends without touching the view.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    CloseMenu();
    Component::OnDestroy();
}

// Watches for the canvas to change between hidden and visible. If a redemption was noted while the
// list was out of sight, the return to view causes a single refresh. Nothing happens before the
// first load has finished.
void UpgradeableSetSelectionController::Update() {
    if (!shown || !canvas) {
        return;
    }
    const bool enabled = canvas->CanvasEnabled();
    if (enabled == canvasVisible) {
        return;
    }
    canvasVisible = enabled;
    if (enabled && redemptionAcquiredSinceLastRefresh) {
        redemptionAcquiredSinceLastRefresh = false;
        Refresh();
    }
}

// Starts a new round of choosing from the caller's set. `selectedSetId` is filled at once, but
// `setInfo` stays null until the user taps a row, so an id does not imply that its info is at
// hand.
void UpgradeableSetSelectionController::Show(const UpgradeableSetSelectionPopupDataPtr& popupData) {
    data = popupData;
    selectedSetId = data ? data->SelectedSetId : QString();
    setInfo.reset();
    disappearedSetId.clear();
    view->SetAcceptEnabled(false);
    view->SetCancelEnabled(true);
    // Must come before Refresh, whose first request already sends `sorts`.
    LoadSortChoice();
    Refresh();
}

void UpgradeableSetSelectionController::Refresh() {
    // The load started here covers earlier redemptions, so the next return to view need not load
    // again.
    redemptionAcquiredSinceLastRefresh = false;
    ShowLoadingState();
    StartUpdateData();
}

void UpgradeableSetSelectionController::RefreshAndScrollToTop() {
    view->ResetLastScrollPosition();
    Refresh();
}

void UpgradeableSetSelectionController::ShowLoadingState() {
    // Read before the view switches to a loading state, so the reload can ask for the rows the
    // user was looking at.
    cachedVisibleItemIndices = view->VisibleItemIndices();
    if (shown) {
        view->ShowRefreshing();
    } else {
        view->ShowLoading();
    }
}

void UpgradeableSetSelectionController::StartUpdateData() {
    if (cancellationTokenSource) {
        // Makes the older load stop at its token check, so that a late answer cannot draw over the
        // newer one.
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
    UpdateDataAsync(cancellationTokenSource->Token());
}

// Loads the rows in view and redraws the page from the result. Gives false, leaving the page's
// state as it was, when no count comes back or the load is cancelled.
Task<bool> UpgradeableSetSelectionController::UpdateDataAsync(CancellationToken token) {
    std::optional<Lists::IndexRange> range = cachedVisibleItemIndices;
    if (!range) {
        range = view->VisibleItemIndices();
    }
    // With no visible rows and a known count of 0, the last result was empty, and its cached state
    // is dropped before fetching. An unknown count becomes -1, so a first load does not pass for
    // an empty one.
    if (!range && pagesController->KnownCount().value_or(-1) == 0) {
        pagesController->Clear();
    }
    const std::optional<int> count = co_await pagesController->FetchData(range, token);
    // Tested after the wait, because a newer refresh may have started meanwhile. The remembered
    // range is then kept for that refresh.
    if (!count || token.IsCancelled()) {
        co_return false;
    }
    cachedVisibleItemIndices.reset();
    shown = true;
    refreshPanel->Reset();
    view->Show(selectedSetId, pagesController->KnownCount().value_or(0));
    UpdateButtons();
    const SortFilter::SortFilterCategoryPtr active =
        sortFilterData ? sortFilterData->ActiveCategory() : nullptr;
    const bool filtered = active && std::any_of(active->Filters.cbegin(), active->Filters.cend(),
                                                [](const auto& f) { return f->Active; });
    view->SetIsFiltered(search && !search->isEmpty(), filtered, -1);
    // The chosen set is gone only when the whole, unsearched list has been read without it.
    const std::optional<int> total = pagesController->TotalCount();
    // With a total of 40 and row 25 not yet read, this is false and the choice stays, since the
    // set may be in that row. A search rules it out because a missing set may simply not match. A
    // total of 0 passes, as the loop finds no gap.
    const bool complete = !search && total && pagesController->KnownCount() == total && [&] {
        for (int index = 0; index < *total; ++index) {
            if (!pagesController->TryGetCachedData(index)) {
                return false;
            }
        }
        return true;
    }();
    // Runs after UpdateButtons and overrides it: the user can accept the loss but not cancel back
    // to a set that is gone. The id is kept in `disappearedSetId`, which the popup checks when it
    // closes.
    if (!selectedSetId.isEmpty() && !HasRow(selectedSetId) && complete) {
        disappearedSetId = selectedSetId;
        selectedSetId.clear();
        setInfo.reset();
        view->SetSelectedSet(QString());
        view->SetAcceptEnabled(true);
        view->SetCancelEnabled(false);
    }
    co_return true;
}

Task<std::optional<QList<UpgradeableSetInfoPtr>>>
UpgradeableSetSelectionController::UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request) {
    const auto manager = Fusion::FusionManager::Instance();
    if (!manager || !request) {
        co_return std::nullopt;
    }
    const auto answer = co_await manager->GetUpgradeableSetsAsync(request->GetPage(), request->GetPageCount(),
                                                                  search.value_or(QString()), sorts, {},
                                                                  request->GetCancellationToken());
    // Cancelling is the normal end of a load that was replaced, so it shows no error, unlike the
    // failures below.
    if (answer.Code == GeneralResponseCode::CANCELLED) {
        co_return std::nullopt;
    }
    if (answer.Code != GeneralResponseCode::SUCCESS) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->ShowError(
                I2Loc::Get("Common/Error"), QString(),
                Format("{0} failed to update upgradeable sets because of an error: [{1}]<#818181> - {2}",
                       "UpgradeableSetSelectionController", EnumName(answer.Code), answer.Error));
        }
        co_return std::nullopt;
    }
    // Stored before the page is returned, so UpdateDataAsync finds the new total when its fetch
    // ends. An answer without data sets the total to 0 and still fails the page.
    pagesController->SetTotalCount(answer.Data ? answer.Data->totalCount : 0);
    if (!answer.Data) {
        co_return std::nullopt;
    }
    co_return answer.Data->sets;
}

// Looks through the rows read so far and skips those not cached, so false does not prove that the
// server has no such set.
bool UpgradeableSetSelectionController::HasRow(const QString& setId) const {
    const int known = pagesController ? pagesController->KnownCount().value_or(0) : 0;
    for (int index = 0; index < known; ++index) {
        const UpgradeableSetInfoPtr row = pagesController->TryGetCachedData(index);
        if (row && row->Id() == setId) {
            return true;
        }
    }
    return false;
}

bool UpgradeableSetSelectionController::SelectedIdInCache() const {
    // Asks about the set the popup was opened with, not the one chosen now.
    return data && HasRow(data->SelectedSetId);
}

// Accept needs a choice that differs from the opening one, and an empty choice can differ too.
// Opened on A, a tap on B turns Accept on; a second tap on B clears the choice and Accept stays
// on; a tap on A turns it off. Cancel is off while the opening set is known to have disappeared.
void UpgradeableSetSelectionController::UpdateButtons() {
    const QString before = data ? data->SelectedSetId : QString();
    view->SetAcceptEnabled(selectedSetId != before);
    view->SetCancelEnabled(disappearedSetId.isEmpty() || disappearedSetId != before);
}

void UpgradeableSetSelectionController::OnSearch(const QString& text) {
    // Empty text is turned into nullopt, so there is one way to say "no search". The check for a
    // disappeared set relies on this, and clearing an empty field causes no reload.
    const std::optional<QString> next = text.isEmpty() ? std::nullopt : std::optional(text);
    if (next == search) {
        return;
    }
    search = next;
    view->ResetLastScrollPosition();
    view->SetFilterName(QString());
    Refresh();
    AnalyticsMetadata metadata;
    metadata.Set("search_term", search.value_or(QString()));
    AnalyticsManager::ImmediateTrackEventMetadata("upgrades.sets_search", metadata);
}

void UpgradeableSetSelectionController::CloseMenu() {
    if (menuPopup) {
        menuPopup->Close(false);
    }
    menuPopup = nullptr;
}

void UpgradeableSetSelectionController::OnSortMenu() {
    if (!sortFilterData || sortFilterData->Sorts().isEmpty()) {
        return;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    const int active = sortFilterData->SortIndex();
    QList<MenuEntry> buttons;
    const QList<SortFilter::SortDataPtr> options = sortFilterData->Sorts();
    for (int index = 0; index < options.size(); ++index) {
        buttons.append({QUrl(), options[index]->Name, index != active});
    }
    std::optional<Vector2> anchor;
    if (const Ref<RectTransform> origin = view->ShowMenuButtonRectTransform()) {
        anchor = origin->ScreenRect().Center();
    }
    // `active` is captured by value because OnSortChosen changes the sort index before it compares
    // the pick with the sort that was in force when the menu opened.
    menuPopup = popups->InstantiateMenuPopup(
        buttons, anchor, OwnedCallback<int>(this, [this, active](int index) { OnSortChosen(index, active); }),
        PopupCallback(this, [this] { menuPopup = nullptr; }));
}

// Applies a pick from the sort menu. An index outside the menu is logged; that and the sort
// already in force close the menu without a reload.
void UpgradeableSetSelectionController::OnSortChosen(int index, int activeBefore) {
    if (index < 0 || index >= sortFilterData->Sorts().size()) {
        VELog::LogWarning(Format("{0} failed to process the button selected in the popup menu",
                                 "UpgradeableSetSelectionController"));
    } else {
        sortFilterData->SetSortIndex(index);
    }
    CloseMenu();
    if (index == activeBefore || index < 0 || index >= SetSortCount) {
        return;
    }
    // The rows will come in another order, so the list starts again from its full loading state.
    shown = false;
    const int sortKey = sortFilterData->GetSortKey();
    SaveSortChoice(sortKey, sortFilterData->GetFilterKeys());
    // Set before Refresh, which sends `sorts` with its request.
    sorts = SortsFor(sortKey);
    view->ResetLastScrollPosition();
    view->SetFilterName(QString());
    Refresh();
    QStringList filterKeys;
    for (const int key : sortFilterData->GetFilterKeys()) {
        filterKeys.append(QString::number(key));
    }
    AnalyticsMetadata metadata;
    metadata.Set("filter_keys", filterKeys.isEmpty() ? Value() : Value(filterKeys.join(';')));
    metadata.Set("sorted_by", QString::number(sortKey));
    metadata.Set("sort_filter_version", QString::number(SortFilterDataVersion));
    AnalyticsManager::ImmediateTrackEventMetadata("upgrades.sets_filter", metadata);
}

// Reads the stored choice the first time and uses `settings` afterwards, which SaveSortChoice
// keeps up to date. The menu data is built anew on each call.
void UpgradeableSetSelectionController::LoadSortChoice() {
    if (!settings) {
        const QString stored = AppSettings::UpgradeableSetsSortFilter.Value();
        if (!stored.isEmpty()) {
            try {
                settings = FromJson<SimpleSortFilterDataPreference<int>>(stored);
            } catch (const std::exception& error) {
                VELog::LogError(
                    Format("{0} failed to load saved settings from JSON '{1}' because of an error: {2}",
                           "UpgradeableSetSelectionController", stored, error.what()));
            }
        }
        if (!settings) {
            settings = SimpleSortFilterDataPreference<int>{};
            settings->sort = DefaultSortKey;
        }
    }
    sortFilterData = std::make_shared<SortFilter::SortFilterData>();
    sortFilterData->GenerateDefaultCategory();
    for (int key = 0; key < SetSortCount; ++key) {
        sortFilterData->AddSort(key, I2Loc::Get(SetSorts[key].label), key == settings->sort);
    }
    // A stored key may lie outside the table. A key of 7 with five sorts makes the request use
    // DefaultSortKey.
    sorts = SortsFor(settings->sort >= 0 && settings->sort < SetSortCount ? settings->sort : DefaultSortKey);
    view->SetFilterName(QString());
}

void UpgradeableSetSelectionController::SaveSortChoice(int sortKey, const QList<int>& filterKeys) {
    settings = SimpleSortFilterDataPreference<int>{};
    settings->sort = sortKey;
    settings->filters = filterKeys;
    if (sortKey != 0 || !filterKeys.isEmpty() || !AppSettings::UpgradeableSetsSortFilter.Exists()) {
        try {
            AppSettings::UpgradeableSetsSortFilter.SetValue(ToJson(*settings));
        } catch (const std::exception& error) {
            VELog::LogError(Format("{0} failed to save settings because of an error: {1}",
                                   "UpgradeableSetSelectionController", error.what()));
            // Leaves before the version is written, so no version is recorded for a choice that
            // could not be stored.
            return;
        }
        // The version is written once in the life of this controller, after the first choice that
        // was stored.
        if (!sortFilterDataVersionSaved) {
            sortFilterDataVersionSaved = true;
            AppSettings::UpgradeableSetsSortFilterVersion.SetValue(SortFilterDataVersion);
        }
    } else {
        AppSettings::UpgradeableSetsSortFilter.Clear();
    }
    PlayerPrefs::Save();
}

// A set with several waves is chosen at each tap, even when it is already the choice, so the user
// can return to its waves. A set with fewer waves toggles: a second tap clears it. A null set
// clears the choice as well.
void UpgradeableSetSelectionController::OnSetSelected(const UpgradeableSetInfoPtr& info, int /*index*/) {
    if (WaveCount(info) > 1) {
        setInfo = info;
        selectedSetId = info->Id();
        // Raised once the choice is stored, because the popup switches to the wave page within
        // this call.
        SetWithWavesSelected.Raise(info);
    } else if (info && info->Id() != selectedSetId) {
        setInfo = info;
        selectedSetId = info->Id();
    } else {
        setInfo.reset();
        selectedSetId.clear();
    }
    view->SetSelectedSet(selectedSetId);
    UpdateButtons();
}

void UpgradeableSetSelectionController::ClearSelectedSet() {
    selectedSetId.clear();
    setInfo.reset();
    view->SetSelectedSet(QString());
    // Having no set is a change only if the popup was opened with one, so Accept follows the
    // opening choice.
    view->SetAcceptEnabled(data && !data->SelectedSetId.isEmpty());
    view->SetCancelEnabled(true);
}

void UpgradeableSetSelectionController::OnCloseSelected() {
    CloseMenu();
    // Stops a running load from drawing the list again after it has been hidden below.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    view->Hide();
}

// A wave

void UpgradableWaveView::Awake() {
    Component::Awake();
    button->Clicked.Add(this, [this] {
        // Hide resets the wave, so a tap on a row that shows none raises nothing.
        if (data) {
            Selected.Raise(Ref<UpgradableWaveView>(this), *data);
        }
    });
}

void UpgradableWaveView::Show(const IUpgradeableSetInfo::Wave& wave) {
    SetActive(true);
    data = wave;
    nameText->SetText(wave.wave_name);
}

void UpgradableWaveView::SetSelected(bool selected) {
    selectedObjects.SetActive(selected);
}

void UpgradableWaveView::Hide() {
    data.reset();
}

// The wave list

void UpgradableWaveSelectionView::Awake() {
    AutoPooledScrollView::Awake();
    cancelButton->Clicked.Add(this, [this] { CancelClicked.Raise(); });
    acceptButton->Clicked.Add(this, [this] { AcceptClicked.Raise(); });
    backButton->Clicked.Add(this, [this] { BackClicked.Raise(); });
}

void UpgradableWaveSelectionView::Show(const UpgradeableSetInfoPtr& setInfo,
                                       const QList<IUpgradeableSetInfo::Wave>& waves, const QString& choice) {
    selectedVariantId = choice;
    // The waves and the choice are stored before the base Show, as OnViewUpdated reads both for
    // each row it draws.
    rows = waves;
    tokenCountText.SetText(setInfo ? UIUtility::FormatNumber(setInfo->TokenCount(), 0) : QString());
    nameText.SetText(setInfo ? setInfo->Name() : QString());
    tokenImageView->Show(URLs::GetSetCollectionImageUrl(setInfo ? setInfo->ImageUrl() : QString()));
    PooledScrollViewCore::Show(static_cast<int>(rows.size()));
}

void UpgradableWaveSelectionView::SetSelectedVariant(const QString& variantId) {
    if (variantId == selectedVariantId) {
        return;
    }
    selectedVariantId = variantId;
    // The waves are already held in `rows`, so bound rows are redrawn directly and nothing is
    // loaded.
    for (const auto& [object, index] : viewPool) {
        if (const Ref<UpgradableWaveView> row = object.As<UpgradableWaveView>();
            row && index >= 0 && index < rows.size()) {
            OnViewUpdated(row, index);
        }
    }
}

void UpgradableWaveSelectionView::SetAcceptEnabled(bool enabled) {
    acceptButton->SetInteractable(enabled);
}

void UpgradableWaveSelectionView::SetCancelEnabled(bool enabled) {
    cancelButton->SetInteractable(enabled);
}

void UpgradableWaveSelectionView::OnViewAdded(const Ref<UpgradableWaveView>& row, int index) {
    if (!row) {
        return;
    }
    row->Selected.Add(this,
                      [this](const Ref<UpgradableWaveView>& tapped, const IUpgradeableSetInfo::Wave& wave) {
                          // Finds the row's present index, which may differ from the one it had
                          // when the handler was added.
                          for (const auto& [object, shown] : viewPool) {
                              if (object.As<UpgradableWaveView>() == tapped && shown >= 0) {
                                  VariantSelected.Raise(wave, shown);
                                  return;
                              }
                          }
                      });
    OnViewUpdated(row, index);
}

void UpgradableWaveSelectionView::OnViewRemoved(const Ref<UpgradableWaveView>& row, int /*index*/) {
    if (row) {
        // Without this, a row taken from the pool again would have a second handler and report
        // each tap twice.
        row->Selected.RemoveAll(this);
        row->Hide();
    }
}

void UpgradableWaveSelectionView::OnViewUpdated(const Ref<UpgradableWaveView>& row, int index) {
    if (!row || index < 0 || index >= rows.size()) {
        return;
    }
    row->Show(rows[index]);
    // Show leaves the mark as it was, so it is set for both outcomes; otherwise a reused row could
    // keep the mark of another wave.
    row->SetSelected(rows[index].variant_id == selectedVariantId);
}

// The wave page

QList<IUpgradeableSetInfo::Wave>
UpgradableWaveSelectionPopupController::Rows(const UpgradeableSetInfoPtr& setInfo) {
    // The row for all waves is added after the set's own: a set with 3 waves gives 4 rows, and a
    // missing set gives that one row alone.
    QList<IUpgradeableSetInfo::Wave> rows = setInfo ? setInfo->Waves() : QList<IUpgradeableSetInfo::Wave>();
    IUpgradeableSetInfo::Wave all;
    all.wave_name = I2Loc::Get("Sets/ALL_WAVES");
    all.variant_id = ALL_WAVES;
    rows.append(all);
    return rows;
}

void UpgradableWaveSelectionPopupController::Awake() {
    Component::Awake();
    view->VariantSelected.Add(
        this, [this](const std::optional<IUpgradeableSetInfo::Wave>& wave, int) { OnVariantSelected(wave); });
    view->AcceptClicked.Add(this, [this] { AcceptButtonClicked.Raise(); });
    view->CancelClicked.Add(this, [this] { CancelButtonClicked.Raise(); });
    view->BackClicked.Add(this, [this] { BackButtonClicked.Raise(); });
}

void UpgradableWaveSelectionPopupController::Show(const UpgradeableWaveSelectionPopupData& popupData) {
    data = popupData;
    // The wave chosen earlier counts only for the set the popup was opened with. For that set an
    // empty wave id stands for all waves and marks that row; for another set no row starts marked.
    const bool same = data.SetInfo && data.PreviouslySelectedSetId == data.SetInfo->Id();
    selectedVariantId =
        same ? (data.SelectedVariantId.isEmpty() ? QString(ALL_WAVES) : data.SelectedVariantId) : QString();
    view->SetAcceptEnabled(false);
    view->SetCancelEnabled(true);
    // Drawn last, as the rows take their marks from `selectedVariantId`.
    view->Show(data.SetInfo, Rows(data.SetInfo), selectedVariantId);
}

void UpgradableWaveSelectionPopupController::OnVariantSelected(
    const std::optional<IUpgradeableSetInfo::Wave>& wave) {
    // Tapping the marked wave again clears the choice.
    if (wave && wave->variant_id != selectedVariantId) {
        selectedVariantId = wave->variant_id;
    } else {
        selectedVariantId.clear();
    }
    view->SetSelectedVariant(selectedVariantId);
    const QString current = data.SetInfo ? data.SetInfo->VariantId() : QString();
    // Accept needs a wave, and one that differs from the variant the set itself holds.
    view->SetAcceptEnabled(!selectedVariantId.isEmpty() && selectedVariantId != current);
}

// The popup

void UpgradeableSetSelectionPopupController::Awake() {
    FloatingPopupControllerBase::Awake();
    setSelectionController->SetWithWavesSelected.Add(
        this, &UpgradeableSetSelectionPopupController::OnSetWithWavesSelected);
    setSelectionController->AcceptButtonClicked.Add(this, &UpgradeableSetSelectionPopupController::OnAccept);
    setSelectionController->CancelButtonClicked.Add(this, &UpgradeableSetSelectionPopupController::OnCancel);
    waveSelectionController->AcceptButtonClicked.Add(this, &UpgradeableSetSelectionPopupController::OnAccept);
    waveSelectionController->CancelButtonClicked.Add(this, &UpgradeableSetSelectionPopupController::OnCancel);
    waveSelectionController->BackButtonClicked.Add(this, &UpgradeableSetSelectionPopupController::OnBack);
}

// Sets both pages in one place, so that one is shown whenever the other is hidden.
void UpgradeableSetSelectionPopupController::ShowPage(bool waves) {
    setPage.SetActive(!waves);
    wavePage.SetActive(waves);
}

void UpgradeableSetSelectionPopupController::Show(UpgradeableSetSelectionPopupDataPtr popupData) {
    data = std::move(popupData);
    cancelled = false;
    // Without data nothing opens, and OnCloseSelected then has nothing to report.
    if (!data) {
        return;
    }
    ShowPage(false);
    if (const Ref<FloatingPopupController> tray = Controller()) {
        // OnClosed turns the tray off, so it has to be turned on again before the popup is shown.
        tray->SetActive(true);
    }
    ShowInternal(*data, 0);
    setSelectionController->Show(data);
    // Replaces the wave left from an earlier use. OnCloseSelected reads this id even if the wave
    // page was never opened.
    waveSelectionController->SetSelectedVariant(data->SelectedVariantId);
}

void UpgradeableSetSelectionPopupController::OnSetWithWavesSelected(const UpgradeableSetInfoPtr& info) {
    if (!data || !info) {
        return;
    }
    UpgradeableWaveSelectionPopupData waves;
    waves.SetInfo = info;
    // A wave id belongs to its own set, so the earlier one is handed on only when the user opens
    // that same set.
    waves.SelectedVariantId = info->Id() == data->SelectedSetId ? data->SelectedVariantId : QString();
    waves.PreviouslySelectedSetId = data->SelectedSetId;
    ShowPage(true);
    waveSelectionController->Show(waves);
}

void UpgradeableSetSelectionPopupController::OnAccept() {
    Close();
}

void UpgradeableSetSelectionPopupController::OnCancel() {
    // Set before Close: accepting and cancelling both close the popup, and this flag is how
    // OnCloseSelected tells them apart.
    cancelled = true;
    Close();
}

void UpgradeableSetSelectionPopupController::OnBack() {
    ShowPage(false);
    // A set with several waves is not fully chosen without a wave, so going back with none drops
    // the set too. With a wave marked, the set stays chosen.
    if (waveSelectionController->SelectedVariantId().isEmpty()) {
        setSelectionController->ClearSelectedSet();
    }
}

// Works out what the user chose and reports it to the caller.
void UpgradeableSetSelectionPopupController::OnCloseSelected() {
    FloatingPopupControllerBase::OnCloseSelected();
    setSelectionController->OnCloseSelected();
    if (!data) {
        return;
    }
    // Taking the data out makes a second close return at the check above, so one Show gives at
    // most one OnComplete. The callback can also call Show with new data without having it cleared
    // here.
    const UpgradeableSetSelectionPopupDataPtr closing = std::exchange(data, nullptr);
    const UpgradeableSetInfoPtr chosen = setSelectionController->SetInfo();
    QString wave = waveSelectionController->SelectedVariantId();
    // ALL_WAVES is an id for the list's own row; the result carries an empty wave id in its place.
    if (wave == ALL_WAVES) {
        wave.clear();
    }
    if (chosen && WaveCount(chosen) > 1) {
        // Writes the wave into the set object itself, which is how the callback receives it, as
        // OnComplete has no argument for a wave.
        chosen->SetVariantId(wave);
    }
    const QString chosenId = setSelectionController->SelectedSetId();
    const QString chosenVariant = chosen ? chosen->VariantId() : QString();
    // Opened on A and accepted on B, this is true. After Cancel it is false, whatever was tapped
    // before.
    const bool changed =
        !cancelled && (closing->SelectedSetId != chosenId || closing->SelectedVariantId != chosenVariant);
    // Does not look at `cancelled`. When the opening set has disappeared, nothing replaced it and
    // no loaded row has it, the close reports SUCCESS with no set, so the caller learns that its
    // set is gone.
    const bool vanished = chosenId.isEmpty() && !closing->SelectedSetId.isEmpty() &&
                          closing->SelectedSetId == setSelectionController->DisappearedSetId() &&
                          !setSelectionController->SelectedIdInCache();
    if (closing->OnComplete) {
        closing->OnComplete(
            chosen, changed || vanished ? GeneralResponseCode::SUCCESS : GeneralResponseCode::CANCELLED,
            QString());
    }
}

void UpgradeableSetSelectionPopupController::OnClosed() {
    FloatingPopupControllerBase::OnClosed();
    // Cleared for the next use, along with the page, so the popup does not reopen on the waves.
    cancelled = false;
    ShowPage(false);
    if (const Ref<FloatingPopupController> tray = Controller()) {
        tray->SetActive(false);
    }
}

} // namespace Vexlin::Upgradeables
