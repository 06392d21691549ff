/*
 * Loads the user's joined contests a page at a time, keeps the filter choices in player prefs and
 * answers the taps on each row. Opening restores the stored choices; each load then goes through
 * UpdateDataAsync to the pages controller, which calls back into UpdatePageDataAsync for the pages
 * it needs. The member `choice` ties these together: page requests read it, so a filter change
 * must store it before starting a new load. The row handlers ignore a null contest or milestone,
 * and most then track an event and navigate. Both kinds of claim share RunClaim, which pauses the
 * delayed refresh and reloads the list after a success.
 */
#include "features/contests/presentation/joined/JoinedContestsController.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/time/ExtendedTime.h"
#include "engine/records/Json.h"
#include "engine/records/Record.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/activity/business/ActivityManager.h"
#include "features/contests/data/ContestsService.h"
#include "features/contests/presentation/ContestClaims.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableShowcasePopup.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

#include <QSet>

namespace Vexlin::Contests {

namespace {

/// One season of the saved filter.
struct SerializableKeyValuePair {
    RECORD(SerializableKeyValuePair);
    // These names are part of the text kept in player prefs, so renaming one breaks the reading of
    // filters saved earlier.
    FIELD(int, Key, "Key");
    FIELD(bool, Value, "Value");
};

using Tab = LayoutDefinitions::JoinedContestScreenTab;

// Completed here means that the reward is ready or already taken; in this code it only feeds the
// "contest_completed" property of tracked events.
bool IsCompleted(const IJoinedContestInfo& contest) {
    return contest.RewardState() == ContestRewardState::CLAIMABLE ||
           contest.RewardState() == ContestRewardState::CLAIMED;
}

} // namespace

// The season filter.

SeasonsFilter JoinedContestsController::GenerateDefaultSeasonsFilter(const QList<int>& seasons,
                                                                     int defaultCount) {
    // No configured seasons gives no map at all rather than an empty one, and SeasonsOn passes
    // that difference on.
    if (seasons.isEmpty()) {
        return std::nullopt;
    }
    // A negative count acts as zero, and one above the number of seasons turns all of them on.
    // With seasons 2024, 2025, 2026 and a count of 1, the test is index >= 2, so the map reads
    // 2026 on, 2025 off, 2024 off.
    const qsizetype count = std::max(0, defaultCount);
    OrderedMap<int, bool> filter;
    // The index has to be signed, as the loop ends when it reaches -1.
    for (qsizetype index = seasons.size() - 1; index >= 0; --index) {
        // A season configured twice stands where the walk first meets it, with the flag of its earlier place.
        filter.Set(seasons[index], index >= seasons.size() - count);
    }
    return filter;
}

SeasonsFilter JoinedContestsController::GenerateAllSeasonsFilterAsTurnedOff(const QList<int>& seasons) {
    // With a count of zero the test becomes index >= size, which no index meets, so the seasons
    // keep the same order as in the default filter but are all off.
    return GenerateDefaultSeasonsFilter(seasons, 0);
}

// Lays the saved flags over a copy of the fresh filter, so the configuration decides which seasons
// exist and in what order, while the saved text decides only whether they are on.
SeasonsFilter JoinedContestsController::MergeSavedSeasonsFilter(const QString& saved,
                                                                const SeasonsFilter& fresh,
                                                                const SeasonsFilter& allOff,
                                                                bool& clearSaved) {
    // Set first so that the caller sees false on each path except the one where no seasons are
    // configured.
    clearSaved = false;
    const auto pairs = FromJson<std::optional<QList<SerializableKeyValuePair>>>(saved);
    // A saved JSON null holds no choice to lay over the seasons, so they all come back off.
    if (!pairs) {
        return allOff;
    }
    OrderedMap<int, bool> savedMap;
    for (const SerializableKeyValuePair& pair : *pairs) {
        // Two flags for one season would leave the choice ambiguous. RestoreChoices catches this
        // and falls back to all seasons off.
        if (savedMap.Contains(pair.Key)) {
            throw std::runtime_error(QString("The season %1 is saved twice").arg(pair.Key).toStdString());
        }
        savedMap.Set(pair.Key, pair.Value);
    }
    // With nothing configured there is nothing to filter by, so the caller is told to drop the
    // saved text as well.
    if (!fresh || fresh->IsEmpty()) {
        clearSaved = true;
        return fresh;
    }
    // A saved season that is no longer configured drops out here, and a newly configured one
    // starts with its default flag.
    OrderedMap<int, bool> merged = *fresh;
    // A uniform choice carries over to new seasons only if at least two were saved: 2025 and 2024
    // both on turns a new 2026 on too, while 2025 alone says nothing about 2026. This test also
    // covers an empty saved list, for which allOn and noneOn are both true.
    const bool several = savedMap.Count() > 1;
    const bool allOn = std::ranges::all_of(savedMap, [](const auto& entry) { return entry.second; });
    const bool noneOn = std::ranges::none_of(savedMap, [](const auto& entry) { return entry.second; });
    for (auto& [season, on] : merged) {
        if (several && allOn) {
            on = true;
        } else if (several && noneOn) {
            // The same carrying over for "all off": a new season stays off even if its default is
            // on.
            on = false;
        } else if (const bool* kept = savedMap.Find(season)) {
            // For a mixed or single saved choice each season is looked up by itself. With 2025 on
            // and 2024 off saved, a new 2026 is not found and keeps its default flag.
            on = *kept;
        }
    }
    return merged;
}

QString JoinedContestsController::SerializeSeasonsFilter(const OrderedMap<int, bool>& filter) {
    QList<SerializableKeyValuePair> pairs;
    for (const auto& [season, on] : filter) {
        SerializableKeyValuePair pair;
        pair.Key = season;
        pair.Value = on;
        pairs.append(pair);
    }
    return ToJson(pairs);
}

std::optional<QList<int>> JoinedContestsController::SeasonsOn(const SeasonsFilter& filter) {
    // No map and a map with all seasons off are different answers: the first gives no list, the
    // second an empty one, and the page request passes on whichever it gets.
    if (!filter) {
        return std::nullopt;
    }
    QList<int> seasons;
    for (const auto& [season, on] : *filter) {
        if (on) {
            seasons.append(season);
        }
    }
    return seasons;
}

int JoinedContestsController::CountClaimable(const QList<JoinedRowPtr>& rows) {
    // A row the server marks claimable reads the claimable state rather than the final one, so the reward
    // alone tells.
    return static_cast<int>(std::ranges::count_if(rows, [](const JoinedRowPtr& row) {
        // A null row counts as not claimable.
        return row && row->RewardState() == ContestRewardState::CLAIMABLE;
    }));
}

// Opening.

void JoinedContestsController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    JoinedContestsView& list = *joinedContestsView;
    list.SeeLineupSelected.Add(this, &JoinedContestsController::OnSeeLineupSelected);
    list.EditLineupSelected.Add(this, &JoinedContestsController::OnEditLineupSelected);
    list.SeeEligibleCardsSelected.Add(this, &JoinedContestsController::OnSeeEligibleCardsSelected);
    list.SeeScheduleSelected.Add(this, &JoinedContestsController::OnSeeScheduleSelected);
    list.SeePrizesSelected.Add(this, &JoinedContestsController::OnSeePrizesSelected);
    list.SeeScoringSelected.Add(this, &JoinedContestsController::OnSeeScoringSelected);
    list.SeeStandingsSelected.Add(this, &JoinedContestsController::OnSeeStandingsSelected);
    list.FeedSelected.Add(this, &JoinedContestsController::OnFeedSelected);
    list.InviteFriendSelected.Add(this, &JoinedContestsController::OnInviteFriendSelected);
    list.SeeDetailsSelected.Add(this, &JoinedContestsController::OnSeeDetailsSelected);
    list.CloseContestSelected.Add(this, &JoinedContestsController::OnCloseContestSelected);
    list.LineupSlotSelected.Add(this, &JoinedContestsController::OnLineupSlotSelected);
    list.LineupSlotCardClicked.Add(this, &JoinedContestsController::OnLineupSlotCardClicked);
    list.ClaimMilestoneSelected.Add(this, &JoinedContestsController::OnMilestoneClaimSelected);
    list.ShowRewardSelected.Add(this, &JoinedContestsController::OnMilestoneShowRewardSelected);
    // A list that needs more data goes through the delayed update, the same path that a finished
    // load restarts, instead of fetching pages itself.
    list.PullPageData.Add(this, [this](bool failed) { RestartDelayedUpdateData(failed); });
    // The filter view and the refresh panel are optional in the layout, so the tab has to work
    // without either.
    if (filterView) {
        filterView->Changed.Add(this, &JoinedContestsController::OnFilterViewChanged);
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, &JoinedContestsController::RefreshAndScrollToTop);
    }
    // The pages controller gets the page size, the callback that fetches one page and the list it
    // serves. UpdateDataAsync uses it without a null test, so it must exist before the first load.
    pagesController = std::make_unique<PagesController>();
    pagesController->Initialize(
        pageCount,
        {this,
         [this](std::shared_ptr<IPagedRequest> request) { return UpdatePageDataAsync(std::move(request)); }},
        joinedContestsView.Get());
}

