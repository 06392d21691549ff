#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/scoring/ContestEventViews.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/lists/ListLoadingOverlay.h"

namespace Vexlin {
struct DropdownPopupData;
class Button;
class SceneObject;
class TextItem;
} // namespace Vexlin

namespace Vexlin::HeatIndex {
class HeatIndexManager;
}

namespace Vexlin::Contests {

class HeatIndexTierListView;

/// Which scoring events a lineup's list shows; the values are the options of the filter's dropdown.
enum class ContestPointsFilterType { ALL, POSITIVE, NEGATIVE };

/// The name a screen gives one events filter.
class PointsFilterNaming : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    AUTHORED(int, filterType, 0);
    AUTHORED(QString, filterName);
};

/// The button that names the events filter in use and opens the choice of the three.
class ContestPointsFilterView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<ContestPointsFilterType> FilterTypeSelected;

    void Show(ContestPointsFilterType type);
    void Hide();
    /// The options of the dropdown, from the names, or each filter's own name where it has none.
    QStringList Options();

protected:
    void Awake() override;

private:
    void OnClicked();
    void OnAccepted(const DropdownPopupData& data);

    AUTHORED_REQUIRED(Button, filterButton);
    AUTHORED_REQUIRED(TextItem, filterNameText);
    AUTHORED_LIST(PointsFilterNaming, filtersNames);

    QHash<int, QString> filtersNameMap;
    ContestPointsFilterType filterType = ContestPointsFilterType::ALL;
    QStringList filters;
};

/// The scoring tab's content: the user's score, the filter and the lineup's scoring events.
class ContestScoringView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<Ptr<IContestScoringInfo>> SeeScheduleSelected;
    Event<Ptr<IContestScoringInfo>> SeeEventsScoringSelected;
    Event<ContestPointsFilterType> PointsFilterTypeSelected;

    /// The events a filter keeps, in their order.
    static QList<Ptr<IContestEventInfo>> Filtered(const OptionalList<IContestEventInfo>& events,
                                                  ContestPointsFilterType filterType);
    /// The score line: the rounded score, or the no-score text.
    static QString ScoreLine(const QString& scoreTemplate, const QString& term, std::optional<double> score,
                             const QString& noScores);

    void Show(const Ptr<IContestScoringInfo>& scoring, ContestPointsFilterType filterType);
    void ShowLoading();
    void Hide();

protected:
    void Awake() override;

private:
    void SetLoadingVisible(bool visible);

    AUTHORED_REQUIRED(TextItem, scoreText);
    AUTHORED(QString, scoreTemplate, "<b>{0}:</b> <#94714B>{1}</color>");
    AUTHORED(QString, scoreTerm, "Contests/SCORE");
    AUTHORED(QString, noScoresText, QString(QChar(0x2014)));
    AUTHORED_REQUIRED(ContestEventsAutoScrollView, contestEventsView);
    AUTHORED_REQUIRED(ContestPointsFilterView, filterView);
    AUTHORED_REF(Button, seeEventsScoringButton);
    AUTHORED_REF(Button, seeScheduleButton);
    AUTHORED_REF(SceneObject, content);

    Ptr<IContestScoringInfo> shown;
    Lists::ListLoadingOverlay loadingScreen;
};

/// The joined contest's scoring tab: the user's score and the lineup's scoring events, filtered on the spot;
/// it tells the user once when the contest has finished.
class ContestScoringController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    static bool IsFeatureOn();
    void OnPointsFilterTypeSelected(ContestPointsFilterType type);
    void OnSeeScheduleSelected(const Ptr<IContestScoringInfo>& scoring);
    void OnSeeEventsScoringSelected(const Ptr<IContestScoringInfo>& scoring);
    using ContestsControllerBase::ShowComingSoon;
    void ShowComingSoon(bool comingSoon);

    AUTHORED_REQUIRED(ContestScoringView, scoringView);
    AUTHORED_REQUIRED(SceneObject, comingSoonView);

    QString contestId;
    Ptr<IContestScoringInfo> scoring;
    ContestPointsFilterType pointsFilterType = ContestPointsFilterType::ALL;
    bool isInProgress = false;
};

/// How a contest scores: for each kind of player the plays and their points, beside the heat tiers.
class ContestEventsScoringController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Value& initializerData) override;

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    AUTHORED_REQUIRED(ContestEventsScoringView, eventsScoringView);
    AUTHORED_REQUIRED(HeatIndexTierListView, heatTierListView);

    QString contestEventsScoringId;
};

} // namespace Vexlin::Contests
