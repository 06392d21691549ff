#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/tasks/Routine.h"
#include "features/progression/business/ProgressionModel.h"

#include <functional>
#include <optional>

namespace Vexlin {
class ScrollRect;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Progression {

class ProgressionAnimationSequenceChain;
class ProgressionLevelItemView;
class ProgressionSeasonInfo;

/// What one season's tab shows: the season's head and its levels, or what it says without a season. Half a
/// second after the tab first shows, a pass of animations points out the levels to claim in order, the level
/// just finished and the level just reached, unless the user drags the list. A level's cell is costly to
/// make, so a tab makes at once only the cells that its first showing can reach, and the others one a frame:
/// a tab that is not shown makes all of its cells that way.
class TabProgressionsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClaimCallback = OwnedCallback<ProgressionModelPtr, ProgressionLevelModelPtr>;

    static constexpr double HighlightDelaySeconds = 0.5;
    /// Percent of a level gained beyond which the level is no longer freshly reached.
    static constexpr int LEVEL_PROGRESS_ANIMATION_CAP = 25;

    /// The experience earned inside the current level.
    static int GainedXP(const ProgressionModel& season);
    /// Whether the current level of `season` is no longer new enough for its new-level animation.
    static bool HasExceededProgressAnimationCap(const ProgressionModel& season);

    using Component::Component;

    /// Without a model, the content without a season.
    void Initialize(ProgressionModelPtr model, ClaimCallback claimCb, OwnedCallback<> expireCb,
                    OwnedCallback<> seasonInfoPopupCb, OwnedCallback<int> viewLevelCb,
                    OwnedCallback<> purchaseBonusCb);
    /// Shows a newer model of the same season; without a position the list keeps its place (1 is the top).
    void UpdateProgressionModel(ProgressionModelPtr model, std::optional<float> initialPos = {});
    /// Starts the opening pass, once.
    void ShowView();
    /// Plays the pass's unlock on the season's head and on every level, then calls `callback`.
    void BeginPremiumPurchaseAnimationSequence(OwnedCallback<> callback);

    const ProgressionModelPtr& GetModel() const { return progressionModel; }
    /// The levels as shown, from the top of the list down, once every cell is made.
    const QList<Ref<ProgressionLevelItemView>>& LevelViews() const { return levelViews; }
    /// Whether every level has its cell.
    bool HasAllLevels() const;
    bool HasFinishedAnimSequence() const { return hasFinishedAnimSequence; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Routine StartOpeningPass();
    void PlayAnimations();
    void InitHighlightingQueue();
    void BeginHighlight();
    void HighlightItem(const ProgressionLevelModelPtr& level);
    void PlayLevelFinishedAnimationSequence(const ProgressionLevelModelPtr& level);
    void PlayNewLevelAnimationSequence();
    void CancelAnimations(bool checkDragging);
    void OnListScrolled();
    void ShowPass(const ProgressionModel& season);
    /// Fills the cells with the season's levels, the bonus level at the top, and has the missing ones made.
    void BuildLevels();
    /// Makes and fills cells, from the top, until there are `count` or every level has one.
    void MakeLevels(qsizetype count);
    /// Makes the cells that can show within the tab's height from the top.
    void MakeLevelsInSight();
    Routine MakeLevelsOneAFrame();
    void FillLevel(qsizetype cell);
    Ref<ProgressionLevelItemView> FindCell(int sortKey) const;
    /// Scrolls smoothly to the level, then calls `then`.
    void ScrollToLevel(int sortKey, std::function<void()> then);
    Routine SmoothScroll(float to, std::function<void()> then);
    float PositionOf(const Ref<ProgressionLevelItemView>& view) const;

    AUTHORED_REQUIRED(ProgressionSeasonInfo, seasonInfo);
    AUTHORED_REQUIRED(ScrollRect, scroll);
    AUTHORED_REQUIRED(SceneObject, levelParent);
    AUTHORED_TEMPLATE(levelTemplate);
    AUTHORED_REQUIRED(SceneObject, hasDataRoot);
    AUTHORED_REQUIRED(SceneObject, noDataRoot);
    AUTHORED_REF(ProgressionAnimationSequenceChain, animationSequenceChain);
    /// The season's level of its top, or that it has ended.
    AUTHORED_REF(TextItem, seasonState);
    AUTHORED_REF(SceneObject, passOwnedRoot);
    /// The pass offer, shown while the season runs and its pass is not bought.
    AUTHORED_REF(SceneObject, passOfferRoot);

    ProgressionModelPtr progressionModel;
    ClaimCallback claimCallback;
    OwnedCallback<int> viewCallback;
    OwnedCallback<> purchaseBonusCallback;
    QList<Ref<ProgressionLevelItemView>> levelViews;
    /// The highlight queue of the pass.
    QList<ProgressionLevelModelPtr> modelsList;
    /// The start delay of the pass.
    Routine opening;
    Routine scrolling;
    Routine making;
    bool initalized = false;
    bool cancelAnimations = false;
    bool hasFinishedAnimSequence = false;
    /// A drag cancels the pass's highlights; one during the pass's unlock finishes it at once.
    bool cancelOnDrag = false;
    bool forceCompleteOnDrag = false;
};

} // namespace Vexlin::Progression