void JoinedContestsController::Initialize(const Value& initializerData) {
    // Data that is not a string leaves the id empty, which means there is no contest to scroll to.
    const QString* id = initializerData.Unbox<QString>();
    navigateToContestId = id ? *id : QString();
    RestoreChoices();
}

void JoinedContestsController::RestoreChoices() {
    // The old key counts only while the new one is absent. With neither stored, the new key's
    // default of -1 applies and no type is chosen.
    if (!JoinedContestsFilterTypeObsolete.Exists() || JoinedContestsFilterType.Exists()) {
        const int stored = JoinedContestsFilterType.Value();
        // Only 0 to 2 become a filter type; -1, which SaveChoices writes for "none chosen", and
        // any other number give no value.
        choice.filterType = stored >= 0 && stored <= 2
                                ? std::optional(static_cast<JoinedContestsInfoFilterType>(stored))
                                : std::nullopt;
    } else {
        // The filter moved to a key of its own that can also hold "none chosen".
        const int stored = std::clamp(JoinedContestsFilterTypeObsolete.Value(), 0, 2);
        // The old key cannot say "none", so its number is clamped instead of rejected: a stored 5
        // becomes 2.
        choice.filterType = static_cast<JoinedContestsInfoFilterType>(stored);
        // Clearing the old key and writing the new one makes this a single move; later starts take
        // the branch above.
        JoinedContestsFilterTypeObsolete.Clear();
        JoinedContestsFilterType.SetValue(stored);
        PlayerPrefs::Save();
    }
    const int sort = JoinedContestsSortType.Value();
    // Anything but 1 reads as newest first, including the default 0. SaveChoices stores the enum's
    // own number, so the two must stay in agreement.
    choice.sortType = sort == 1 ? JoinedContestsInfoSortType::OLDEST : JoinedContestsInfoSortType::NEWEST;

    const QList<int> seasons = ConfigManager::GetArray<int>(ConfigSection::Config, "ContestSeasonFilter");
    const SeasonsFilter fresh = GenerateDefaultSeasonsFilter(
        seasons, ConfigManager::Get<int>(ConfigSection::Config, "ContestSeasonFilterDefaultCount", 1));
    const SeasonsFilter allOff = GenerateAllSeasonsFilterAsTurnedOff(seasons);
    // The stored key has three states: absent gives the default seasons, present but empty gives
    // all seasons off, and text is merged. SaveChoices relies on this when it clears the key or
    // writes an empty string.
    if (!JoinedContestsSeasonsFilter.Exists()) {
        choice.seasonsFilter = fresh;
        return;
    }
    const QString saved = JoinedContestsSeasonsFilter.Value();
    if (saved.isEmpty()) {
        choice.seasonsFilter = allOff;
        return;
    }
    try {
        bool clearSaved = false;
        choice.seasonsFilter = MergeSavedSeasonsFilter(saved, fresh, allOff, clearSaved);
        if (clearSaved) {
            JoinedContestsSeasonsFilter.Clear();
            PlayerPrefs::Save();
        }
    } catch (const std::exception& fault) {
        // A filter that cannot be read must not keep the tab from opening. The stored text stays
        // as it is until the next SaveChoices replaces or clears it.
        VELog::LogError(
            QString(metaObject()->className()) +
            " failed to load the seasons filter because of an error: " + QString::fromUtf8(fault.what()));
        choice.seasonsFilter = allOff;
    }
}

