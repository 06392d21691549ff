/*
 * Shows the user's joined journeys as a list whose rows expand down to single objectives. The
 * popup and the hub screen each hold a PCMController, which loads the campaign model and keeps the
 * CampaignPCMItem rows. A row has a PCMTierController for its details, and that one works through
 * PCMObjectivesController for the requirements and rewards of an objective. Models are passed down
 * in Show, Init and Refresh calls, while selections and claims come back up as events, so a lower
 * part need not know its owner.
 */
#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/campaigns/presentation/hub/CampaignInfoViews.h"
#include "features/campaigns/presentation/objectives/ObjectivesController.h"
#include "ui/layout/screens/ScreenControllerBase.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/popups/trays/PopupTray.h"

namespace Vexlin {
class ButtonPresenter;
class ConfigurableAttachPanel;
class EnhanceablePanel;
class Image;
class LoadingScreenController;
class PullRefreshPanel;
class ScrollRect;
} // namespace Vexlin

namespace Vexlin::Fields {
class ObjectTogglePropertyField;
}

namespace Vexlin::Campaigns {

class ObjectiveProgressPanel;
class RequirementComplexItem;

/// An expanded tray item's objective: its requirements and its rewards, whose cards open their detail.
class PCMObjectivesController : public ObjectivesController {
    Q_OBJECT
    QML_ELEMENT

public:
    using ObjectivesController::ObjectivesController;

    void Show(ObjectiveModelPtr objectiveModel, TierModelPtr tierModel, bool allowCollectiblesGrouping,
              QString collectiblesCacheTag, bool refresh, ClaimCallback claimCallback,
              OwnedCallback<> productPurchasedCallback) override;
    // Does no more than ClearRequirements, so whatever has to go on a reset must be cleared there.
    void Reset() override { ClearRequirements(); }
    void ClearRequirements();
    void ConfigureRewardsAttachPanel(const TierModel& tierModel);
    void ConfigureBackground(const ObjectiveModel& objectiveModel);
    void HandleCollectibleTapped(int index);

private:
    AUTHORED_REQUIRED(PopupTray, popupController);
    AUTHORED_TEMPLATE(requirementTemplate);
    AUTHORED_REQUIRED(SceneObject, requirementsRoot);
    AUTHORED_REF(SceneObject, rewardsRoot);
    AUTHORED_REF(Image, backroundImage);
    AUTHORED(QList<QColor>, backgroundColors);
    AUTHORED_REF(ConfigurableAttachPanel, rewardsAttachPanel);
    AUTHORED(bool, controlRewardsAttachPanel, false);
    AUTHORED(int, singleObjectiveRewardsNumber, 6);
    AUTHORED(int, multipleObjectivesRewardsNumber, 3);

    QList<Ref<RequirementComplexItem>> requirementsEntryCache;
    QList<Collectibles::CollectibleModelPtr> collectibleModels;
    Ref<JourneyRedeemablesView> activeRewards;
};

/// The objective details of an expanded tray item, one objectives area for each objective of its tier.
class PCMTierController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Raised through HandleTierClaimed with the journey it was given. The journey comes by
    // reference, so a handler that needs it after the call has to copy the pointer.
    Event<const JourneyModelPtr&> TierClaimed;

    void Show(const TierModelPtr& tier);
    void ShowObjective(const ObjectiveModelPtr& objectiveModel);
    void ResetCachedPanels();
    // Only replaces the held tier: no panel is built or cleared and IsShowing keeps its answer, so
    // what is on screen may still belong to the earlier tier.
    void SetActiveTierInfo(const TierModelPtr& tier) { tierModel = tier; }
    void ClaimObjective(const QString& objectiveId);
    // Read from the list rather than from a flag, so code that shows details must leave a
    // controller in the list and code that hides them must empty it. One entry answers true, none
    // false.
    bool IsShowing() const { return !objectivesControllerList.isEmpty(); }

protected:
    void Start() override;

private:
    void HandleTierClaimed(const JourneyModelPtr& journey) { TierClaimed.Raise(journey); }

    /// Where the copies go, one an objective; without it the controller below shows the objectives itself.
    AUTHORED_REF(SceneObject, objectiveAttachPoint);
    AUTHORED_TEMPLATE(objectivesControllerTemplate);
    AUTHORED_REQUIRED(PCMObjectivesController, objectivesController);

    QList<Ref<PCMObjectivesController>> objectivesControllerList;
    TierModelPtr tierModel;
};

