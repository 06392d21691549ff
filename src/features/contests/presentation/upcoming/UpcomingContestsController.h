#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/views/ContestInfoViews.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/lists/PooledScrollViewBase.h"

namespace Vexlin {
class PullRefreshPanel;
}

namespace Vexlin::Contests {

/// A cell of the upcoming list: one contest the user can still enter.
class UpcomingContestView : public ContestViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestViewBase::ContestViewBase;
};

/// The contests the user can still enter, in the server's order, with a mark for having joined them all.
class UpcomingContestsView : public Lists::PooledScrollViewBase<UpcomingContestView> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ptr<IContestInfo>> ContestSelected;

    virtual void Show(const ContestList& contests, const ContestList& joined);
    /// The row to scroll to, highlighted, on the next show; −1 for none.
    void SetNavigateToIndex(int index) { navigateToIndex = index; }
    int NavigateToIndex() const { return navigateToIndex; }

protected:
    void OnViewAdded(const Ref<UpcomingContestView>& view, int index) override;
    void OnViewRemoved(const Ref<UpcomingContestView>& view, int index) override;
    void OnViewUpdated(const Ref<UpcomingContestView>& view, int index) override;

private:
    AUTHORED_REF(SceneObject, alreadyJoinedAllMark);

    ContestList data;
    ContestList joinedData;
    int navigateToIndex = -1;
};

/// The upcoming tab of the contests screen: loads the open contests, refreshes on a pull, scrolls to the
/// contest it was opened on and opens a contest's details.
class UpcomingContestsController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;
    void RefreshAndScrollToTop();
    void OnContestSelected(const Ptr<IContestInfo>& contest);

    /// The rows whose contest has the id; none for a blank id.
    static QList<int> IndicesOf(const ContestList& contests, const QString& contestId);

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    bool CheckError(DetailedUpcomingContestsResultCode code, const QString& message);
    void UpdateView(const ContestList& contests, const ContestList& joined, const QString& contestId);

    AUTHORED_REQUIRED(UpcomingContestsView, upcomingContestsView);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);

    std::optional<ContestList> data;
    QString navigateToContestId;
};

} // namespace Vexlin::Contests
