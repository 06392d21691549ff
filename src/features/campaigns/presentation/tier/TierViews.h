/*
 * Declares the row of tier buttons and, for the chosen tier, a body made of small views under one
 * controller. Data goes down from the controller's Show into the setters of the views; choices and
 * results come up as events for whoever owns the controller. The tier, the active objective and
 * the two collectible settings are kept in TierController, so that a later choice of an objective
 * can be drawn without passing them again.
 */
#pragma once

#include "engine/tasks/Routine.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/campaigns/presentation/tier/RadioButtons.h"

namespace Vexlin {
class AspectRatioFitter;
class ButtonPresenter;
class CanvasGroup;
class DeepLinkButtonPanel;
class RawImage;
class ScrollRect;
class TextItem;
class TextureFetchAsync;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Fields {
class SpriteTogglePropertyField;
}

namespace Vexlin::Store {
class CollectibleCountPanel;
}

namespace Vexlin::Campaigns {

class CampaignStorePanel;
class ObjectivesController;

/// A tier's button: a lock, a tick or a glow by its status, in colours that tell the chosen one apart.
class TierRadioButtonItem : public RadioButtonItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using RadioButtonItemBase::RadioButtonItemBase;

    void SetButtonStatus(TierStatus tierStatus, bool tierHasNegativeCriteria);
    void SetLockIcon(bool on) { lockIcon.SetActive(on); }
    void SetCompletedIcon(bool on);
    void SetInProgressGlow(bool on) { inProgressGlow.SetActive(on); }
    void ActivateRadioButton() override;
    void DeactivateRadioButton() override;

private:
    void Colour(bool active);

    // When on, the tick of a claimed tier takes the place of the caption instead of joining it.
    AUTHORED(bool, hideTextOnCompleted, false);
    // When off, the button ignores a negative criterion and takes the ordinary colours.
    AUTHORED(bool, allowNegativeCriteria, true);
    AUTHORED_REF(SceneObject, lockIcon);
    AUTHORED_REF(SceneObject, completedIcon);
    AUTHORED_REF(SceneObject, inProgressGlow);
    AUTHORED_REQUIRED(Image, buttonBackground);
    AUTHORED(QColor, activatedInProgressColor);
    AUTHORED(QColor, negativeCriteriaColor);
    AUTHORED(QColor, activatedAndLockedOrClaimedColor);
    AUTHORED(QColor, deactivatedInProgressColor);
    AUTHORED(QColor, deactivatedAndLockedOrClaimedColor);
    AUTHORED(QColor, failedColor);
    AUTHORED(QColor, textActivatedColor);
    AUTHORED(QColor, textDeactivatedColor);
    AUTHORED(QColor, textNegativeCriteriaColor);
    AUTHORED(QColor, textFailedColor);

    // Set by SetButtonStatus and read when the button is coloured, so a change shows only after
    // the next marking.
    TierStatus status = TierStatus::Locked;
    bool hasNegativeCriteria = false;
};

/// The row of a journey's tier buttons: centred for fewer than four, else a row that scrolls.
class TierButtonController : public RadioButtonController {
    Q_OBJECT
    QML_ELEMENT

public:
    // Step of SnapToButton per index. It has to match the distance between neighbouring buttons,
    // or the snap is off by the difference times the index.
    static constexpr float TIER_BUTTON_WIDTH = 175;

    using RadioButtonController::RadioButtonController;

    // Hides the base Init and does not override it, as that one is not virtual: a call through a
    // RadioButtonController reference leaves out the statuses, the choice of parent and the snap.
    void Init(const QList<TierModelPtr>& tierModels, int startingIndex);
    void SnapToButton(int index);

private:
    AUTHORED_REQUIRED(ScrollRect, scrollRect);
    AUTHORED_REQUIRED(SceneObject, centeredTierButtonsAttach);
};

/// A tier's texts, claim button, claimed mark, the countdown of an expiring tier, and the fading of its
/// panels while it is locked or failed.
class TierView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> ClaimButtonClicked;

    void SetTitleText(const QString& text);
    void SetTierDescriptionText(const QString& text);
    void SetRequirementDescriptionText(const QString& text);
    void SetClaimButton(bool on) { claimObjectiveRewardsRoot.SetActive(on); }
    void SetRewardClaimed(bool on) { rewardClaimedRoot.SetActive(on); }
    void SetFailTimerRoot(bool on) { failTimerRoot.SetActive(on); }
    void SetFailTimer(DateTime expireTime);
    void FadeTierPanels(bool shouldFade);
    void HandleFailedStatePanels(bool isFailed);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(ButtonPresenter, claimObjectiveRewardsButton);
    AUTHORED_REF(SceneObject, claimObjectiveRewardsRoot);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(TextItem, tierDescriptionText);
    AUTHORED_REF(TextItem, requirementDescriptionText);
    AUTHORED_REF(SceneObject, rewardClaimedRoot);
    AUTHORED_REF(SceneObject, failTimerRoot);
    AUTHORED_REF(TimerView, tierExpirationTimer);
    // Dimmed while the tier is locked, but still open to input.
    AUTHORED_LIST(CanvasGroup, tierPanelCanvasGroups);
    // Dimmed and closed to input while the tier is failed.
    AUTHORED_LIST(CanvasGroup, tierFailedPanelCanvasGroups);
};

