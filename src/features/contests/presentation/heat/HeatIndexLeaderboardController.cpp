/*
 * Shows a contest heat leaderboard as a paged list of reused rows, with a tier filter and a tier
 * summary. UpdateDataAsync asks the pages controller for the visible range, that controller gets
 * its pages through the UpdatePageDataAsync callback, and the resulting count goes to the list
 * view. Rows start in a loading state and are filled by OnViewDataUpdated, which looks up the row
 * above in the page cache to decide on a tier header. Awake must run before any load, since it
 * creates the pages controller. Pull to refresh and a filter change both end in Refresh.
 */
#include "features/contests/presentation/heat/HeatIndexLeaderboardController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/StringRemapping.h"
#include "core/logging/VELog.h"
#include "core/network/ServiceLocator.h"
#include "core/time/ExtendedTime.h"
#include "engine/controls/Button.h"
#include "engine/controls/Graphic.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/typography/RichText.h"
#include "engine/typography/TextItem.h"
#include "features/contests/data/ContestsService.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"

#include <QQuickItem>

#include <limits>

namespace Vexlin::Contests {

using HeatIndex::HeatIndexManager;

// A row.

QString HeatIndexLeaderboardPlayerView::ScoreText(float score) {
    const QString text = FormatLocal("{0}", score);
    // The limit here is the smallest positive normal float, not the lowest value, so the test
    // amounts to "above zero": 4 gains a plus, 0 stays bare and -3 keeps its own sign.
    return score > std::numeric_limits<float>::min() ? '+' + text : text;
}

void HeatIndexLeaderboardPlayerView::Awake() {
    // Taken before a header can stretch the row, because Show and Empty later return the row to
    // this height.
    defaultHeight = Item() ? Item()->height() : 0;
}

void HeatIndexLeaderboardPlayerView::Empty() {
    if (Item()) {
        // A reused row may still have the header height of its last entry, so emptying it restores
        // the height along with the texts.
        Item()->setHeight(defaultHeight);
    }
    headerTitle.SetText(QString());
    for (TextItem* text :
         {playerRank.Get(), playerTeam.Get(), playerName.Get(), playerPosition.Get(), playerScore.Get()}) {
        text->SetText(QString());
    }
    if (tierColor) {
        tierColor->SetColor(Color::Clear());
    }
}

void HeatIndexLeaderboardPlayerView::SetLoadingVisible(bool visible) {
    content.SetActive(!visible);
    for (const Ref<SceneObject>& object : objectsToShowOnLoading) {
        if (object) {
            object->SetActive(visible);
        }
    }
    if (visible) {
        loadingScreen.Show(Object());
    } else {
        loadingScreen.Hide();
    }
}

void HeatIndexLeaderboardPlayerView::Show(int rank, const QString& player, const QString& position,
                                          const QString& team, float score, Color color, bool showHeader,
                                          const QString& headerText) {
    SetLoadingVisible(false);
    headerRoot.SetActive(showHeader);
    if (Item()) {
        // Both cases set a height, since the row may last have shown an entry of the other kind.
        Item()->setHeight(showHeader ? headerHeight : defaultHeight);
    }
    headerTitle.SetText(RichText::Escape(headerText));
    SetActive(true);
    playerRank->SetText(QString::number(rank));
    playerTeam->SetText(RichText::Escape(team));
    // Tests for null, not for empty: OnViewDataUpdated passes a null team when it finds no
    // affiliation, and that hides the label. An empty but non-null team keeps it active.
    playerTeam->SetActive(!team.isNull());
    playerName->SetText(RichText::Escape(player));
    playerPosition->SetText(RichText::Escape(position));
    playerScore->SetText(ScoreText(score));
    if (tierColor) {
        tierColor->SetColor(color);
    }
}

void HeatIndexLeaderboardPlayerView::ShowLoading() {
    Empty();
    SetLoadingVisible(true);
    SetActive(true);
}

void HeatIndexLeaderboardPlayerView::Hide() {
    headerRoot.SetActive(false);
    Empty();
    SetLoadingVisible(false);
    SetActive(false);
}

// The list.

bool HeatIndexLeaderboardView::ShowsHeader(int index, const HeatEntryPtr& entry,
                                           const HeatEntryPtr& previous) {
    if (index == 0) {
        return true;
    }
    // A header marks a change of tier between neighbours, so tiers A, A, B give headers on rows 0
    // and 2. This relies on the rows of a tier standing together: A, B, A would give three
    // headers. A missing neighbour gives none.
    return entry && previous && previous->HeatTierIndex() != entry->HeatTierIndex();
}

QString HeatIndexLeaderboardView::HeaderText(const HeatIndex::IHeatIndexTierInfo& tier) {
    // A tier named Hot with the bonus text 10% reads "Hot (10%)". The result is unescaped, as the
    // row's Show escapes it.
    return tier.DisplayName() + " (" + tier.BonusPercentage() + ")";
}

std::optional<Lists::IndexRange> HeatIndexLeaderboardView::VisibleItemIndices() const {
    const Ref<RecycleScrollView> list = GetScrollView();
    const std::optional<ItemIndexRange> visible = list ? list->VisibleItemIndices() : std::nullopt;
    if (!visible) {
        return std::nullopt;
    }
    return Lists::IndexRange(visible->First, visible->Last);
}

void HeatIndexLeaderboardView::Show(int count, const Ref<HeatIndexLeaderboardController>& source) {
    totalCount = count;
    // Set before the base Show, so that rows filled from then on can reach the entry above them
    // through the source.
    dataSource = source;
    PooledScrollViewCore::Show(count);
}

void HeatIndexLeaderboardView::ResetLastScrollPosition() {
    if (const Ref<RecycleScrollView> list = GetScrollView()) {
        list->SetNormalizedPosition(Vector2(1, 1));
    }
}

void HeatIndexLeaderboardView::OnViewAdded(const Ref<HeatIndexLeaderboardPlayerView>& view, int index) {
    // The index may have been on screen before, so its earlier update is cancelled before the new
    // row is reset to loading and the cell is announced.
    CancelUpdateDataTokenFor(index);
    if (view) {
        view->ShowLoading();
    }
    EmitCellUpdated(index);
}

void HeatIndexLeaderboardView::OnViewRemoved(const Ref<HeatIndexLeaderboardPlayerView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (view) {
        view->Hide();
    }
}

void HeatIndexLeaderboardView::OnViewDataUpdated(const Ref<HeatIndexLeaderboardPlayerView>& view, int index,
                                                 const HeatEntryPtr& entry) {
    if (!entry) {
        view->ShowLoading();
        return;
    }
    const auto heat = HeatIndexManager::Instance();
    const QString tierId = entry->HeatTierIndex();
    // Without its tier a row has neither colour nor header text, so it is left as it stands; one
    // fresh from OnViewAdded goes on showing as loading.
    if (!heat || tierId.isEmpty() || !heat->ContainsHeatTier(tierId)) {
        return;
    }
    const auto [tier, error] = heat->GetCachedHeatTier(tierId);
    if (!error.isNull() || !tier) {
        VELog::LogError(error);
        return;
    }
    const auto collectibles = Collectibles::CollectibleManager::Instance();
    const auto affiliation =
        collectibles ? collectibles->GetAffiliationByExternalKey(entry->ContestPlayerTeamId()) : nullptr;
    // Read from the page cache alone. It is null for row 0 and also when the row above is not
    // cached, in which case ShowsHeader gives no header.
    const HeatEntryPtr previous = index > 0 && dataSource ? dataSource->CachedEntry(index - 1) : nullptr;
    QString position = entry->ContestPlayerPrimaryPosition();
    if (positionRemapping) {
        position = positionRemapping->GetRemappedString(position, false);
    }
    view->Show(entry->Rank(), entry->ContestPlayerDataFullName(), position,
               affiliation ? affiliation->Alias() : QString(), entry->Score(), tier->GetColor(),
               ShowsHeader(index, entry, previous), HeaderText(*tier));
}

// The tier filter.

void HeatIndexLeaderboardFilterView::Awake() {
    filterButton->Clicked.Add(this, &HeatIndexLeaderboardFilterView::OnClicked);
}

void HeatIndexLeaderboardFilterView::OnClicked() {
    // The tiers are read at the first click and kept, together with the user's choices, for later
    // clicks. The activations run parallel to the sorted tiers, so the two lists must keep the
    // same size and order.
    if (!tiers) {
        const auto heat = HeatIndexManager::Instance();
        tiers = heat ? heat->GetAllHeatTier().value_or(QList<HeatIndex::HeatTierPtr>())
                     : QList<HeatIndex::HeatTierPtr>();
        // Sorts by rising multiplier. The projection dereferences each tier, so the list must hold
        // no null.
        std::ranges::sort(*tiers, {},
                          [](const HeatIndex::HeatTierPtr& tier) { return tier->HeatMultiplier(); });
        heatTierActivations = QList<bool>(tiers->size(), true);
    }
    auto data = std::make_shared<SortFilter::SortFilterData>();
    for (qsizetype index = 0; index < tiers->size(); ++index) {
        // The index serves as the filter's key, by which OnAccepted finds the tier again.
        // Reordering the tiers while the popup is open would apply the choices to the wrong ones.
        data->AddFilter(static_cast<int>(index), 0, tiers->at(index)->DisplayName(),
                        heatTierActivations[index]);
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateSortFilterPopup(data, {this, &HeatIndexLeaderboardFilterView::OnAccepted});
    }
}

void HeatIndexLeaderboardFilterView::OnAccepted(const std::shared_ptr<SortFilter::SortFilterData>& data,
                                                bool unchanged) {
    if (unchanged || !data || !tiers) {
        return;
    }
    QList<HeatIndex::HeatTierPtr> active;
    for (const auto& filter : data->Filters()) {
        // Keys outside the list are ignored, and a tier for which no filter comes back keeps its
        // earlier state.
        if (filter && filter->Key >= 0 && filter->Key < heatTierActivations.size()) {
            heatTierActivations[filter->Key] = filter->Active;
        }
    }
    // With three tiers and the middle one switched off, the activations are true, false, true, so
    // tiers 0 and 2 go out, still in order of multiplier.
    for (qsizetype index = 0; index < tiers->size(); ++index) {
        if (heatTierActivations[index]) {
            active.append(tiers->at(index));
        }
    }
    OnFilterUpdate.Raise(active);
}

// The tier list.

void HeatIndexTierView::Show(const std::optional<HeatIndex::HeatTiers>& tiers) {
    SetActive(true);
    QString names;
    QString bonuses;
    if (tiers) {
        for (const auto& [id, tier] : *tiers) {
            // A null tier is left out of both texts, so each keeps one line break per tier and a
            // name stays level with its bonus.
            if (tier) {
                names += RichText::Escape(tier->DisplayName()) + '\n';
                bonuses += tier->BonusPercentage() + '\n';
            }
        }
    }
    tierDisplayText->SetText(names);
    tierBonusText->SetText(bonuses);
}

void HeatIndexTierView::Hide() {
    SetActive(false);
}

void HeatIndexTierListView::Show(const std::optional<HeatIndex::HeatTiers>& tiers) {
    const bool any = tiers && !tiers->IsEmpty();
    heatListRoot.SetActive(any);
    // One pooled view holds all the tiers as joined text, so the count is 1 or 0, not the number
    // of tiers. It is set before GetView(0) asks for that view.
    LoadablePooledViewCore::Show(any ? 1 : 0);
    if (const Ref<HeatIndexTierView> view = any ? GetView(0) : nullptr) {
        view->Show(tiers);
    }
}

void HeatIndexTierListView::OnViewHide(const Ref<HeatIndexTierView>& view) {
    if (view) {
        view->Hide();
    }
}

// The screen.

void HeatIndexLeaderboardController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    if (filter) {
        filter->OnFilterUpdate.Add(this, &HeatIndexLeaderboardController::OnFilterViewChanged);
    }
    refresh->OnRefresh.Add(this, &HeatIndexLeaderboardController::Refresh);
    pagesController = std::make_unique<PagesController>();
    pagesController->Initialize(
        PageCount,
        {this,
         [this](std::shared_ptr<IPagedRequest> request) { return UpdatePageDataAsync(std::move(request)); }},
        view.Get());
}

