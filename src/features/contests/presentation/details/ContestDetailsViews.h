#pragma once

#include "core/config/CurrencyType.h"
#include "engine/events/Event.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/contests/data/ContestInterfaces.h"
#include "features/contests/presentation/milestones/MilestonesView.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class RectTransform;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Contests {

class ContestGamesView;
class ContestInfoView;

/// A contest is paid when its cost holds a currency with an amount above 0.
bool IsPaid(const std::optional<ContestCost>& cost);

/// One currency's row of a cost: its container and its amount.
class CostEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;
    CurrencyType Currency() const { return static_cast<CurrencyType>(currencyType); }

    AUTHORED(int, currencyType, 0);
    AUTHORED_REF(SceneObject, container);
    AUTHORED_REF(TextItem, amountText);
};

/// What a contest costs to enter, one row for each currency, or its free label.
class CostView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const std::optional<ContestCost>& cost);
    void Hide();

protected:
    void Awake() override;

private:
    AUTHORED_LIST(CostEntry, costs);
    AUTHORED_REF(SceneObject, freeText);

    /// A later row of a currency replaces an earlier one; rows without a currency are left out.
    QList<std::pair<CurrencyType, Ref<CostEntry>>> costMap;
};

/// One contest in full: its information block, description, games, milestones and swaps left, with the
/// buttons that lead to its cards, prizes, schedule and feed.
class ContestDetailsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<Ptr<IContestInfo>> SeeScheduleSelected;
    Event<Ptr<IContestInfo>> SeePrizesSelected;
    Event<Ptr<IContestInfo>> SeeEligibleCardsSelected;
    Event<Ptr<IContestInfo>> FeedSelected;
    /// (milestone, contest entry id).
    Event<MilestonePtr, QString> ClaimMilestoneSelected;
    /// (milestone, the view's area, beside which the reward shows).
    Event<MilestonePtr, Ref<RectTransform>> ShowMilestoneRewardSelected;

    /// The swaps line: "---" without a contest, the quick-play text, what the limit leaves, or unlimited.
    static QString SwapCountText(const IContestCardsSwappingInfo* contest, const QString& quickPlayText,
                                 const QString& noLimitText);

    bool IsEnabledAndShowing() const;
    void ShowLoading();
    virtual void Hide();
    void Show(const Ptr<IContestDetailedInfo>& contest, const MilestoneInstancePtr& milestoneInstanceInfo,
              const QList<Ptr<IContestGameInfo>>& games, bool completed);
    void SetLoadingIndicatorVisible(bool visible);

protected:
    void Awake() override;

private:
    void Raise(Event<Ptr<IContestInfo>>& event);

    AUTHORED_REQUIRED(ContestInfoView, contestInfoView);
    AUTHORED_REF(Button, seePrizesButton);
    AUTHORED_REF(Button, seeScheduleButton);
    AUTHORED_REF(Button, seeEligibleCardsButton);
    AUTHORED_REF(Button, feedCardsButton);
    AUTHORED_REQUIRED(SceneObject, content);
    AUTHORED_REQUIRED(TextItem, detailsText);
    AUTHORED_REF(SceneObject, contestMilestonesRoot);
    AUTHORED_REF(MilestonesView, contestMilestonesView);
    AUTHORED_REF(ContestGamesView, contestGamesView);
    AUTHORED_REF(TextItem, swapCountText);
    AUTHORED(QString, noSwapLimitText, "Contests/UNLIMITED");
    AUTHORED(QString, quickPlaySwapCountText, "Contests/NONE_LIMIT");
    AUTHORED_LIST(SceneObject, objectsToShow);
    AUTHORED_LIST(SceneObject, objectsToHide);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    Ptr<IContestDetailedInfo> contest;
};

/// The details of a contest open for entry, with its cost and the button that joins it.
class UpcomingContestDetailsView : public ContestDetailsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestDetailsView::ContestDetailsView;

    Event<Ptr<IContestDetailedInfo>> JoinSelected;

    void Show(const Ptr<IContestDetailedInfo>& contest, const QList<Ptr<IContestGameInfo>>& games);
    void Hide() override;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, joinButton);
    AUTHORED_REF(CostView, costView);
    AUTHORED_LIST(SceneObject, objectsToShowOnFree);
    AUTHORED_LIST(SceneObject, objectsToShowOnPaid);

    Ptr<IContestDetailedInfo> upcoming;
};

/// The details of a contest the user has joined, with the entry's milestones.
class JoinedContestDetailsView : public ContestDetailsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ContestDetailsView::ContestDetailsView;

    void Show(const Ptr<IJoinedContestFullInfo>& contest);
};

} // namespace Vexlin::Contests
