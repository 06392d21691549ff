/*
 * Declares a screen component that reloads as a whole through Refresh or as a list alone through
 * GenerateList. Start makes the first Refresh, once Awake has wired the events, and Update makes
 * later ones from the acquisition flag and the last visibility seen.
 */
#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "engine/objects/Component.h"
#include "features/awards/data/AwardsService.h"
#include "features/awards/presentation/progress/SetAwardProgressItem.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {
class AutoScrollView;
class Canvas;
class LoadingScreenController;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Awards {

class ClaimableAwardsPanel;
class SetAwardProgressView;

/// The award progress screen: each set's award with the cards owned towards it, searched by title, under
/// the claimable awards. A row opens its set at the award's wave and variant.
class SetAwardProgressController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Starts both loads without waiting for them, so it can return before either list has arrived.
    void Refresh();
    // True starts at the top; false keeps the present scroll position if there is a scroll view.
    Task<> GenerateList(bool resetPosition);

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override;
    void OnDestroy() override;

private:
    using Paged = Lists::PagedAutoScroll<AwardsService::AwardProgressRequest, AwardProgressModelPtr,
                                         SetAwardProgressItem>;

    void OnSearch(const QString& term);
    void OnSortFilter();
    void OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged);
    void OnShowTrophies();
    void OnAwardsRefresh(const QList<AwardModelPtr>& awards);
    void OnClicked(const AwardProgressModelPtr& model);
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event);

    AUTHORED_REF(AutoScrollView, scrollView);
    AUTHORED_REQUIRED(SetAwardProgressView, view);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(PullRefreshPanel, pullRefreshPanel);
    AUTHORED_REF(ClaimableAwardsPanel, awardsPanel);
    // Optional: when none is authored, Awake looks for one around this item.
    AUTHORED_REF(Canvas, canvas);

    // Created in Awake and released in OnDestroy; GenerateList needs it.
    std::unique_ptr<Paged> pagedProgressScroll;
    // Set at the end of the first GenerateList.
    bool isInit = false;
    QString searchTerm = "";
    SortFilter::SortFilterDataPtr sortFilterData;
    bool redemptionAcquiredSinceLastRefresh = false;
    // Visibility as Update or GenerateList last saw it, kept to notice a change.
    bool canvasVisible = false;
};

} // namespace Vexlin::Awards