// Loading.

void JoinedContestsController::ShowDataLoading() {
    // Taken before the list switches to its loading state, so that UpdateDataAsync can fetch the
    // pages the user was looking at.
    cachedVisibleItemIndices = joinedContestsView->VisibleItemIndices();
    if (filterView) {
        filterView->Show(choice);
    }
    joinedContestsView->ShowLoading();
}

Task<bool> JoinedContestsController::UpdateDataAsync(CancellationToken token) {
    std::optional<Lists::IndexRange> visible = cachedVisibleItemIndices;
    if (!visible) {
        visible = joinedContestsView->VisibleItemIndices();
    }
    // With no rows on screen and no known total, the pages controller starts over from a cleared
    // state.
    if (!visible && pagesController->TotalCount() == 0) {
        pagesController->Clear();
    }
    const std::optional<int> total = co_await pagesController->FetchData(visible, token);
    // A cancelled or failed load leaves the remembered range and the contest id in place for the
    // next attempt.
    if (token.IsCancelled() || !total) {
        co_return false;
    }
    cachedVisibleItemIndices.reset();
    RestartDelayedUpdateData(false);
    UpdateView(*total);
    // The jump to a contest happens once; if the id stayed, each later refresh would scroll the
    // user back to it.
    navigateToContestId.clear();
    co_return true;
}

