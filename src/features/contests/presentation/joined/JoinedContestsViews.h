#pragma once

#include "features/contests/data/IContestsService.h"
#include "features/contests/presentation/lineup/ContestLineupSlotView.h"
#include "features/contests/presentation/milestones/MilestonesView.h"
#include "features/contests/presentation/views/ContestInfoViews.h"
#include "ui/lists/BasePagedData.h"
#include "ui/lists/CellsHandler.h"
#include "ui/sortfilter/SortFilterData.h"

#include <QColor>

namespace Vexlin {
class Button;
class CanvasGroup;
class HighlightToggle;
class LoadingScreenController;
class TextItem;
class TimeoutView;
} // namespace Vexlin

namespace Vexlin::Contests {

class CompletedContestRewardView;
class ContestLineupSlotsView;
class JoinedContestInfoView;

using JoinedRowPtr = Ptr<IJoinedMilestoneContestInfo>;
using JoinedPtr = Ptr<IJoinedContestInfo>;

/// What a user can do on a joined contest's row, each with the row's contest; the list passes on its rows'.
struct JoinedContestEvents {
    Event<JoinedPtr> SeeLineupSelected;
    Event<JoinedPtr> EditLineupSelected;
    Event<JoinedPtr> SeeEligibleCardsSelected;
    Event<JoinedPtr> SeeScheduleSelected;
    Event<JoinedPtr> SeePrizesSelected;
    Event<JoinedPtr> SeeScoringSelected;
    Event<JoinedPtr> SeeStandingsSelected;
    Event<JoinedPtr> FeedSelected;
    Event<JoinedPtr> InviteFriendSelected;
    Event<JoinedPtr> SeeDetailsSelected;
    Event<JoinedPtr, RedeemablePtr> CloseContestSelected;
    Event<JoinedPtr, SlotPtr> LineupSlotSelected;
    Event<JoinedPtr, SlotPtr, CollectibleModelPtr> LineupSlotCardClicked;
    Event<MilestonePtr, QString> ClaimMilestoneSelected;
    Event<MilestonePtr> ShowRewardSelected;

    /// Raises each of these as `from` raises its own, until `owner` ends or stops listening to `from`.
    void PassOn(JoinedContestEvents& from, QObject* owner);
    /// Ends what `PassOn` started for `owner`.
    static void StopPassingOn(JoinedContestEvents& from, QObject* owner);
};

/// One row of the joined contests: title, lineup, score and rank, players, state, the countdown to the start,
/// the reward of a finished contest and the milestones. Every button becomes an event with the row's contest.
class JoinedContestView : public Component, public JoinedContestEvents {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Whether a row is dimmed: a final contest whose reward is not waiting, unless milestones still are.
    static bool IsDimmed(const IJoinedMilestoneContestInfo& data);
    /// The seconds after which a not yet started quick-play contest is drawn again; none when it is not.
    static std::optional<double> RerenderDelay(const IJoinedMilestoneContestInfo& data, DateTime now);