void HeatIndexLeaderboardController::Initialize(const Value& /*initializerData*/) {
    // While this flag is set, no load starts here. The first page to arrive without an error
    // clears it.
    if (updateOnCanvasBecomeVisible) {
        return;
    }
    ShowDataLoading();
    StartUpdateData();
}

HeatEntryPtr HeatIndexLeaderboardController::CachedEntry(int index) const {
    // Null is a normal answer, both before Awake has made the pages controller and for an entry
    // that is not cached.
    return pagesController ? pagesController->TryGetCachedData(index) : nullptr;
}

Task<std::optional<QList<HeatEntryPtr>>>
HeatIndexLeaderboardController::UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request) {
    const CancellationToken token = request ? request->GetCancellationToken() : CancellationToken();
    const auto heat = HeatIndexManager::Instance();
    if (!heat) {
        co_return std::nullopt;
    }
    const HeatIndexManager::LeaderboardPage page = co_await heat->GetLeaderboardEntriesAsync(
        request ? request->GetPage() : 1, request ? request->GetPageCount() : PageCount, token);
    // The request may be cancelled during the await. Checking first keeps a stale result from
    // changing the totals or reporting an error.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    if (!page.Error.isNull()) {
        // The error text goes to the log; the collector reads the standard words.
        ShowError(-1,
                  QString("HeatIndexLeaderboardController failed to update heat indices because of an error: "
                          "<#818181>") +
                      page.Error,
                  QString());
        co_return std::nullopt;
    }
    updateOnCanvasBecomeVisible = false;
    pagesController->SetTotalCount(page.TotalCount);
    view->SetTotalCount(page.TotalCount);
    const std::optional<Lists::IndexRange> visible = view->VisibleItemIndices();
    const std::optional<double> updated =
        visible ? pagesController->GetDataUpdateTimeOfItems(*visible) : std::nullopt;
    // A page that arrives while the visible rows are under a second old restarts the delayed
    // update: rows stamped 100.0 and checked at 100.4 do so, rows stamped 98.0 do not.
    if (updated && ExtendedTime::RealtimeSinceStartup() - *updated < 1) {
        RestartDelayedUpdateData(false);
    }
    QList<HeatEntryPtr> entries;
    for (const auto& entry :
         page.Entries.value_or(QList<HeatIndex::ContestHeatIndexLeaderboardEntryModel>())) {
        // Each entry is copied into a shared constant object, because the page itself ends with
        // this coroutine.
        entries.append(std::make_shared<const HeatIndex::ContestHeatIndexLeaderboardEntryModel>(entry));
    }
    co_return entries;
}