Task<std::optional<QList<JoinedRowPtr>>>
JoinedContestsController::UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request) {
    // Without a request, the first page at the default size is fetched, with a token that nobody
    // cancels.
    const CancellationToken token = request ? request->GetCancellationToken() : CancellationToken();
    const auto [page, code, error] = co_await contestsService->GetJoinedContestsInfo(
        request ? request->GetPage() : 1, request ? request->GetPageCount() : pageCount,
        choice.filterType.value_or(JoinedContestsInfoFilterType::ALL), choice.sortType,
        SeasonsOn(choice.seasonsFilter), token);
    // An error gives no value, which the pages controller can tell apart from the empty list of a
    // successful reply without data.
    if (!CheckError(code, error)) {
        co_return std::nullopt;
    }
    RefreshActivity();
    if (joinedContestsView->NumItems() > 0) {
        if (const std::optional<Lists::IndexRange> visible = joinedContestsView->VisibleItemIndices()) {
            const std::optional<double> updated = pagesController->GetDataUpdateTimeOfItems(*visible);
            // Visible rows updated less than a second ago need no early refresh, so the delayed
            // update starts its wait again. Rows updated at 100.0 restart it at 100.4 but not at
            // 101.0.
            if (updated && ExtendedTime::RealtimeSinceStartup() - *updated < 1.0) {
                RestartDelayedUpdateData(false);
            }
        }
    }
    QList<JoinedRowPtr> rows;
    if (page && page->Data()) {
        rows = *page->Data();
    }
    co_return rows;
}

bool JoinedContestsController::CheckError(JoinedContestsResultCode code, const QString& message) {
    return CheckUpdateResult(code, "joined contests", message);
}

void JoinedContestsController::UpdateView(int totalCount) {
    if (filterView) {
        filterView->Show(choice);
    }
    // Rows come first, as NavigateTo needs them in the list to find the contest.
    joinedContestsView->ShowRows(totalCount);
    joinedContestsView->NavigateTo(navigateToContestId);
}