    void Show(const JoinedRowPtr& shown);
    void ShowLoading();
    void Hide();
    void UpdateView(const JoinedRowPtr& shown);
    const JoinedRowPtr& Data() const { return data; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Raise(Event<JoinedPtr>& event);
    void SetLoadingIndicatorVisible(bool visible);
    void TryRestartDelayedUpdateView();
    void StopDelayedUpdateView();
    Routine DelayedUpdateView(double seconds);
    void SwitchContestStateToggles(std::optional<ContestState> state);
    QString StateName(ContestState state) const;

    AUTHORED_REQUIRED(SceneObject, content);
    AUTHORED_LIST(SceneObject, objectsToShowOnLoading);
    AUTHORED_LIST(Button, seeLineupButtons);
    AUTHORED_REQUIRED(Button, editLineupButton);
    AUTHORED_REF(Button, seeEligibleCardsButton);
    AUTHORED_REF(Button, seeScheduleButton);
    AUTHORED_REF(Button, seePrizesButton);
    AUTHORED_REF(Button, seeScoringButton);
    AUTHORED_LIST(Button, seeStandingsButtons);
    AUTHORED_REF(Button, feedCardsButton);
    AUTHORED_REF(Button, inviteFriendButton);
    AUTHORED_REF(Button, seeDetailsButton);
    AUTHORED_REQUIRED(ContestLineupSlotsView, contestLineupSlotsView);
    AUTHORED_REQUIRED(CompletedContestRewardView, completedContestRewardView);
    AUTHORED_REQUIRED(ContestTitleView, contestTitleView);
    AUTHORED(QColor, completedColorTint, QColor::fromRgbF(0.35F, 0.35F, 0.35F, 1));
    AUTHORED_LIST(SceneObject, objectsToShowOnFinal);
    AUTHORED_LIST(SceneObject, objectsToHideOnFinal);
    AUTHORED_LIST(CanvasGroup, dimCanvasesOnFinal);
    AUTHORED(float, dimValue, 0.5F);
    AUTHORED_REQUIRED(TextItem, playerCountText);
    AUTHORED_REQUIRED(TimeoutView, gamesStartTimeoutView);
    AUTHORED_REF(SceneObject, startTimerContainer);
    AUTHORED_REQUIRED(JoinedContestInfoView, contestInfoView);
    AUTHORED_REF(MilestonesView, milestonesView);
    AUTHORED_REF(SceneObject, milestonesTagRoot);
    AUTHORED_REF(TextItem, contestStateText);
    AUTHORED(QString, liveContestStateTemplate, "{0}: <#80993B>{1}</color>");
    AUTHORED(QString, completedContestStateTemplate, "{0}: <#595959>{1}</color>");
    AUTHORED(QString, contestStateTerm, "Common/STATUS");
    AUTHORED_LIST(ContestStateNaming, contestStatesNames);
    AUTHORED_LIST(ContestStateToggles, contestStateToggles);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    JoinedRowPtr data;
    Routine rerender;
    QHash<int, QString> contestStateNameMap;
};

/// The recycled list of the joined contests, fed a page at a time; it passes every row's events on and asks
/// for more once its last row shows.
class JoinedContestsView : public Lists::RecycleScrollViewBase<JoinedContestView, JoinedRowPtr>,
                           public JoinedContestEvents {
    Q_OBJECT
    QML_ELEMENT

public:
    /// More rows are wanted.
    Event<bool> PullPageData;

    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    void ShowRows(int count);
    void ResetLastScrollPosition();
    /// Bringing one contest into view is left undone: the list keeps where the user was.
    void NavigateTo(const QString&) {}
    Ref<QObject> LoadingScreenTarget() const override;
    /// The more-rows check of an attached row.
    void HandlePullPageData(int index);

protected:
    void OnViewAdded(const Ref<JoinedContestView>& view, int index) override;
    void OnViewRemoved(const Ref<JoinedContestView>& view, int index) override;
    bool CanAddCell(int index) override { return index >= 0 && index < NumItems(); }
    void OnViewDataUpdated(const Ref<JoinedContestView>& view, int index, const JoinedRowPtr& data) override;
    void InitScrollView(bool) override { RecycleScrollViewBase::InitScrollView(false); }
    void ClearScrollView(bool) override { RecycleScrollViewBase::ClearScrollView(false); }

private:
    AUTHORED_REF(SceneObject, loadingScreenTarget);

    int lastRefreshCellIndex = 0;
};

/// The term that names a progress filter or a sort of the joined list, as the screen authors it.
class JoinedContestsNaming : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(int, type, 0);
    AUTHORED(QString, name);
};

/// Whether two on/off maps turn on the same keys: a key that is off counts as missing. None equals none and
/// an empty map; an empty map equals any map that turns nothing on.
template <class T>
bool AreFiltersEqual(const std::optional<OrderedMap<T, bool>>& filter1,
                     const std::optional<OrderedMap<T, bool>>& filter2) {
    if (!filter1 || filter1->IsEmpty()) {
        if (!filter2) {
            return true;
        }
        if (!filter1) {
            return filter2->IsEmpty();
        }
    } else if (!filter2) {
        return false;
    }
    const auto onIn = [](const OrderedMap<T, bool>& map, const T& key) {
        const bool* on = map.Find(key);
        return on && *on;
    };
    for (const auto& [key, on] : *filter1) {
        if (on && !onIn(*filter2, key)) {
            return false;
        }
    }
    for (const auto& [key, on] : *filter2) {
        if (on && !onIn(*filter1, key)) {
            return false;
        }
    }
    return true;
}

/// The choice of the joined list: progress filter, sort and the seasons that are on, in their order.
struct JoinedContestsChoice {
    std::optional<JoinedContestsInfoFilterType> filterType;
    JoinedContestsInfoSortType sortType = JoinedContestsInfoSortType::NEWEST;
    std::optional<OrderedMap<int, bool>> seasonsFilter;
};

/// The bar over the joined list: the chosen filter's name, a highlight while the list is narrowed, and the
/// button that opens the sort and filter popup. It saves nothing; the screen does.
class JoinedContestsFilterView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Offset of a season's key in the popup.
    static constexpr int SeasonKeyOffset = 100;

    Event<JoinedContestsChoice> Changed;

    /// The popup's choices for what the bar shows; names come from `filterName` and `sortName`.
    static std::shared_ptr<SortFilter::SortFilterData>
    BuildChoices(const JoinedContestsChoice& shown,
                 const std::function<QString(JoinedContestsInfoFilterType)>& filterName,
                 const std::function<QString(JoinedContestsInfoSortType)>& sortName,
                 const QString& seasonTemplate);
    /// What an accepted popup chose, from what the bar showed.
    static JoinedContestsChoice ReadChoices(const SortFilter::SortFilterData& data,
                                            const JoinedContestsChoice& shown);
    /// Whether the list is narrowed: by progress, or by a season that is on.
    static bool IsNarrowed(const JoinedContestsChoice& shown);
    static bool SameChoice(const JoinedContestsChoice& left, const JoinedContestsChoice& right);

    void Show(const JoinedContestsChoice& choice);
    void Hide();
    void OnFilterButtonClicked();
    void OnAcceptSortFilter(const std::shared_ptr<SortFilter::SortFilterData>& data, bool unchanged);

protected:
    void Awake() override;

private:
    QString FilterName(JoinedContestsInfoFilterType type) const;
    QString SortName(JoinedContestsInfoSortType type) const;

    AUTHORED_EXPECTED(Button, filterButton);
    AUTHORED_EXPECTED(TextItem, filterNameText);
    AUTHORED_EXPECTED(HighlightToggle, sortFilterHighlight);
    AUTHORED(QString, seasonsFilterTemplateTerm, "Contests/SEASON_VALUE");
    AUTHORED_LIST(JoinedContestsNaming, filtersNames);
    AUTHORED_LIST(JoinedContestsNaming, sortsNames);

    QHash<int, QString> filtersNameMap;
    QHash<int, QString> sortsNameMap;
    JoinedContestsChoice shown;
};

} // namespace Vexlin::Contests
