#pragma once

#include "core/localization/I2Loc.h"
#include "core/network/GeneralResponseCode.h"
#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/details/ContestDetailsViews.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingGuard.h"

namespace Vexlin::Contests {

/// The two sides of the contest details screen: it wires the details view's buttons, shows a milestone's
/// reward beside it and the coming-soon window of the feed, and covers the screen while a request runs.
class ContestDetailsControllerBase : public ContestsControllerBase {
    Q_OBJECT

public:
    virtual Ref<ContestDetailsView> DetailsView() const = 0;
    virtual bool IsJoined() const = 0;

    void ShowLoadingScreen();
    void HideLoadingScreen();

protected:
    void Awake() override;
    void ShowDataLoading() override;
    void OnCanvasInvisible() override;

    /// The eligible cards, prizes and schedule of the tapped contest: from the record the screen holds when
    /// it is that contest, else by its id.
    void OnSeeEligibleCardsSelected(const Ptr<IContestInfo>& contest);
    void OnSeePrizesSelected(const Ptr<IContestInfo>& contest);
    void OnSeeScheduleSelected(const Ptr<IContestInfo>& contest);
    /// The record given at opening, when it is the contest tapped; a joined contest is always looked up.
    virtual Ptr<IContestDetailedInfo> HeldRecord(const Ptr<IContestInfo>&) const { return nullptr; }
    void OnFeedSelected(const Ptr<IContestInfo>& contest);
    void OnMilestoneShowMilestoneRewardSelected(const MilestonePtr& milestone,
                                                const Ref<RectTransform>& target);

    /// "True" or "False", as the analytics write whether the user is in the contest.
    QString JoinedText() const { return IsJoined() ? "True" : "False"; }
    /// Sends a button's event for the tapped contest; false when there is none.
    bool TrackTap(const Ptr<IContestInfo>& tapped, const QString& event);
    void Push(const LayoutTemplateDataPtr& screen);
    /// The error popup of a contest that this side cannot show, whose closing goes back.
    template <class TCode>
    void ShowErrorAndGoBack(TCode code, const char* term) {
        ShowError(code, QString(), I2Loc::Get(term), {this, [this] { NavigateBack(); }});
    }

private:
    AUTHORED_TEMPLATE(feedComingSoonViewPrefab);

    LoadingGuard loading;
};

/// The details of a contest open for entry, given as a record or fetched by its id, and the join: the
/// currency check, the fee's confirmation, whether any card fits, the join itself, then the lineup editor.
class UpcomingContestDetailsController : public ContestDetailsControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenType = LayoutDefinitions::ContestDetailsScreenType;

    /// The currency that a profile lacks for a cost, and by how much; gems are looked at first.
    struct Shortfall {
        CurrencyType currency = CurrencyType::None;
        int amount = 0;
        bool operator==(const Shortfall&) const = default;
    };
    static std::optional<Shortfall> CurrencyShortfall(const std::optional<ContestCost>& cost, int coins,
                                                      int gems);
    /// The first slot that holds no card; none when every slot holds one, or there are none.
    template <class TSlot>
    static std::optional<int> FirstOpenSlot(const OptionalList<TSlot>& slotList) {
        if (!slotList) {
            return std::nullopt;
        }
        for (qsizetype index = 0; index < slotList->size(); ++index) {
            if (!(*slotList)[index] || !(*slotList)[index]->IsAssigned()) {
                return static_cast<int>(index);
            }
        }
        return std::nullopt;
    }

    void Initialize(const QString& id);
    void Initialize(const Ptr<IContestDetailedInfo>& record);

    Ref<ContestDetailsView> DetailsView() const override;
    bool IsJoined() const override { return false; }

    void OnJoinSelected(const Ptr<IContestDetailedInfo>& contest);

protected:
    void Awake() override;
    Ptr<IContestDetailedInfo> HeldRecord(const Ptr<IContestInfo>& contest) const override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;

private:
    bool PreverifyPurchase(const std::optional<ContestCost>& cost);
    Task<> JoinContestAsync(Ptr<IContestDetailedInfo> joining);
    Task<std::tuple<bool, GeneralResponseCode, QString>>
    CheckEligibleCards(OptionalList<IContestSlotDetailedInfo> slotList, std::optional<float> maxBoost);
    void ShowLineupEditor(const Ptr<IContestDetailedInfo>& joined);
    void ShowJoinError(JoinContestResultCode code, const QString& error,
                       const Ptr<IContestDetailedInfo>& joining);
    bool CheckFullInfo(FullUpcomingContestsResultCode code, const QString& error);
    bool CheckGames(ContestGamesResultCode code, const QString& error);
    void TrackGate(const QString& event, const QString& contestId, const QString& gate);

    AUTHORED_REQUIRED(UpcomingContestDetailsView, upcomingContestDetailsView);

    QString contestId;
    Ptr<IContestDetailedInfo> contest;
};

/// The details of a contest the user has joined, fetched by its id and kept fresh: it tells once when the
/// contest has ended, and claims the entry's milestones.
class JoinedContestDetailsController : public ContestDetailsControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether an entry still counts as running: until the contest is over, and then until its reward is
    /// known.
    static bool IsInProgress(const IJoinedContestInfo* contest);

    void Initialize(const QString& id) { contestId = id; }

    Ref<ContestDetailsView> DetailsView() const override;
    bool IsJoined() const override { return true; }

    void OnMilestoneClaimSelected(const MilestonePtr& milestone, const QString& contestInstanceId);

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;

private:
    Task<> ClaimMilestoneAsync(MilestonePtr milestone, QString contestInstanceId);
    bool CheckError(DetailedJoinedContestsResultCode code, const QString& error);

    AUTHORED_REQUIRED(JoinedContestDetailsView, joinedContestDetailsView);

    QString contestId;
    bool isInProgress = false;
};

/// The contest details screen's entry: it hands the screen's data to the side that shows it, and switches
/// only that side on.
class ContestDetailsController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;

private:
    AUTHORED_REQUIRED(UpcomingContestDetailsController, upcomingContestDetailsController);
    AUTHORED_REQUIRED(JoinedContestDetailsController, joinedContestDetailsController);
};

} // namespace Vexlin::Contests