void JoinedContestsController::RefreshActivity() {
    // While the list is narrowed to completed contests, loading pages leaves the badge alone.
    if (choice.filterType == JoinedContestsInfoFilterType::COMPLETED) {
        return;
    }
    const auto activity = Activity::ActivityManager::Instance();
    if (!activity) {
        return;
    }
    const std::optional<int> cached = activity->GetCachedActivityCount(ActivityType::Contests);
    // Without a known count there is nothing to compare with, so no difference can be worked out.
    if (!cached || *cached < 0) {
        return;
    }
    const int claimable = CountClaimable(pagesController->CachedData());
    // The badge is only ever raised here. The cached pages may be just part of the list, so
    // finding fewer claimable rows than the badge shows proves nothing. A badge of 2 with 3
    // claimable rows passes a change of 1.
    if (*cached < claimable) {
        activity->RefreshActivity(ActivityType::Contests, claimable - *cached, true);
    }
}

void JoinedContestsController::RefreshAndScrollToTop() {
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Contests);
    }
    // The scroll position is reset before ShowDataLoading, which records the visible range that
    // the next fetch uses.
    joinedContestsView->ResetLastScrollPosition();
    ShowDataLoading();
    StartUpdateData();
}

// The filter.

void JoinedContestsController::OnFilterViewChanged(const JoinedContestsChoice& changed) {
    // Another season or type changes which contests are listed, so the rows are hidden and the
    // pages cleared. Another sort order only resets the cache, and an unchanged choice returns
    // without a reload. The comparison needs the old choice, so it comes before the assignment.
    if (!AreFiltersEqual(changed.seasonsFilter, choice.seasonsFilter) ||
        changed.filterType != choice.filterType) {
        joinedContestsView->Hide();
        pagesController->Clear();
    } else if (changed.sortType != choice.sortType) {
        pagesController->ResetCache();
    } else {
        return;
    }
    // Stored before the reload because both ShowDataLoading and the page requests read it.
    choice = changed;
    SaveChoices();
    PlayerPrefs::Save();
    ShowDataLoading();
    StartUpdateData();
}

void JoinedContestsController::SaveChoices() {
    // Stores -1 for "none chosen", which RestoreChoices turns back into no value.
    JoinedContestsFilterType.SetValue(choice.filterType ? static_cast<int>(*choice.filterType) : -1);
    JoinedContestsSortType.SetValue(static_cast<int>(choice.sortType));
    // Removing the key, rather than storing an empty text, makes the next start use the default
    // seasons.
    if (!choice.seasonsFilter || choice.seasonsFilter->IsEmpty()) {
        JoinedContestsSeasonsFilter.Clear();
        return;
    }
    try {
        JoinedContestsSeasonsFilter.SetValue(SerializeSeasonsFilter(*choice.seasonsFilter));
    } catch (const std::exception& fault) {
        VELog::LogError(
            QString(metaObject()->className()) +
            " failed to save the seasons filter because of an error: " + QString::fromUtf8(fault.what()));
        // The empty text makes the next start show all seasons off instead of an outdated choice.
        JoinedContestsSeasonsFilter.SetValue(QString());
    }
}

// The rows' actions.

void JoinedContestsController::Navigate(const LayoutTemplateDataPtr& screen) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
}

// Reads the contest without a null test, so callers must check it first. The event carries the
// definition's id, not the instance id used for claims.
void JoinedContestsController::Track(const QString& event, const JoinedPtr& contest, bool withCompleted) {
    const QString id = contest->ContestDefinition().Id();
    if (withCompleted) {
        TrackContestEvent(event, id, {"contest_completed", IsCompleted(*contest) ? "True" : "False"});
    } else {
        TrackContestEvent(event, id);
    }
}

void JoinedContestsController::OnSeeLineupSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.view_lineup_clicked", contest, true);
    const IContestInfo& definition = contest->ContestDefinition();
    Navigate(LayoutDefinitions::GetJoinedContestScreen(Tab::LINEUP, definition.Id(), definition.SeasonType(),
                                                       definition.Season()));
}