/// A tier's picture, or the campaign's when the tier has none.
class TierImageController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Starts the coroutine and does not await it, so the picture may appear after this returns.
    void Show(const TierModel& model) { ShowAsync(model.ImageURL()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Task<> ShowAsync(QString imageURL);

    AUTHORED_REF(SceneObject, campaignImageRoot);
    AUTHORED_REF(RawImage, tireImage);
    AUTHORED_REQUIRED(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REQUIRED(AspectRatioFitter, imageAspectRatioFitter);
    // Width over height, used until the picture's own size is known and kept when the fetch brings
    // none.
    AUTHORED(float, defaultImageAspectRatio, 2);
};

/// The card a tier's negative criterion forbids: how many the user has, and when that fails the campaign.
class TierNegativeCriteriaController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Switches the component's own object off when there is no requirement to show, so activate it
    // before this call and not after.
    void Initialize(const ObjectiveModelPtr& objectiveModel, bool allowCollectiblesGrouping,
                    const QString& collectiblesCacheTag);

private:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(TextItem, description);
    AUTHORED_REF(TextItem, collectiblesCountText);
    AUTHORED(QString, collectibleCountTextTemplate, "{0}/{1}");
    AUTHORED_REF(Store::CollectibleCountPanel, collectibleCountPanel);
    AUTHORED_LIST(Fields::SpriteTogglePropertyField, spriteTogglePropertyFields);
    // Counted back from the limit; 0 would hold the failed look until the limit itself is reached.
    AUTHORED(int, almostFailedCollectiblesThreshold, 2);
    AUTHORED(QColor, normalColor, QColor(0, 0, 0));
    AUTHORED(QColor, failedColor, QColor(0, 0, 0));
};

/// The body of one tier: its texts and picture, the negative criterion, the expiry countdown, the objective
/// selector with the objectives area, the claim button, the objective's links and its store offers.
class TierController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Carries the journey that the objectives controller hands back for a claim.
    Event<const JourneyModelPtr&> TierClaimed;
    Event<> ProductPurchased;
    // Raised by a countdown that ran out while its tier was on display, not for a tier that had
    // already expired when shown.
    Event<> TierExpired;
    // Raised for a choice by button, before the objective is drawn. An objective that Show picks
    // itself does not raise it.
    Event<const ObjectiveModelPtr&> ObjectiveSelected;

    void Show(TierModelPtr tierModel, bool allowCollectiblesGrouping, QString collectiblesCacheTag,
              bool refresh);
    // Needs a tier set by Show, and uses the grouping and cache tag of that call. An override that
    // does not call this version leaves activeObjective unchanged, and with it the target of the
    // claim button.
    virtual void ShowObjective(ObjectiveModelPtr objectiveModel, bool refresh);
    virtual void ResetCachedPanels();
    void ObjectiveButtonSelected(int index);
    // A blank id claims the active objective.
    void ClaimObjective(const QString& objectiveId);

    Ref<TierView> GetTierView() const;
    const TierModelPtr& Tier() const { return tierModel; }
    // Null until the first objective is shown.
    const ObjectiveModelPtr& ActiveObjective() const { return activeObjective; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleTierClaimed(const JourneyModelPtr& journey) { TierClaimed.Raise(journey); }
    void OnProductPurchased() { ProductPurchased.Raise(); }
    void OnClaimButtonClicked();
    void OnDeeplinkClicked(const QString& deeplink);
    Routine ExpirationRoutine(DateTime endDate);

    AUTHORED_REF(RadioButtonController, objectiveRadioButtonController);
    AUTHORED_REF(SceneObject, objectivePanelRoot);
    AUTHORED_REQUIRED(ObjectivesController, objectivesController);
    AUTHORED_REQUIRED(TierView, tierView);
    AUTHORED_REF(CampaignStorePanel, storePanel);
    AUTHORED_REF(TierImageController, tierImageController);
    AUTHORED_LIST(DeepLinkButtonPanel, deepLinkButtonPanels);
    AUTHORED_REF(TierNegativeCriteriaController, negativeCriteriaController);
    AUTHORED_REF(SceneObject, interactWithPanelRoot);

    TierModelPtr tierModel;
    QString collectiblesCacheTag;
    bool allowCollectiblesGrouping = false;
    ObjectiveModelPtr activeObjective;
    // Holds the one countdown that may run: Show stops the old one before it starts the next.
    Routine expiration;
};

} // namespace Vexlin::Campaigns