Task<bool> HeatIndexLeaderboardController::UpdateDataAsync(CancellationToken token) {
    // The range saved by ShowDataLoading comes first, since the view has been switched to loading
    // since then and may no longer report those rows.
    std::optional<Lists::IndexRange> range = cachedVisibleItemIndices;
    if (!range) {
        range = view->VisibleItemIndices();
    }
    // With no visible range and a total that is zero or unknown, there is nothing to keep, so the
    // fetch starts from an empty cache.
    if (!range && pagesController->TotalCount().value_or(0) == 0) {
        pagesController->Clear();
    }
    const std::optional<int> count = co_await pagesController->FetchData(range, token);
    // A cancelled or failed fetch returns before the saved range is reset, so the next attempt can
    // still use it.
    if (token.IsCancelled() || !count) {
        co_return false;
    }
    cachedVisibleItemIndices.reset();
    RestartDelayedUpdateData(false);
    view->Show(*count, this);
    co_return true;
}

void HeatIndexLeaderboardController::ShowDataLoading() {
    // Must be read before ShowLoading changes what the list displays.
    cachedVisibleItemIndices = view->VisibleItemIndices();
    view->ShowLoading();
}

void HeatIndexLeaderboardController::Refresh() {
    // The scroll moves before ShowDataLoading records the visible range, so the old position is
    // not deliberately saved for the reload.
    view->ResetLastScrollPosition();
    ShowDataLoading();
    StartUpdateData();
}

void HeatIndexLeaderboardController::OnFilterViewChanged(const QList<HeatIndex::HeatTierPtr>& /*tiers*/) {
    // The leaderboard takes no tier filter: a new choice reloads the whole list.
    view->Hide();
    // The old pages and total go before Refresh starts the new load, so CachedEntry cannot offer a
    // neighbour from the previous list.
    pagesController->Clear();
    view->SetTotalCount(0);
    Refresh();
}

} // namespace Vexlin::Contests