void JoinedContestsController::OnEditLineupSelected(const JoinedPtr& contest) {
    // A locked lineup stops here, before the event is tracked.
    if (!contest || !contest->IsLineupEditable()) {
        return;
    }
    Track("contests.joined.edit_lineup_clicked", contest, true);
    // The first open slot after the leading filled ones; none when every slot is filled.
    std::optional<int> slot;
    // A null slot counts as open. With slots filled, filled, open, filled the loop stops at 2 and
    // the editor opens on slot 2; an empty or absent lineup passes no slot.
    if (const auto& lineup = contest->LineupSlots(); lineup && !lineup->isEmpty()) {
        int leading = 0;
        while (leading < lineup->size() && (*lineup)[leading] && (*lineup)[leading]->IsAssigned()) {
            ++leading;
        }
        if (leading < lineup->size()) {
            slot = leading;
        }
    }
    Navigate(LayoutDefinitions::GetContestLineupEditorScreen(contest->ContestDefinition().Id(), slot, false));
}

void JoinedContestsController::OnSeeEligibleCardsSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.eligible_cards_clicked", contest, true);
    Navigate(LayoutDefinitions::GetContestEligibleCardsScreen(
        contest->ContestDefinition().Id(),
        LayoutDefinitions::ContestEligibleCardsScreenType::JOINED_CONTEST));
}

void JoinedContestsController::OnSeeScheduleSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.schedule_clicked", contest, true);
    Navigate(LayoutDefinitions::GetContestScheduleScreen(
        contest->ContestDefinition().Id(),
        LayoutDefinitions::ContestContestScheduleScreenType::JOINED_CONTEST));
}

void JoinedContestsController::OnSeePrizesSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.prizes_clicked", contest, true);
    Navigate(LayoutDefinitions::GetContestPrizesScreen(
        contest->ContestDefinition().Id(),
        LayoutDefinitions::ContestContestPrizesScreenType::JOINED_CONTEST));
}

void JoinedContestsController::OnSeeScoringSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.scoring_clicked", contest, true);
    const IContestInfo& definition = contest->ContestDefinition();
    Navigate(LayoutDefinitions::GetJoinedContestScreen(Tab::SCORING, definition.Id(), definition.SeasonType(),
                                                       definition.Season()));
}

void JoinedContestsController::OnSeeStandingsSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.standings_clicked", contest, true);
    const IContestInfo& definition = contest->ContestDefinition();
    Navigate(LayoutDefinitions::GetJoinedContestScreen(Tab::STANDINGS, definition.Id(),
                                                       definition.SeasonType(), definition.Season()));
}

void JoinedContestsController::OnFeedSelected(const JoinedPtr& contest) {
    // Without an authored popup the tap does nothing and is not tracked either.
    if (!contest || !feedComingSoonViewPrefab) {
        return;
    }
    Track("contests.joined.feed_clicked", contest, true);
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateAttachPrefabWindowPopup(feedComingSoonViewPrefab, 0);
    }
}

void JoinedContestsController::OnInviteFriendSelected(const JoinedPtr& contest) {
    if (contest) {
        Track("contests.joined.invite_friends_clicked", contest, true);
    }
}

void JoinedContestsController::OnSeeDetailsSelected(const JoinedPtr& contest) {
    if (!contest) {
        return;
    }
    Track("contests.joined.see_details_clicked", contest, false);
    Navigate(LayoutDefinitions::GetContestDetailsScreen(
        contest->ContestDefinition().Id(), LayoutDefinitions::ContestDetailsScreenType::JOINED_CONTEST));
}

void JoinedContestsController::OnCloseContestSelected(const JoinedPtr& contest, const RedeemablePtr&) {
    if (!contest) {
        return;
    }
    Track("contests.joined.claim_prize", contest, false);
    // The claim is made with the id of the user's own entry, whereas the tracked event names the
    // contest definition.
    ClaimRewardAsync(contest->InstanceId());
}

void JoinedContestsController::OnLineupSlotSelected(const JoinedPtr& contest, const SlotPtr& slot) {
    if (contest && slot) {
        VELog::Log("CONTEST SLOT SELECTED");
    }
}