/// One joined journey in the tray: the campaign, the tiers climbed, a badge, a claim or restart button, and,
/// expanded, the objectives of its current tier.
class CampaignPCMItem : public CampaignInfoViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using CampaignInfoViewBase::CampaignInfoViewBase;

    Event<const JourneyModelPtr&> CampaignSelected;
    // Carries no journey, unlike CampaignSelected, so a listener that needs to know the row must
    // capture it when subscribing; RestartSelected is the same.
    Event<> ClaimSelected;
    Event<> RestartSelected;

    // The base class's Init is brought in again as private below, so outside callers holding a
    // CampaignPCMItem can set a row up only through this one.
    void Init(JourneyModelPtr journey);
    void Refresh(JourneyModelPtr journey);
    void Refresh();
    void ShowObjectiveDetails();
    void ResetObjectiveDetails();
    void SetJourneyComplete();
    void ShowMultipleObjectivesProgress(bool enabled, const JourneyModel& journey);
    void OnClaimClicked(const QString& objectiveId);
    void OnRestartClicked(TierModelPtr tierModel);

protected:
    void Awake() override;

private:
    using CampaignInfoViewBase::Init;
    void OnClaimed(const JourneyModelPtr& journey);
    void ClaimFirstObjective();
    // Takes the model by value so that the task has its own hold on it; with a reference, a task
    // still running after the caller returned could be left with a dead pointer.
    Task<> RestartAsync(TierModelPtr tierModel);

    AUTHORED_REQUIRED(ButtonPresenter, campaignButton);
    AUTHORED_REQUIRED(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REF(SceneObject, topPanel);
    AUTHORED_REQUIRED(PCMTierController, tierController);
    AUTHORED_REQUIRED(ObjectiveProgressPanel, singleObjectiveProgressPanel);
    AUTHORED_TEMPLATE(objectiveProgressPanel);
    AUTHORED_REQUIRED(SceneObject, objectiveProgressRoot);
    AUTHORED_REF(ComplexMeter, progressMeter);
    AUTHORED_REF(TextItem, journeyProgressText);
    // Filled with Tier, 2 and 5 this reads "Tier 2 of 5". A replacement may reorder the
    // placeholders but has to keep their numbers.
    AUTHORED(QString, tierProgressTextTemplate, "{0} {1} of {2}");
    AUTHORED_REF(SceneObject, activityRooster);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, spriteToggleOnExpanded);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, objectsToggleOnInProgress);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, objectsToggleOnExpired);
    AUTHORED_REF(Fields::ObjectTogglePropertyField, objectsToggleOnFailed);
    AUTHORED_REF(Material, failedImageMaterial);

    JourneyModelPtr journeyModel;
    QList<Ref<ObjectiveProgressPanel>> cachedProgressPanels;
    // Belongs to this row alone, so a restart running in one item does not mark the others.
    bool restarting = false;
};

/// The tray's way to the campaign hub.
class PCMView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> GoToCampaignSelected;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(ButtonPresenter, campaignHubButton);
};

/// The list of the user's joined journeys. One load is current at a time: a newer one, whoever starts it,
/// supersedes a running one, which then touches nothing.
class PCMController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void RefreshPCM();
    // Starts the load and drops its task, so the caller gets neither a result nor a completion;
    // the token is what it keeps for stopping the load.
    void RefreshPCM(CancellationToken token) { RefreshPCMAsync(std::move(token)); }
    // The one public load that can be awaited: both RefreshPCM overloads return nothing and
    // RefreshPCMAsync is private.
    Task<CampaignPCMModelPtr> GetPCMCampaigns(CancellationToken token);
    void AddPCMCampaigns(const QList<JourneyModelPtr>& journeyModels, const Ref<SceneObject>& attach);
    void CreateNewCampaignPCMItem(const JourneyModelPtr& model, const Ref<SceneObject>& attach);
    void Clear();
    void GoToCampaignDetail(const JourneyModelPtr& model);
    void GoToCampaignHub();
    void RefreshHeight();
    void ShowLoading();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Task<> RefreshPCMAsync(CancellationToken token);

    AUTHORED_REQUIRED(PCMView, pcmView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);
    AUTHORED_REQUIRED(SceneObject, campaignItemRoot);
    AUTHORED_REQUIRED(SceneObject, noResultsFoundRoot);
    AUTHORED_TEMPLATE(pcmItem);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED(bool, refreshOnEnable, true);

    CampaignPCMModelPtr model;
    QList<JourneyModelPtr> pcmJourneys;
    QList<Ref<CampaignPCMItem>> campaignPCMItems;
    // Separate from the source in PCMPopupController: cancelling one does not cancel the other
    // unless a token is handed across, as RefreshPCM allows.
    CancellationSource cancellationTokenSource;
};

/// The my-campaigns tray: opened from the layout's bar, it reloads its list each time.
class PCMPopupController : public PopupTray {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopupTray::PopupTray;

    void Show();

protected:
    void OnClosed() override;
    void OnMaximized() override;

private:
    AUTHORED_REQUIRED(PCMController, pcmController);
    AUTHORED_REQUIRED(ScrollRect, scrollRect);

    CancellationSource cancellationTokenSource;
};

/// The list as a screen of its own; no row opens it.
class PcmHubSceneController : public ScreenControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenControllerBase::ScreenControllerBase;

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    AUTHORED_REQUIRED(PCMController, pcmController);
};

} // namespace Vexlin::Campaigns
