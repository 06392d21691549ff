#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/contests/presentation/views/ContestInfoViews.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/lists/PooledScrollViewBase.h"

namespace Vexlin::Contests {

/// One prize bucket: the places it covers, its description and its reward.
class ContestPrizeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The last place of a bucket that reaches as far down as the contest goes.
    static constexpr int OpenEndedRank = 2147483647;

    using Component::Component;

    /// A card of the bucket's reward was tapped; the rows of this screen raise none.
    Event<Ptr<IContestPrizeInfo>, CollectibleModelPtr> CardSelected;

    /// The places text for a range, from the localised single, range and open-ended templates.
    static QString RanksText(int firstRank, int lastRank, const QString& single, const QString& range,
                             const QString& openEnded);

    void Show(std::pair<int, int> range, const Ptr<IContestPrizeInfo>& prize);
    void Hide();

private:
    AUTHORED_REF(SceneObject, noPrizeMark);
    AUTHORED_REF(TextItem, descriptionText);
    AUTHORED_REQUIRED(TextItem, ranksText);
    AUTHORED(QString, rankTemplate, "Contests/RANK_SINGLE");
    AUTHORED(QString, ranksTemplate, "Contests/RANK_RANGE");
    AUTHORED(QString, marginalRanksTemplate, "Contests/RANK_GREATER");
    AUTHORED_REQUIRED(ContestPrizeInfoView, rewardView);
};

/// A contest's prize buckets in the server's order.
class ContestPrizesView : public Lists::PooledScrollViewBase<ContestPrizeView> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A card of a row's reward was tapped.
    Event<Ptr<IContestPrizeInfo>, CollectibleModelPtr> CardSelected;

    /// The places each bucket covers: from just past the previous bucket to its own key; a last bucket that
    /// reaches `marginalMaxPrizeRank` is open-ended.
    static QList<std::pair<int, int>> RanksOf(const QList<int>& keys, int marginalMaxPrizeRank);

    void Show(const std::optional<PrizeTable>& prizes);

protected:
    void OnViewAdded(const Ref<ContestPrizeView>& view, int index) override;
    void OnViewRemoved(const Ref<ContestPrizeView>& view, int index) override;
    void OnViewUpdated(const Ref<ContestPrizeView>& view, int index) override;

private:
    AUTHORED(int, marginalMaxPrizeRank, 1000000);

    QList<Ptr<IContestPrizeInfo>> rows;
    QList<std::pair<int, int>> ranges;
};

/// The prizes screen of a contest, fetched by its id, or a prize table that its opener already holds.
class ContestPrizesController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenType = LayoutDefinitions::ContestContestPrizesScreenType;

    void Initialize(const Value& initializerData) override;

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    bool CheckError(ContestPrizesResultCode code, const QString& message);

    AUTHORED_REQUIRED(ContestPrizesView, prizesView);

    std::optional<ScreenType> screenType;
    QString contestId;
    std::optional<PrizeTable> prizes;
};

} // namespace Vexlin::Contests