void JoinedContestsController::OnLineupSlotCardClicked(const JoinedPtr& contest, const SlotPtr& slot,
                                                       const CollectibleModelPtr& card) {
    // The card only has to be present; the details are shown from the contest and the slot, and an
    // open slot is ignored.
    if (contest && slot && card && slot->IsAssigned()) {
        ShowCardDetails(*contest, *slot);
    }
}

void JoinedContestsController::OnMilestoneClaimSelected(const MilestonePtr& milestone,
                                                        const QString& contestInstanceId) {
    if (!milestone) {
        return;
    }
    TrackContestEvent("contests.milestone.claim_prize", milestone->ContestDefinitionId());
    ClaimMilestoneAsync(milestone, contestInstanceId);
}

void JoinedContestsController::OnMilestoneShowRewardSelected(const MilestonePtr& milestone) {
    if (!milestone || !milestone->Redeemable()) {
        return;
    }
    // If the list has no scroll view, the popup gets a null rectangle.
    const Ref<RecycleScrollView> list = joinedContestsView->GetScrollView();
    Redemption::RedeemableShowcasePopup::Instantiate(
        milestone->Redeemable(), list ? RectTransform::Of(list.Get()) : Ref<RectTransform>(), true,
        MilestoneController::MILESTONES_COLLECTIBLE_CACHE_TAG);
}

// Claims.

Task<> JoinedContestsController::ClaimRewardAsync(QString contestInstanceId) {
    co_await RunClaim([this, contestInstanceId] { return contestsService->ClaimReward(contestInstanceId); });
}

Task<> JoinedContestsController::ClaimMilestoneAsync(MilestonePtr milestone, QString contestInstanceId) {
    // The milestone and the id are held by value because the claim outlives the handler whose
    // reference arguments they came from.
    co_await RunClaim([this, milestone, contestInstanceId] {
        return contestsService->ClaimMilestoneReward(milestone, contestInstanceId);
    });
}

// Takes the starter by value so that it stays alive in the coroutine across its suspensions.
// ClaimRewardAsync and ClaimMilestoneAsync differ only in the service call they pass.
Task<> JoinedContestsController::RunClaim(ClaimStarter start) {
    // Keeps a delayed refresh from reloading the list while the claim is running.
    StopDelayedUpdateData();
    loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto activity = Activity::ActivityManager::Instance();
    try {
        const auto [response, code, error] = co_await start();
        if (code == ClaimRewardResultCode::SUCCESS) {
            const auto redemption = response ? response->Redemption() : nullptr;
            // The reload is awaited while the loading screen still covers the list, so the updated
            // rows are in place before the claimed reward is shown.
            co_await ContestClaims::ReloadAfterClaim(redemption, [this] { return StartUpdateDataAsync(); });
            loading.Hide();
            ContestClaims::HandleOnClaimed(redemption);
        } else if (code == ClaimRewardResultCode::COMING_SOON) {
            loading.Hide();
            ShowComingSoon();
        } else {
            loading.Hide();
            // The callback lets the error handling start a fresh load, since the delayed update
            // was stopped above.
            ContestClaims::ShowClaimError(*this, code, error, {this, [this] { StartUpdateData(); }});
        }
        if (activity) {
            // A successful claim leaves one reward fewer, so a change of -1 is passed along; other
            // results ask for a plain refresh with no assumed change.
            if (code == ClaimRewardResultCode::SUCCESS) {
                activity->RefreshActivity(ActivityType::Contests, -1, true);
            } else {
                activity->RefreshActivity(ActivityType::Contests);
            }
        }
    } catch (const OperationCancelled&) {
        // Cancellation is not a failed claim, so it goes on to the caller without an error
        // message.
        throw;
    } catch (const std::exception& fault) {
        // The loading screen goes first so that it does not cover the error.
        loading.Hide();
        ShowError(ClaimRewardResultCode::UNKNOWN_ERROR,
                  Format("{0} failed to claim reward because of an error: <#818181>{1}",
                         metaObject()->className(), QString::fromUtf8(fault.what())),
                  QString());
    }
}

} // namespace Vexlin::Contests
