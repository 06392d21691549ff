#pragma once

#include "engine/events/Event.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/contests/data/ContestInterfaces.h"

#include <QHash>

namespace Vexlin {
class Button;
class ComplexMeter;
class HorizontalLayoutGroup;
class ScrollRect;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
}

namespace Vexlin::Redemption {
class RedeemableItemPanel;
}

namespace Vexlin::Contests {

using MilestonePtr = Ptr<IMilestoneInfo>;
using MilestoneInstancePtr = Ptr<IContestMilestoneInstanceInfo>;

/// One milestone of the strip: its score, its reward, and whether it is still ahead, ready or claimed. A tap
/// claims a ready one and shows the reward of any other.
class MilestoneController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The card cache of the milestones' rewards.
    static constexpr auto MILESTONES_COLLECTIBLE_CACHE_TAG = "MilestonesCollectibleCash";

    using Component::Component;

    void Init(MilestonePtr milestone, OwnedCallback<MilestonePtr, QString> claimAction,
              OwnedCallback<MilestonePtr> showRewardAction, const MilestoneInstancePtr& milestonesInstance,
              bool isEmpty);
    void SetEmpty(bool empty);
    void UpdateMilestone(const MilestoneInstancePtr& milestonesInstance);
    void UpdateMilestone();

    bool IsEmpty() const { return isEmpty; }
    bool IsClaimable() const { return isClaimable; }
    const MilestonePtr& Info() const { return info; }

    static bool IsClaimed(const IMilestoneInfo& milestone, const IContestMilestoneInstanceInfo& instance);
    static bool IsReached(const IMilestoneInfo& milestone, const IContestMilestoneInstanceInfo& instance);

protected:
    void Awake() override;

private:
    void OnTap();
    void SetToggle(const AuthoredRef<Fields::ObjectTogglePropertyField>& toggle, bool value);

    AUTHORED_REQUIRED(SceneObject, emptyRoot);
    AUTHORED_REQUIRED(SceneObject, normalRoot);
    AUTHORED_REQUIRED(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REQUIRED(Button, claimMilestoneButton);
    AUTHORED_REF(TextItem, neededScoreText);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, multipleRedeemablesObjectsToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, inProgressObjectsToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, readyToClaimObjectsToggle);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, claimedStateObjectsToggle);

    OwnedCallback<MilestonePtr, QString> claimMilestoneSelected;
    OwnedCallback<MilestonePtr> showRewardSelected;
    MilestonePtr info;
    QString contestInstanceId;
    bool isEmpty = false;
    bool isClaimable = false;
};

/// A contest's score milestones as a strip of rows under one meter. Rows are made once for each joined entry
/// (or once for the view when the user has not joined) and refreshed afterwards, and the strip keeps where
/// the user scrolled it.
class MilestonesView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int UNSCROLLABLE_MILESTONES_COUNT = 4;

    using Component::Component;

    /// (milestone, contest entry id).
    Event<MilestonePtr, QString> ClaimMilestoneSelected;
    Event<MilestonePtr> ShowMilestoneRewardSelected;

    /// The milestones in any order; the instance is none when the user has not joined.
    void Show(QList<MilestonePtr> milestones, const MilestoneInstancePtr& milestonesInstance);
    void HideAll();
    /// The rows are made anew at the next show.
    void MarkForClear() { clearCache = true; }

    /// The meter's value on a 0 to 100 scale, where each milestone owns an equal segment; `milestones` are
    /// sorted by their place. A span of no width counts as complete, and the value never leaves the scale.
    static int IntermediateProgress(const QList<MilestonePtr>& milestones, int accruedValue);
    static void SortByPlace(QList<MilestonePtr>& milestones);

protected:
    void Awake() override;

private:
    void OnScrolled(Vector2 position);
    void ScrollToIndex(int index, bool snapToRight);
    Ref<MilestoneController> CreateRow(const MilestonePtr& milestone, const MilestoneInstancePtr& instance,
                                       bool empty, QList<Ref<MilestoneController>>& rows);

    AUTHORED_REQUIRED(SceneObject, milestonesContainer);
    AUTHORED_TEMPLATE(milestoneTemplate);
    AUTHORED_REQUIRED(ScrollRect, scrollRect);
    AUTHORED_REQUIRED(ComplexMeter, milestonesProgressMeter);
    /// The row of the strip's content, whose spacing and padding place a milestone.
    AUTHORED_REF(HorizontalLayoutGroup, horizontalLayoutGroup);

    QHash<QString, QList<Ref<MilestoneController>>> cachedMilestones;
    bool clearCache = false;
    bool scrolled = false;
    Vector2 scrolledPosition;
};

} // namespace Vexlin::Contests
