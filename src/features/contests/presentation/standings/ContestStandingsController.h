#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/views/JoinedContestViews.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/lists/PooledScrollViewBase.h"

#include <QColor>

namespace Vexlin {
class Button;
class LayoutElement;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileHeaderView;
}

namespace Vexlin::Contests {

/// One collector's place: rank, avatar and name, and score; the user's own row is marked.
class UserScoreView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<Ptr<IUserStandingInfo>> Selected;

    /// The rank column's width in this row, 0 without one.
    qreal RankingWidth() const;

    void Show(const Ptr<IUserStandingInfo>& entry, bool highlight);
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_REF(Profile::ProfileHeaderView, profileView);
    AUTHORED_REQUIRED(TextItem, rankText);
    AUTHORED_REQUIRED(TextItem, scoreText);
    AUTHORED_REF(Button, selectButton);
    AUTHORED_REF(SceneObject, rankingLayoutElement);
    AUTHORED_REF(SceneObject, highlightedMark);
    AUTHORED(QString, noScoresText, "-");

    Ptr<IUserStandingInfo> data;
    std::optional<Profile::ProfileViewModel> profileViewModel;
};

/// A page of standings, which keeps where the user scrolled across refreshes of the same page.
class UsersScoresView : public Lists::PooledScrollViewBase<UserScoreView> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ptr<IUserStandingInfo>> StandingSelected;

    /// "1 - 250" from the first and the last entry's ranks.
    static QString RankingText(const QString& rangeTemplate, const QList<Ptr<IUserStandingInfo>>& entries);

    void Show(const QList<Ptr<IUserStandingInfo>>& entries, const QString& profileIdToHighlight,
              std::optional<int> startingRow);
    void ShowListLoading();
    void Hide() override;

protected:
    void OnViewAdded(const Ref<UserScoreView>& view, int index) override;
    void OnViewRemoved(const Ref<UserScoreView>& view, int index) override;
    void OnViewUpdated(const Ref<UserScoreView>& view, int index) override;

private:
    void OnRowSelected(const Ptr<IUserStandingInfo>& entry);

    AUTHORED_REF(TextItem, rankingText);
    AUTHORED(QString, rankingRangeTemplate, "Contests/RANKINGS_RANGE");
    AUTHORED(QString, noRankingsText, "Contests/NO_RANKINGS");
    AUTHORED(QString, rankingsLoadingText, "Contests/RANKINGS_ARE_LOADING");
    AUTHORED_REF(SceneObject, rankingHeaderLayoutElement);

    QList<Ptr<IUserStandingInfo>> data;
    QString profileIdToHighlight;
};

enum class StandingsPageButton { FIRST, PREVIOUS, NEXT };

/// The standings tab's content: the contest's header with the user's place, the page of standings and the
/// buttons that page through it.
class ContestStandingsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<Ptr<IUserStandingInfo>> StandingSelected;
    Event<Ptr<IContestStandingsInfo>> SeePrizesSelected;
    Event<> ShowMeSelected;
    Event<bool> ShowFriendsSelected;
    Event<> ShowNextPageSelected;
    Event<> ShowPreviousPageSelected;
    Event<> ShowFirstPageSelected;

    /// The pages of an answer; 1 without standings.
    static int PageTotal(const IContestStandingsInfo* data);
    /// "3/5", or the unknown-page text for a page below 1.
    static QString PageText(int page, int total, const QString& pageTemplate, const QString& unknown);

    void Show(const Ptr<IContestStandingsInfo>& answer, ContestStandingsInfoFilterType filterType,
              const QString& profileIdToHighlight, std::optional<int> goToIndex);
    void ShowLoading();
    void ShowDataLoading(int page);
    void ShowDataLoadingWithMe() { ShowDataLoading(0); }
    void ShowDataLoadingFilterChanged(ContestStandingsInfoFilterType filterType);
    void Hide();

protected:
    void Awake() override;

private:
    void UpdateCurrentPageIndication(int page);
    void UpdateFriendsButton();
    void ShowHeader();

    AUTHORED_REF(SceneObject, content);
    AUTHORED_REQUIRED(UsersScoresView, scoresView);
    AUTHORED_REQUIRED(TextItem, pageText);
    AUTHORED(QString, pageTemplate, "{0}/{1}");
    AUTHORED(QString, showUnknownPageText, "...");
    AUTHORED_REQUIRED(Button, showMeButton);
    AUTHORED_REQUIRED(Button, showFriendsButton);
    AUTHORED_REQUIRED(Button, showNextPageButton);
    AUTHORED_REQUIRED(Button, showPreviousPageButton);
    AUTHORED_REQUIRED(Button, showFirstPageButton);
    AUTHORED_REF(Button, seePrizesButton);
    AUTHORED_REF(JoinedContestInfoView, contestInfoView);

    QColor showFriendsButtonNormalColor;
    Ptr<IContestStandingsInfo> data;
    ContestStandingsInfoFilterType filter = ContestStandingsInfoFilterType::ALL;
    Lists::ListLoadingOverlay loadingScreen;
};

/// The joined contest's standings tab: pages of 250 collectors from the user's own, or of those the user
/// follows; it tells the user once when the contest has finished.
class ContestStandingsController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PageCount = 250;

    void Initialize(const Value& initializerData) override;

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    void UpdateView(const Ptr<IContestStandingsInfo>& answer, std::optional<int> startingRow);
    void OnShowFirstPage();
    void OnShowPreviousPage();
    void OnShowNextPage();
    void OnShowMe();
    void OnShowFriends(bool friends);
    void OnSeePrizes(const Ptr<IContestStandingsInfo>& answer);
    void OnStandingSelected(const Ptr<IUserStandingInfo>& entry);
    Task<> OpenProfileAsync(QString profileId);

    AUTHORED_REQUIRED(ContestStandingsView, contestStandingsView);

    QString contestId;
    QString seasonType;
    int season = 0;
    ContestStandingsInfoFilterType filter = ContestStandingsInfoFilterType::ALL;
    int page = 0;
    int maxPage = 1;
    bool goToIndexInitialized = false;
    Ptr<IContestStandingsInfo> data;
    bool isInProgress = false;
};

} // namespace Vexlin::Contests
