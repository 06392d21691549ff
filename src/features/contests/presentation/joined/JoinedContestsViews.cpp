/*
 * Draws the joined contests as rows in a recycled list, with a filter bar beside it. The list
 * binds a cell in two steps: an added cell shows loading and has its events forwarded, then
 * arriving data fills it; removal undoes both. A row keeps its current contest in one shared
 * pointer that its click handlers read when they fire, so a cell without data stays silent. The
 * bar turns its choice into popup entries and reads them back through the same integer keys,
 * raising an event if the accepted choice differs from the one shown.
 */
#include "features/contests/presentation/joined/JoinedContestsViews.h"

#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "engine/controls/Button.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/contests/presentation/lineup/ContestLineupSlotsView.h"
#include "features/contests/presentation/views/JoinedContestViews.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/meters/TimeoutView.h"

namespace Vexlin::Contests {

namespace {

/// A not yet started quick-play contest is drawn again at its start when that is this close.
constexpr double RerenderWindowSeconds = 900;

// Time comes from the service provider's clock; `RerenderDelay` takes it as an argument instead,
// so its result depends on its inputs alone.
DateTime Now() {
    return ServiceLocator::DateTimeProvider().UtcNow();
}

// Shares ownership with the row while pointing at its definition, so the definition stays valid as
// long as the result is held. The row must not be null.
Ptr<IContestInfo> DefinitionOf(const JoinedRowPtr& row) {
    return Ptr<IContestInfo>(row, &row->ContestDefinition());
}

} // namespace

// One row.

namespace {

// Forwards one event to another. The handler holds `to` by reference, so `to` has to outlive the
// subscription; the callers here pass a member of the object that is also the owner.
template <class... Args>
void Pass(Event<Args...>& from, Event<Args...>& to, QObject* owner) {
    from.Add(owner, [&to](const Args&... args) { to.Raise(args...); });
}

} // namespace

// An event added to the struct needs a line here and an entry in `StopPassingOn`. Without the
// first it stops at the row; without the second its handler stays on a cell that is later reused.
void JoinedContestEvents::PassOn(JoinedContestEvents& from, QObject* owner) {
    Pass(from.SeeLineupSelected, SeeLineupSelected, owner);
    Pass(from.EditLineupSelected, EditLineupSelected, owner);
    Pass(from.SeeEligibleCardsSelected, SeeEligibleCardsSelected, owner);
    Pass(from.SeeScheduleSelected, SeeScheduleSelected, owner);
    Pass(from.SeePrizesSelected, SeePrizesSelected, owner);
    Pass(from.SeeScoringSelected, SeeScoringSelected, owner);
    Pass(from.SeeStandingsSelected, SeeStandingsSelected, owner);
    Pass(from.FeedSelected, FeedSelected, owner);
    Pass(from.InviteFriendSelected, InviteFriendSelected, owner);
    Pass(from.SeeDetailsSelected, SeeDetailsSelected, owner);
    Pass(from.CloseContestSelected, CloseContestSelected, owner);
    Pass(from.LineupSlotSelected, LineupSlotSelected, owner);
    Pass(from.LineupSlotCardClicked, LineupSlotCardClicked, owner);
    Pass(from.ClaimMilestoneSelected, ClaimMilestoneSelected, owner);
    Pass(from.ShowRewardSelected, ShowRewardSelected, owner);
}

// Removal goes by owner, so it takes away whatever that owner added to these events, not just the
// forwards.
void JoinedContestEvents::StopPassingOn(JoinedContestEvents& from, QObject* owner) {
    const auto stop = [owner](auto&... events) { (events.RemoveAll(owner), ...); };
    stop(from.SeeLineupSelected, from.EditLineupSelected, from.SeeEligibleCardsSelected,
         from.SeeScheduleSelected, from.SeePrizesSelected, from.SeeScoringSelected, from.SeeStandingsSelected,
         from.FeedSelected, from.InviteFriendSelected, from.SeeDetailsSelected, from.CloseContestSelected,
         from.LineupSlotSelected, from.LineupSlotCardClicked, from.ClaimMilestoneSelected,
         from.ShowRewardSelected);
}

// Claimable milestones keep a final row bright only once its own reward is CLAIMED. With any other
// reward state apart from CLAIMABLE, a final row is dimmed whatever its milestones say.
bool JoinedContestView::IsDimmed(const IJoinedMilestoneContestInfo& shown) {
    const ContestRewardState reward = shown.RewardState();
    if (shown.ContestDefinition().State() != ContestState::FINAL || reward == ContestRewardState::CLAIMABLE) {
        return false;
    }
    const auto milestones = shown.MilestonesInstance();
    return !(reward == ContestRewardState::CLAIMED && milestones && milestones->ClaimableCount() > 0);
}

// With 600 seconds left the result is 600; with exactly 900 or more there is none, and a later
// `Show` has to ask again. A start time of the maximum value counts as unknown and gives none.
std::optional<double> JoinedContestView::RerenderDelay(const IJoinedMilestoneContestInfo& shown,
                                                       DateTime now) {
    const IMilestoneContestInfo& contest = shown.ContestDefinition();
    if (contest.IsStarted() || contest.CardsSwappingType() != ContestCardsSwappingType::QUICKPLAY ||
        contest.Time().IsMaxValue()) {
        return std::nullopt;
    }
    const double seconds = (contest.Time() - now).TotalSeconds();
    if (seconds >= RerenderWindowSeconds) {
        return std::nullopt;
    }
    // A start time already passed on a contest not yet marked as started would be negative, say
    // -5; it becomes 0, which means draw without waiting.
    return std::max(0.0, seconds);
}

// Handlers are attached once per cell and look up `data` at click time, so they keep working when
// the cell is given another contest. Required parts are used unchecked, while optional buttons and
// list entries are tested first.
void JoinedContestView::Awake() {
    for (const Ref<Button>& button : seeLineupButtons) {
        if (button) {
            button->Clicked.Add(this, [this] { Raise(SeeLineupSelected); });
        }
    }
    for (const Ref<Button>& button : seeStandingsButtons) {
        if (button) {
            button->Clicked.Add(this, [this] { Raise(SeeStandingsSelected); });
        }
    }
    editLineupButton->Clicked.Add(this, [this] { Raise(EditLineupSelected); });
    // Captures a reference to the event, which is a member of this same row and so lives as long
    // as the handler's owner.
    const auto wire = [this](const AuthoredRef<Button>& button, Event<JoinedPtr>& event) {
        if (button) {
            button->Clicked.Add(this, [this, &event] { Raise(event); });
        }
    };
    wire(seeEligibleCardsButton, SeeEligibleCardsSelected);
    wire(seeScheduleButton, SeeScheduleSelected);
    wire(seePrizesButton, SeePrizesSelected);
    wire(seeScoringButton, SeeScoringSelected);
    wire(feedCardsButton, FeedSelected);
    wire(inviteFriendButton, InviteFriendSelected);
    wire(seeDetailsButton, SeeDetailsSelected);
    contestLineupSlotsView->SlotSelected.Add(this, [this](SlotPtr slot) {
        if (data && slot) {
            LineupSlotSelected.Raise(data, slot);
        }
    });
    // The slot must be present, but the card is passed on as received, so listeners should be
    // ready for an empty one.
    contestLineupSlotsView->CardClicked.Add(this, [this](SlotPtr slot, CollectibleModelPtr card) {
        if (data && slot) {
            LineupSlotCardClicked.Raise(data, slot, card);
        }
    });
    completedContestRewardView->CloseContestSelected.Add(this, [this] {
        if (data) {
            CloseContestSelected.Raise(data, data->MyReward());
        }
    });
    if (milestonesView) {
        // Unlike the lineup handlers, this one does not look at `data`: the milestone and its
        // instance id identify the claim, and a missing milestone or a blank id drops it.
        milestonesView->ClaimMilestoneSelected.Add(this, [this](MilestonePtr milestone, QString instanceId) {
            if (!milestone || instanceId.trimmed().isEmpty()) {
                return;
            }
            // The claim changes the rows; they are made anew when the list shows again.
            milestonesView->MarkForClear();
            ClaimMilestoneSelected.Raise(milestone, instanceId);
        });
        milestonesView->ShowMilestoneRewardSelected.Add(this, [this](MilestonePtr milestone) {
            if (milestone) {
                ShowRewardSelected.Raise(milestone);
            }
        });
    }
    // The countdown hides both itself and its container when it runs out. `UpdateView` therefore
    // has to activate both again for the next contest that needs them.
    gamesStartTimeoutView->OnTimerEnd = OwnedCallback<>(this, [this] {
        gamesStartTimeoutView->SetActive(false);
        startTimerContainer.SetActive(false);
    });
    // When two entries name the same state, the later one wins, because inserting replaces the
    // earlier value.
    for (const Ref<ContestStateNaming>& naming : contestStatesNames) {
        if (naming) {
            contestStateNameMap.insert(naming->type, naming->name);
        }
    }
}

// A waiting redraw must not wake up after the row is gone, since it would touch the row's parts.
void JoinedContestView::OnDestroy() {
    StopDelayedUpdateView();
}

// While the row is loading or hidden `data` is empty, so clicks raise nothing and listeners get a
// contest that is set.
void JoinedContestView::Raise(Event<JoinedPtr>& event) {
    if (data) {
        event.Raise(data);
    }
}

// `data` is stored before the redraw is scheduled, because scheduling reads it. `UpdateView`
// schedules nothing itself, so calling that alone leaves any pending redraw as it was.
void JoinedContestView::Show(const JoinedRowPtr& shown) {
    SetActive(true);
    data = shown;
    SetLoadingIndicatorVisible(false);
    UpdateView(shown);
    TryRestartDelayedUpdateView();
}

// The pending redraw is stopped because `UpdateView` begins by switching the loading indicator
// off, which would uncover the content with no contest behind it.
void JoinedContestView::ShowLoading() {
    SetActive(true);
    data.reset();
    StopDelayedUpdateView();
    SetLoadingIndicatorVisible(true);
}

// Also lets go of the contest, so a pooled cell does not keep it alive or answer clicks for it.
void JoinedContestView::Hide() {
    SetActive(false);
    StopDelayedUpdateView();
    SetLoadingIndicatorVisible(false);
    contestLineupSlotsView->Hide();
    completedContestRewardView->Hide();
    contestTitleView->Hide();
    data.reset();
}

// Content and loading objects are exact opposites. The loading screen is optional, and without it
// the objects are still switched.
void JoinedContestView::SetLoadingIndicatorVisible(bool visible) {
    content->SetActive(!visible);
    objectsToShowOnLoading.SetActive(visible);
    if (!loadingScreen) {
        return;
    }
    if (visible) {
        loadingScreen->ShowDefault();
    } else {
        loadingScreen->Hide();
    }
}

// Stopping first keeps at most one redraw pending, however often the row is shown.
void JoinedContestView::TryRestartDelayedUpdateView() {
    StopDelayedUpdateView();
    if (!data) {
        return;
    }
    if (const std::optional<double> delay = RerenderDelay(*data, Now())) {
        rerender = DelayedUpdateView(*delay);
    }
}

void JoinedContestView::StopDelayedUpdateView() {
    rerender.Stop();
    rerender = {};
}

// Draws once and does not schedule another. It reads `data` on waking rather than taking the
// contest as a parameter. The wait is cut to whole milliseconds, so 1.2345 seconds becomes 1234;
// zero skips it.
Routine JoinedContestView::DelayedUpdateView(double seconds) {
    if (seconds > 0) {
        co_await Delay(std::chrono::milliseconds(static_cast<qint64>(seconds * 1000)));
    }
    rerender = {};
    UpdateView(data);
}

// A state without an authored name shows its enum name, untranslated; a named one is looked up as
// a localization term.
QString JoinedContestView::StateName(ContestState state) const {
    const auto found = contestStateNameMap.constFind(static_cast<int>(state));
    return found == contestStateNameMap.cend() ? EnumName(state) : I2Loc::Get(*found);
}

// Without a state every toggle goes off; otherwise those matching it go on and the rest off, which
// clears what the cell showed before.
void JoinedContestView::SwitchContestStateToggles(std::optional<ContestState> state) {
    for (const Ref<ContestStateToggles>& entry : contestStateToggles) {
        if (entry && entry->toggle) {
            entry->toggle->SetValue(state && entry->State() == *state);
        }
    }
}

// Cells are reused, so each part that depends on the contest is set for both outcomes, for example
// shown or hidden, rather than assumed to be in its initial state.
void JoinedContestView::UpdateView(const JoinedRowPtr& shown) {
    SetLoadingIndicatorVisible(false);
    // Off until the contest is known to be editable, so the early return for an empty row leaves
    // the button disabled.
    editLineupButton->SetInteractable(false);
    if (!shown) {
        contestLineupSlotsView->Show({}, ContestLineupSlotsViewState::UNSELECTABLE, nullptr, {});
        completedContestRewardView->Hide();
        contestTitleView->Show(nullptr, false);
        playerCountText->SetText("---");
        contestStateText.SetText("---");
        contestInfoView->Show(Ptr<IJoinedContestInfo>());
        if (milestonesView) {
            milestonesView->HideAll();
        }
        return;
    }
    const IMilestoneContestInfo& contest = shown->ContestDefinition();
    const ContestRewardState reward = shown->RewardState();
    if (reward == ContestRewardState::CLAIMABLE) {
        completedContestRewardView->Show(shown->MyReward());
    } else {
        contestStateText.SetActive(true);
        completedContestRewardView->Hide();
    }

    // The countdown needs a known start that is still ahead; an enrolling contest whose start time
    // has passed gets no timer.
    const bool countdown =
        contest.State() == ContestState::ENROLLING && !contest.Time().IsMaxValue() && contest.Time() > Now();
    startTimerContainer.SetActive(countdown);
    if (countdown) {
        gamesStartTimeoutView->SetActive(true);
        gamesStartTimeoutView->SetTimeout(contest.Time() - Now());
        gamesStartTimeoutView->StartTimeout();
    }

    contestInfoView->Show(JoinedPtr(shown));
    // A contest without lineup slots is drawn with an empty list, so the slots of the cell's
    // previous contest do not remain.
    QList<SlotPtr> lineup;
    if (shown->LineupSlots()) {
        lineup = *shown->LineupSlots();
    }
    // Only a claimed reward tints the lineup. The callback goes through `Raise`, so it reports the
    // contest held at click time, not the one drawn here.
    contestLineupSlotsView->Show(
        lineup, ContestLineupSlotsViewState::UNSELECTABLE, nullptr, {},
        reward == ContestRewardState::CLAIMED ? std::optional(Color(completedColorTint)) : std::nullopt,
        OwnedCallback<>(this, [this] { Raise(SeeLineupSelected); }));
    contestTitleView->Show(DefinitionOf(shown), reward == ContestRewardState::CLAIMED);

    if (milestonesView) {
        // Earlier milestones are cleared before deciding, so a contest without any does not
        // inherit those of the cell's last one.
        milestonesView->HideAll();
        // Milestones need all four: a list, at least one entry in it, the contest's switch, and
        // the user's own instance. Both pointers are dereferenced or handed on below, so the
        // checks come first.
        const bool withMilestones = contest.ContestMilestones() && !contest.ContestMilestones()->isEmpty() &&
                                    contest.MilestoneEnabled() && shown->MilestonesInstance();
        milestonesView->SetActive(withMilestones);
        milestonesTagRoot.SetActive(withMilestones);
        if (withMilestones) {
            milestonesView->Show(*contest.ContestMilestones(), shown->MilestonesInstance());
        }
    }

    playerCountText->SetText(QString::number(contest.PlayerCount()));
    SwitchContestStateToggles(contest.State());
    editLineupButton->SetInteractable(shown->IsLineupEditable());
    // Judged by the reward, not by the contest state: a FINAL contest with neither reward state
    // keeps its non-final objects, though `IsDimmed` may still dim it.
    const bool final = reward == ContestRewardState::CLAIMABLE || reward == ContestRewardState::CLAIMED;
    objectsToShowOnFinal.SetActive(final);
    objectsToHideOnFinal.SetActive(!final);
    // Full opacity is written as well as the dim value, otherwise a cell once dimmed would stay so
    // for its next contest.
    const float alpha = IsDimmed(*shown) ? dimValue : 1.0F;
    for (const Ref<CanvasGroup>& group : dimCanvasesOnFinal) {
        if (group) {
            group->SetAlpha(alpha);
        }
    }
    if (contestStateText) {
        // Relies on the declared order of the states: those before FINAL use the live template,
        // FINAL and later ones the completed template. In the default templates {0} is the status
        // label and {1} the state's name.
        const QString& stateTemplate =
            contest.State() < ContestState::FINAL ? liveContestStateTemplate : completedContestStateTemplate;
        contestStateText.SetText(
            Format(stateTemplate, I2Loc::Get(contestStateTerm), StateName(contest.State())));
    }
}

// The list.

std::optional<Lists::IndexRange> JoinedContestsView::VisibleItemIndices() const {
    // None covers both a missing scroll view and one that reports no visible items, so callers
    // need not tell them apart.
    const Ref<RecycleScrollView> view = GetScrollView();
    const std::optional<ItemIndexRange> visible = view ? view->VisibleItemIndices() : std::nullopt;
    if (!visible) {
        return std::nullopt;
    }
    return Lists::IndexRange(visible->First, visible->Last);
}

void JoinedContestsView::ShowRows(int count) {
    PooledScrollViewCore::Show(count);
}

void JoinedContestsView::ResetLastScrollPosition() {
    if (const Ref<RecycleScrollView> view = GetScrollView()) {
        view->SetNormalizedPosition(Vector2(1, 1));
    }
}

// Falls back to the list's own object when no separate target is authored.
Ref<QObject> JoinedContestsView::LoadingScreenTarget() const {
    return loadingScreenTarget ? Ref<QObject>(loadingScreenTarget.GetRef()) : Ref<QObject>(Object());
}

// With 20 rows, attaching index 19 asks for more. Scrolling away and back to 19 does not ask
// again; once the list has grown to 40, index 39 does.
void JoinedContestsView::HandlePullPageData(int index) {
    if (NumItems() == index + 1 && index != lastRefreshCellIndex) {
        lastRefreshCellIndex = index;
        PullPageData.Raise(true);
    }
}

// Cancels any data update still running for this index, even when there is no view. The cell then
// starts as loading and is filled by `OnViewDataUpdated`.
void JoinedContestsView::OnViewAdded(const Ref<JoinedContestView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    PassOn(*view, this);
    view->ShowLoading();
    HandlePullPageData(index);
}

// Undoes `OnViewAdded`. Forwarding has to end here, because the cell may be attached again and
// would be subscribed a second time.
void JoinedContestsView::OnViewRemoved(const Ref<JoinedContestView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    StopPassingOn(*view, this);
    view->Hide();
}

void JoinedContestsView::OnViewDataUpdated(const Ref<JoinedContestView>& view, int index,
                                           const JoinedRowPtr& shown) {
    // Data can arrive after the cell has moved on. If a cell asked for row 4 and now serves row 9,
    // the view at 4 is no longer this one, and the late result is dropped.
    if (!view || FirstTypedViewAt(index) != view) {
        return;
    }
    if (shown) {
        view->Show(shown);
    } else {
        view->ShowLoading();
    }
}

// The filter bar.

bool JoinedContestsFilterView::IsNarrowed(const JoinedContestsChoice& choice) {
    // ALL does not count as narrowing, nor does a season map in which every entry is off.
    if (choice.filterType == JoinedContestsInfoFilterType::IN_PROGRESS ||
        choice.filterType == JoinedContestsInfoFilterType::COMPLETED) {
        return true;
    }
    if (!choice.seasonsFilter) {
        return false;
    }
    return std::ranges::any_of(*choice.seasonsFilter, [](const auto& season) { return season.second; });
}

// The filter types compare exactly, so no filter and ALL are different choices. Seasons compare by
// what is on: {1: on, 2: off} equals {1: on}.
bool JoinedContestsFilterView::SameChoice(const JoinedContestsChoice& left,
                                          const JoinedContestsChoice& right) {
    return left.filterType == right.filterType && left.sortType == right.sortType &&
           AreFiltersEqual(left.seasonsFilter, right.seasonsFilter);
}

void JoinedContestsFilterView::Awake() {
    // A bar may be laid out without its label or highlight, which are then passed over, or without its
    // button, which leaves it without a popup; each is reported.
    if (filterButton) {
        filterButton->Clicked.Add(this, &JoinedContestsFilterView::OnFilterButtonClicked);
    }
    // As with the sorts below, a repeated type keeps the last name given.
    for (const Ref<JoinedContestsNaming>& naming : filtersNames) {
        if (naming) {
            filtersNameMap.insert(naming->type, naming->name);
        }
    }
    for (const Ref<JoinedContestsNaming>& naming : sortsNames) {
        if (naming) {
            sortsNameMap.insert(naming->type, naming->name);
        }
    }
}

// A missing entry and an empty name are treated alike: both fall back to the enum name.
QString JoinedContestsFilterView::FilterName(JoinedContestsInfoFilterType type) const {
    const QString term = filtersNameMap.value(static_cast<int>(type));
    return term.isEmpty() ? EnumName(type) : I2Loc::Get(term);
}

QString JoinedContestsFilterView::SortName(JoinedContestsInfoSortType type) const {
    const QString term = sortsNameMap.value(static_cast<int>(type));
    return term.isEmpty() ? EnumName(type) : I2Loc::Get(term);
}

void JoinedContestsFilterView::Show(const JoinedContestsChoice& choice) {
    SetActive(true);
    // The stored choice is what the popup is built from and what its answer is compared with, so
    // it must match what the bar displays.
    shown = choice;
    // Without a filter the label names "all", when the design gives that a name.
    const JoinedContestsInfoFilterType type = choice.filterType.value_or(JoinedContestsInfoFilterType::ALL);
    // With no filter and no authored name for ALL the label stays blank, rather than showing the
    // enum name. A filter that is set always gets some name.
    const bool named = choice.filterType || !filtersNameMap.value(static_cast<int>(type)).isEmpty();
    filterNameText.SetText(named ? FilterName(type) : QString());
    if (sortFilterHighlight) {
        sortFilterHighlight->SetHighlightState(IsNarrowed(choice));
    }
}

void JoinedContestsFilterView::Hide() {
    SetActive(false);
}

// Filters and seasons share one key space: progress types use their enum value, seasons are
// shifted by `SeasonKeyOffset`, so season 3 becomes 103. `ReadChoices` must apply the same shift,
// and the two ranges must not overlap.
std::shared_ptr<SortFilter::SortFilterData>
JoinedContestsFilterView::BuildChoices(const JoinedContestsChoice& choice,
                                       const std::function<QString(JoinedContestsInfoFilterType)>& filterName,
                                       const std::function<QString(JoinedContestsInfoSortType)>& sortName,
                                       const QString& seasonTemplate) {
    auto data = std::make_shared<SortFilter::SortFilterData>();
    for (const auto type :
         {JoinedContestsInfoFilterType::IN_PROGRESS, JoinedContestsInfoFilterType::COMPLETED}) {
        // ALL has no entry of its own; it is shown as both progress entries ticked, which
        // `ReadChoices` turns back into ALL.
        const bool on = choice.filterType && (*choice.filterType == type ||
                                              *choice.filterType == JoinedContestsInfoFilterType::ALL);
        data->AddFilter(static_cast<int>(type), 0, filterName(type), on);
    }
    if (choice.seasonsFilter) {
        for (const auto& [season, on] : *choice.seasonsFilter) {
            // Without a template the season is shown as its bare number.
            const QString name =
                seasonTemplate.isEmpty() ? QString::number(season) : Format(seasonTemplate, season);
            data->AddFilter(season + SeasonKeyOffset, 0, name, on);
        }
    }
    for (const auto type : {JoinedContestsInfoSortType::NEWEST, JoinedContestsInfoSortType::OLDEST}) {
        data->AddSort(static_cast<int>(type), sortName(type), choice.sortType == type);
    }
    return data;
}

// Neither progress entry ticked leaves the filter unset, so unticking both is not the same as
// ticking both, which gives ALL.
JoinedContestsChoice JoinedContestsFilterView::ReadChoices(const SortFilter::SortFilterData& data,
                                                           const JoinedContestsChoice& before) {
    const QList<int> keys = data.GetFilterKeys();
    JoinedContestsChoice chosen;
    const bool inProgress = keys.contains(static_cast<int>(JoinedContestsInfoFilterType::IN_PROGRESS));
    const bool completed = keys.contains(static_cast<int>(JoinedContestsInfoFilterType::COMPLETED));
    if (inProgress && completed) {
        chosen.filterType = JoinedContestsInfoFilterType::ALL;
    } else if (inProgress) {
        chosen.filterType = JoinedContestsInfoFilterType::IN_PROGRESS;
    } else if (completed) {
        chosen.filterType = JoinedContestsInfoFilterType::COMPLETED;
    }
    if (before.seasonsFilter) {
        OrderedMap<int, bool> seasons;
        // Walks the seasons offered before, not the returned keys, so their order is kept and
        // unticked ones stay in the map as off. If 1 and 2 were offered and only key 102 returns,
        // the result is {1: off, 2: on}.
        for (const auto& [season, on] : *before.seasonsFilter) {
            seasons.Set(season, keys.contains(season + SeasonKeyOffset));
        }
        chosen.seasonsFilter = seasons;
    }
    const int sortKey = data.GetSortKey();
    // The key is checked before the cast, so a value that is neither sort keeps the earlier one
    // instead of becoming an undefined choice.
    chosen.sortType = sortKey == static_cast<int>(JoinedContestsInfoSortType::NEWEST) ||
                              sortKey == static_cast<int>(JoinedContestsInfoSortType::OLDEST)
                          ? static_cast<JoinedContestsInfoSortType>(sortKey)
                          : before.sortType;
    return chosen;
}

// Names are resolved at each click, so the popup uses the localization in force when it opens.
void JoinedContestsFilterView::OnFilterButtonClicked() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    const QString seasonTemplate =
        seasonsFilterTemplateTerm.isEmpty() ? QString() : I2Loc::Get(seasonsFilterTemplateTerm);
    popups->InstantiateSortFilterPopup(
        BuildChoices(
            shown, [this](JoinedContestsInfoFilterType type) { return FilterName(type); },
            [this](JoinedContestsInfoSortType type) { return SortName(type); }, seasonTemplate),
        {this, &JoinedContestsFilterView::OnAcceptSortFilter});
}

// `shown` is left as it is: the bar takes on the new choice only when `Show` is called with it.
// The comparison also stops an accepted popup whose result amounts to the same choice from raising
// `Changed`.
void JoinedContestsFilterView::OnAcceptSortFilter(const std::shared_ptr<SortFilter::SortFilterData>& data,
                                                  bool unchanged) {
    if (unchanged || !data) {
        return;
    }
    const JoinedContestsChoice chosen = ReadChoices(*data, shown);
    if (!SameChoice(chosen, shown)) {
        Changed.Raise(chosen);
    }
}

} // namespace Vexlin::Contests
