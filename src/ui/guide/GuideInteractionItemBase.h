#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "ui/guide/GuideScriptSO.h"

#include <memory>

namespace Vexlin {
class Button;
class ScrollRectExtension;
} // namespace Vexlin

namespace Vexlin::Guide {

/// Something on screen that a guide's steps point at. It offers itself to each of its steps, and when a step
/// begins it decides whether it is the target and, if so, shows the step's tooltip attached to itself.
class GuideInteractionItemBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The steps the item takes part in.
    virtual QList<Ref<GuideBlueprintSO>> GuideStepBlueprints() const { return {}; }
    /// A script whose guide the item announces when its element is pressed.
    virtual Ref<GuideScriptSO> DiscoverableGuideScript() const { return nullptr; }

    /// Shows a step's tooltip once, when the item is its target.
    virtual void ShowTooltip(const Ref<GuideBlueprintSO>& step);
    virtual void HideTooltip() {}

protected:
    void Start() override;
    /// Runs once, when the item is first active.
    virtual void Activate();

    /// The step's tooltip, pointing at the item.
    void ShowTrackedTooltip(const Ref<GuideBlueprintSO>& step);

private:
    /// Whether the item takes part in the step; claim and mystery-box steps want a timed reward on home.
    bool ConfigureGuideInteraction(const GuideBlueprintSO& step);
    void BringIntoView();
    void OnForceInteractElementClick();
    Routine AddGuideSubscriptions();

    /// What the tooltip points at.
    AUTHORED_REF(SceneObject, tooltipAttachTransform);
    /// Receives the touches that pass through the tooltip.
    AUTHORED_REF(SceneObject, tooltipPointerEventHandler);
    /// What the user must press when the step forces the interaction.
    AUTHORED_REF(Button, forceInteractElement);
    /// Brings the target into view first; optional.
    AUTHORED_REF(ScrollRectExtension, scrollRectExtension);

    std::unique_ptr<TooltipDisplaySettings> tooltipSettings;
    std::unique_ptr<TrackerTooltipData> trackerData;
};

/// An item whose steps and script are authored by the names of their assets.
class GuideInteractionItem : public GuideInteractionItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    QList<Ref<GuideBlueprintSO>> GuideStepBlueprints() const override;
    Ref<GuideScriptSO> DiscoverableGuideScript() const override;

private:
    AUTHORED(QStringList, guideStepBlueprint);
    AUTHORED(QString, discoverableGuide);
};

/// An item whose steps and script are loaded from the app's resources by path when first asked for.
class ResourcedGuideInteractionItem : public GuideInteractionItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    QList<Ref<GuideBlueprintSO>> GuideStepBlueprints() const override;
    Ref<GuideScriptSO> DiscoverableGuideScript() const override;

private:
    AUTHORED(QStringList, guideStepBlueprint);
    AUTHORED(QString, discoverableGuide);

    mutable std::optional<QList<Ref<GuideBlueprintSO>>> steps;
    mutable std::optional<Ref<GuideScriptSO>> script;
};

/// An item inside a popup: its tooltip is lifted above the popups while it shows.
class GuidePopupInteractionItem : public GuideInteractionItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowTooltip(const Ref<GuideBlueprintSO>& step) override;
    void HideTooltip() override;

protected:
    void OnDisable() override;
};

/// Gives the buttons of a step's tooltip their actions.
class GuideTooltipButtonsItemBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Start() override;
    virtual void Activate();
    /// Whether the item is where its actions belong.
    virtual bool CheckItemType() { return true; }

    Ref<GuideBlueprintSO> Step() const;

    QList<OwnedCallback<>> buttonActions;

private:
    AUTHORED(QString, guideStepBlueprint);
};

/// Where a guide item stands on home, when it stands on a reward card: that card's kind of reward.
struct GuideItemPorts {
    enum class RewardKind { MysteryBox = 0, TimedClaimable = 1 };

    /// None when the object is not on a reward card. Empty until home fills it.
    static inline std::function<std::optional<RewardKind>(const Ref<SceneObject>& object)>
        SpotlightRewardKind;

    static std::optional<RewardKind> RewardKindOf(const Ref<SceneObject>& object) {
        return SpotlightRewardKind ? SpotlightRewardKind(object) : std::nullopt;
    }
};

} // namespace Vexlin::Guide
