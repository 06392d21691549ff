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
class TooltipBlueprint;
class TooltipDisplaySettings;
class TrackerTooltipData;
} // namespace Vexlin

namespace Vexlin::Progression {

class ProgressionAnimationSequenceChain;
class ProgressionLevelItemView;
class ProgressionSeasonInfo;

/// The seasons: a tab for each season that can still be claimed from, ended ones first, the running one
/// selected; the season's title, its end and its pass; and its levels, each to be claimed once reached. Half
/// a second after a season first shows, a pass of animations points out its claimable levels in order, the
/// level just finished and the level just reached, unless the user drags the list.
class ProgressionHubController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double HighlightDelaySeconds = 0.5;
    /// How long an ended season stays on screen before the seasons are shown afresh.
    static constexpr double ExpiryReopenSeconds = 3.0;
    /// Percent of a level gained beyond which the level is no longer freshly reached.
    static constexpr int LEVEL_PROGRESS_ANIMATION_CAP = 25;

    /// Whether the current level of `season` is no longer new enough for its new-level animation.
    static bool HasExceededProgressAnimationCap(const ProgressionModel& season);

    using ScreenControllerBase::ScreenControllerBase;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    const QList<ProgressionModelPtr>& Seasons() const { return seasons; }
    ProgressionModelPtr SelectedSeason() const;
    void SelectSeason(int index);
    Task<> ClaimLevel(ProgressionModelPtr season, ProgressionLevelModelPtr level);
    /// Fetches the seasons again, under the loading overlay.
    void Refresh();
    Task<> PurchasePass();
    /// The levels as shown, in order.
    const QList<Ref<ProgressionLevelItemView>>& LevelViews() const { return levelViews; }
    /// Plays the pass's unlock on the season's head and on every level, then calls `callback`.
    void BeginPremiumPurchaseAnimationSequence(OwnedCallback<> callback);
    bool HasFinishedAnimSequence() const { return hasFinishedAnimSequence; }

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;
    void OnCanvasVisible() override;
    void OnDestroy() override;

private:
    void ShowSeasons();
    /// Points the tooltip at the first tab when it is an ended season with levels to claim.
    void PointAtEndedSeason();
    void HideTooltips();
    /// Each time the tab of an ended season is shown.
    void ReportEndedSeasonShown();
    void ShowSeason();
    void ShowEmpty();
    Routine StartAnimations();
    void PlayAnimations();
    void BeginHighlight();
    void HighlightItem(const ProgressionLevelModelPtr& level);
    void PlayLevelFinishedAnimationSequence(const ProgressionLevelModelPtr& level);
    void PlayNewLevelAnimationSequence();
    void CancelAnimations(bool checkDragging);
    void OnListScrolled();
    Ref<ProgressionLevelItemView> FindCell(int sortKey) const;
    /// Scrolls smoothly to the level, then calls `then`.
    void ScrollToLevel(int sortKey, std::function<void()> then);
    Routine SmoothScroll(float to, std::function<void()> then);
    float PositionOf(const Ref<ProgressionLevelItemView>& view) const;
    void OpenLevel(int index);
    void OnSeasonInfoPopupClicked();
    void ShowPurchasePopup();
    void OnProgressionExpired();
    Routine ReopenAfterExpiry();

protected:
    void OnCanvasInvisible() override;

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
    AUTHORED_REF(ProgressionAnimationSequenceChain, animationSequenceChain);
    AUTHORED_REF(TextItem, seasonState);
    AUTHORED_REF(SceneObject, passOwnedRoot);
    /// The pass offer, shown while the season runs and its pass is not bought.
    AUTHORED_REF(SceneObject, passOfferRoot);
    /// What the tooltip on an ended season's tab says, how it closes and where it stands.
    AUTHORED_REQUIRED(TooltipBlueprint, tooltipBlueprint);
    AUTHORED_REQUIRED(TooltipDisplaySettings, tooltipDisplaySettings);
    AUTHORED_REQUIRED(TrackerTooltipData, trackerTooltipData);

    QList<ProgressionModelPtr> seasons;
    QList<Ref<BadgedTab>> tabViews;
    QList<Ref<ProgressionLevelItemView>> levelViews;
    int selected = -1;
    QString requestedSeason;
    Routine highlighting;
    Routine scrolling;
    Routine expiring;
    /// The highlight queue of the pass.
    QList<ProgressionLevelModelPtr> modelsList;
    bool cancelAnimations = false;
    bool hasFinishedAnimSequence = false;
    /// A drag cancels the pass's highlights; one during the pass's unlock finishes it at once.
    bool cancelOnDrag = false;
    bool forceCompleteOnDrag = false;
    /// The seasons have been shown once.
    bool loaded = false;
    /// A level was claimed elsewhere, or a fetch was cut short: the hub fetches again when it shows.
    bool shouldRefresh = false;
};

} // namespace Vexlin::Progression
