#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/joined/JoinedContestsViews.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/lists/PagesController.h"
#include "ui/loading/LoadingGuard.h"

namespace Vexlin {
class PullRefreshPanel;
}

namespace Vexlin::Contests {

using SeasonsFilter = std::optional<OrderedMap<int, bool>>;

/// The joined tab of the contests screen: the user's contests a page at a time, newest or oldest first,
/// narrowed by progress and season (choices that last across runs), and every action of a row, the claims
/// of prizes and milestones among them. It keeps the contests badge in step with the claimable rows it loads.
class JoinedContestsController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline PlayerPrefRecord<int> JoinedContestsFilterTypeObsolete{"JOINED_CONTESTS_FILTER_TYPE", 0};
    static inline PlayerPrefRecord<int> JoinedContestsFilterType{"JOINED_CONTESTS_TYPE_FILTER", -1};
    static inline PlayerPrefRecord<int> JoinedContestsSortType{"JOINED_CONTESTS_SORT_TYPE", 0};
    static inline PlayerPrefRecord<QString> JoinedContestsSeasonsFilter{"JOINED_CONTESTS_SEASONS_FILTER"};

    /// The seasons of a first run: the last `defaultCount` configured seasons on, the last one first.
    static SeasonsFilter GenerateDefaultSeasonsFilter(const QList<int>& seasons, int defaultCount);
    static SeasonsFilter GenerateAllSeasonsFilterAsTurnedOff(const QList<int>& seasons);
    /// The saved choice of seasons laid over the configured ones. Throws on text that is not a saved filter.
    static SeasonsFilter MergeSavedSeasonsFilter(const QString& saved, const SeasonsFilter& fresh,
                                                 const SeasonsFilter& allOff, bool& clearSaved);
    /// The saved form: [{"Key":2026,"Value":true},...] in the map's order.
    static QString SerializeSeasonsFilter(const OrderedMap<int, bool>& filter);
    /// The seasons that are on, in order; none without a map.
    static std::optional<QList<int>> SeasonsOn(const SeasonsFilter& filter);
    template <class T>
    static bool AreFiltersEqual(const std::optional<OrderedMap<T, bool>>& filter1,
                                const std::optional<OrderedMap<T, bool>>& filter2) {
        return Contests::AreFiltersEqual(filter1, filter2);
    }
    /// How many loaded rows wait for their reward to be claimed.
    static int CountClaimable(const QList<JoinedRowPtr>& rows);

    void Initialize(const Value& initializerData) override;

    const JoinedContestsChoice& Choice() const { return choice; }

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    using PagesController = Lists::RecycleScrollPagesController<JoinedRowPtr>;

    void RestoreChoices();
    Task<std::optional<QList<JoinedRowPtr>>> UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request);
    bool CheckError(JoinedContestsResultCode code, const QString& message);
    void UpdateView(int totalCount);
    void RefreshAndScrollToTop();
    void RefreshActivity();
    void OnFilterViewChanged(const JoinedContestsChoice& changed);
    void SaveChoices();
    void Navigate(const LayoutTemplateDataPtr& screen);
    void Track(const QString& event, const JoinedPtr& contest, bool withCompleted);

    void OnSeeLineupSelected(const JoinedPtr& contest);
    void OnEditLineupSelected(const JoinedPtr& contest);
    void OnSeeEligibleCardsSelected(const JoinedPtr& contest);
    void OnSeeScheduleSelected(const JoinedPtr& contest);
    void OnSeePrizesSelected(const JoinedPtr& contest);
    void OnSeeScoringSelected(const JoinedPtr& contest);
    void OnSeeStandingsSelected(const JoinedPtr& contest);
    void OnFeedSelected(const JoinedPtr& contest);
    void OnInviteFriendSelected(const JoinedPtr& contest);
    void OnSeeDetailsSelected(const JoinedPtr& contest);
    void OnCloseContestSelected(const JoinedPtr& contest, const RedeemablePtr& reward);
    void OnLineupSlotSelected(const JoinedPtr& contest, const SlotPtr& slot);
    void OnLineupSlotCardClicked(const JoinedPtr& contest, const SlotPtr& slot,
                                 const CollectibleModelPtr& card);
    void OnMilestoneClaimSelected(const MilestonePtr& milestone, const QString& contestInstanceId);
    void OnMilestoneShowRewardSelected(const MilestonePtr& milestone);

    Task<> ClaimRewardAsync(QString contestInstanceId);
    Task<> ClaimMilestoneAsync(MilestonePtr milestone, QString contestInstanceId);
    using ClaimStarter =
        std::function<Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>()>;
    /// Stops the refresh and covers the screen, then claims, reloads and celebrates.
    Task<> RunClaim(ClaimStarter start);

    AUTHORED_REQUIRED(JoinedContestsView, joinedContestsView);
    AUTHORED_REF(JoinedContestsFilterView, filterView);
    AUTHORED_TEMPLATE(feedComingSoonViewPrefab);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED(int, pageCount, 10);

    QString navigateToContestId;
    JoinedContestsChoice choice;
    std::unique_ptr<PagesController> pagesController;
    std::optional<Lists::IndexRange> cachedVisibleItemIndices;
    LoadingGuard loading;
};

} // namespace Vexlin::Contests
