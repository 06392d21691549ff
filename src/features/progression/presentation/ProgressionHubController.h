#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {
class BadgedTab;
class Button;
class ScrollRect;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Progression {

class ProgressionLevelItemView;
class ProgressionSeasonInfo;

/// The seasons: a tab for each season that can still be claimed from, ended ones first, the running one
/// selected; the season's title, its end and its pass; and its levels, each to be claimed once reached. Half
/// a second after a season shows, its claimable levels are pointed out in order, unless the user scrolls.
class ProgressionHubController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double HighlightDelaySeconds = 0.5;
    /// How long an ended season stays on screen before the seasons are shown afresh.
    static constexpr double ExpiryReopenSeconds = 3.0;

    using ScreenControllerBase::ScreenControllerBase;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    const QList<ProgressionModelPtr>& Seasons() const { return seasons; }
    ProgressionModelPtr SelectedSeason() const;
    void SelectSeason(int index);
    Task<> ClaimLevel(ProgressionLevelModelPtr level);
    Task<> PurchasePass();
    /// The levels as shown, in order.
    const QList<Ref<ProgressionLevelItemView>>& LevelViews() const { return levelViews; }

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    void ShowSeasons();
    void ShowSeason();
    void ShowEmpty();
    Routine HighlightClaimables();
    void ScrollTo(const Ref<ProgressionLevelItemView>& view);
    void OpenLevel(int index);
    void OnSeasonInfoPopupClicked();
    void ShowPurchasePopup();
    void OnProgressionExpired();
    Routine ReopenAfterExpiry();

protected:
    void OnCanvasInvisible() override { expiring.Stop(); }

private:
    AUTHORED_REQUIRED(SceneObject, tabParent);
    AUTHORED_TEMPLATE(tabTemplate);
    AUTHORED_REQUIRED(SceneObject, levelParent);
    AUTHORED_TEMPLATE(levelTemplate);
    AUTHORED_REQUIRED(ScrollRect, scroll);
    AUTHORED_REQUIRED(SceneObject, contentRoot);
    AUTHORED_REQUIRED(SceneObject, emptyRoot);
    AUTHORED_REQUIRED(SceneObject, loadingRoot);
    AUTHORED_REQUIRED(ProgressionSeasonInfo, seasonInfo);
    AUTHORED_REF(TextItem, seasonState);
    AUTHORED_REF(SceneObject, passOwnedRoot);
    /// The pass offer, shown while the season runs and its pass is not bought.
    AUTHORED_REF(SceneObject, passOfferRoot);

    QList<ProgressionModelPtr> seasons;
    QList<Ref<BadgedTab>> tabViews;
    QList<Ref<ProgressionLevelItemView>> levelViews;
    int selected = -1;
    QString requestedSeason;
    Routine highlighting;
    Routine expiring;
};

} // namespace Vexlin::Progression
