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
class TimerView;
} // namespace Vexlin

namespace Vexlin::Progression {

class ProgressionLevelItemView;

/// The seasons: a tab for each season that can still be claimed from, ended ones first, the running one
/// selected; the season's title, its end and its pass; and its levels, each to be claimed once reached. Half
/// a second after a season shows, its claimable levels are pointed out in order, unless the user scrolls.
class ProgressionHubController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double HighlightDelaySeconds = 0.5;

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
    void ConfirmPurchase();

    AUTHORED_REQUIRED(SceneObject, tabParent);
    AUTHORED_TEMPLATE(tabTemplate);
    AUTHORED_REQUIRED(SceneObject, levelParent);
    AUTHORED_TEMPLATE(levelTemplate);
    AUTHORED_REQUIRED(ScrollRect, scroll);
    AUTHORED_REQUIRED(SceneObject, contentRoot);
    AUTHORED_REQUIRED(SceneObject, emptyRoot);
    AUTHORED_REQUIRED(SceneObject, loadingRoot);
    AUTHORED_REQUIRED(TextItem, seasonTitle);
    AUTHORED_REF(TextItem, seasonState);
    AUTHORED_REF(TimerView, seasonTimer);
    /// What the timer writes to; it reads so when there is nothing to count down.
    AUTHORED_REF(TextItem, seasonEndsText);
    AUTHORED_REQUIRED(Button, passButton);
    AUTHORED_REF(SceneObject, passOwnedRoot);

    QList<ProgressionModelPtr> seasons;
    QList<Ref<BadgedTab>> tabViews;
    QList<Ref<ProgressionLevelItemView>> levelViews;
    int selected = -1;
    QString requestedSeason;
    Routine highlighting;
};

} // namespace Vexlin::Progression
