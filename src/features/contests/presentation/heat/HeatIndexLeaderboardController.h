#pragma once

#include "features/contests/presentation/ContestsControllerBase.h"
#include "features/heatindex/business/HeatIndexManager.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/lists/CellsHandler.h"
#include "ui/lists/PagesController.h"
#include "ui/lists/PooledView.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {
class Button;
class Graphic;
class PullRefreshPanel;
class SceneObject;
class StringRemapping;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Contests {

using HeatEntryPtr = std::shared_ptr<const HeatIndex::ContestHeatIndexLeaderboardEntryModel>;

class HeatIndexLeaderboardController;

/// One player of the heat leaderboard, with a header naming the tier above the first player of each.
class HeatIndexLeaderboardPlayerView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// "+12.5" for a positive score, the score alone otherwise.
    static QString ScoreText(float score);

    void Show(int rank, const QString& player, const QString& position, const QString& team, float score,
              Color color, bool showHeader, const QString& headerText);
    void ShowLoading();
    void Hide();

protected:
    void Awake() override;

private:
    void Empty();
    void SetLoadingVisible(bool visible);

    AUTHORED_REF(SceneObject, headerRoot);
    AUTHORED_REF(TextItem, headerTitle);
    AUTHORED(qreal, headerHeight, 195);
    AUTHORED_REQUIRED(TextItem, playerRank);
    AUTHORED_REQUIRED(TextItem, playerTeam);
    AUTHORED_REQUIRED(TextItem, playerName);
    AUTHORED_REQUIRED(TextItem, playerPosition);
    AUTHORED_REQUIRED(TextItem, playerScore);
    AUTHORED_REF(Graphic, tierColor);
    AUTHORED_REF(SceneObject, content);
    AUTHORED_LIST(SceneObject, objectsToShowOnLoading);

    qreal defaultHeight = 0;
    Lists::ListLoadingOverlay loadingScreen;
};

/// The heat leaderboard's rows over a recycling list, filled from the pages as they arrive.
class HeatIndexLeaderboardView
    : public Lists::RecycleScrollViewBase<HeatIndexLeaderboardPlayerView, HeatEntryPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the row at an index heads its tier: the first always, others where the row before is cached
    /// and in another tier.
    static bool ShowsHeader(int index, const HeatEntryPtr& entry, const HeatEntryPtr& previous);
    /// "Hot (+25%)".
    static QString HeaderText(const HeatIndex::IHeatIndexTierInfo& tier);

    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    /// The rows up to `count`, whose cached neighbours come from the screen.
    void Show(int count, const Ref<HeatIndexLeaderboardController>& source);
    void SetTotalCount(int count) { totalCount = count; }
    void ResetLastScrollPosition();

protected:
    void OnViewAdded(const Ref<HeatIndexLeaderboardPlayerView>& view, int index) override;
    void OnViewRemoved(const Ref<HeatIndexLeaderboardPlayerView>& view, int index) override;
    bool CanAddCell(int index) override { return index < totalCount; }
    void OnViewDataUpdated(const Ref<HeatIndexLeaderboardPlayerView>& view, int index,
                           const HeatEntryPtr& data) override;

private:
    AUTHORED_REF(StringRemapping, positionRemapping);

    Ref<HeatIndexLeaderboardController> dataSource;
    int totalCount = 0;
};

/// The tier filter's button and its popup, one switch for each tier from the mildest up.
class HeatIndexLeaderboardFilterView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The tiers switched on.
    Event<QList<HeatIndex::HeatTierPtr>> OnFilterUpdate;

protected:
    void Awake() override;

private:
    void OnClicked();
    void OnAccepted(const std::shared_ptr<SortFilter::SortFilterData>& data, bool unchanged);

    AUTHORED_REQUIRED(Button, filterButton);

    std::optional<QList<HeatIndex::HeatTierPtr>> tiers;
    QList<bool> heatTierActivations;
};

/// The names of the heat tiers in one column and their bonuses beside them.
class HeatIndexTierView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const std::optional<HeatIndex::HeatTiers>& tiers);
    void Hide();

private:
    AUTHORED_REQUIRED(TextItem, tierDisplayText);
    AUTHORED_REQUIRED(TextItem, tierBonusText);
};

/// The heat tiers with their bonuses, or nothing at all when there are none.
class HeatIndexTierListView : public Lists::LoadablePooledView<HeatIndexTierView> {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const std::optional<HeatIndex::HeatTiers>& tiers);

protected:
    void OnViewCreate(const Ref<HeatIndexTierView>& /*view*/) override {}
    void OnViewHide(const Ref<HeatIndexTierView>& view) override;

private:
    using LoadablePooledViewCore::Show;

    AUTHORED_REF(SceneObject, heatListRoot);
};

/// The contests screen's heat tab: real-world players ranked by heat, fetched in pages as the user scrolls.
class HeatIndexLeaderboardController : public ContestsControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PageCount = 50;

    void Initialize(const Value& initializerData) override;
    /// The entry of a row while its page is cached, else none.
    HeatEntryPtr CachedEntry(int index) const;

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    using PagesController = Lists::RecycleScrollPagesController<HeatEntryPtr>;

    Task<std::optional<QList<HeatEntryPtr>>> UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request);
    void Refresh();
    void OnFilterViewChanged(const QList<HeatIndex::HeatTierPtr>& tiers);

    AUTHORED_REQUIRED(HeatIndexLeaderboardView, view);
    AUTHORED_REQUIRED(PullRefreshPanel, refresh);
    AUTHORED_REF(HeatIndexLeaderboardFilterView, filter);

    std::unique_ptr<PagesController> pagesController;
    std::optional<Lists::IndexRange> cachedVisibleItemIndices;
};

} // namespace Vexlin::Contests
