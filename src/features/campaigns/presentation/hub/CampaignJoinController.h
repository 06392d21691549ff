#pragma once

#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class ButtonPresenter;
class DeepLinkButtonPanel;
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Campaigns {

class CampaignInfoView;
class JourneyRedeemablesView;

/// The join screen's blocks: the join button, or the coming-soon or completed block, and the description.
class JoinCampaignView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> JoinCampaignJourney;

    void SetComingSoon(bool active) { comingSoonRoot.SetActive(active); }
    void SetJourneyCompleted(bool active) { completedRoot.SetActive(active); }
    void SetJourneyJoinButton(bool active);
    void SetCampaignDescriptionText(const QString& text);

protected:
    void Awake() override;

private:
    void OnJoinCampaign() { JoinCampaignJourney.Raise(); }

    // The join button and the two notes are each shown where the layout has them.
    AUTHORED_REF(ButtonPresenter, joinJourneyButton);
    AUTHORED_REF(SceneObject, comingSoonRoot);
    AUTHORED_REF(SceneObject, completedRoot);
    AUTHORED_REQUIRED(TextItem, campaignDescriptionText);
};

/// A campaign the user has not joined: what it is, what its journey gives, and joining it, which replaces
/// this screen by the journey's.
class CampaignJoinController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override { InitializeAsync(initializerData.ToString()); }
    void JoinCampaignJourney() { JoinCampaignJourneyAsync(); }
    void OnDeeplinkClicked(const QString& deeplink);
    void NavigateBack();

protected:
    void Awake() override;

private:
    Task<> InitializeAsync(QString campaignId);
    Task<> JoinCampaignJourneyAsync();
    void SetButtonsForCampaignStatus();
    void SetRedeemablesView(bool allowCollectiblesGrouping, const QString& collectiblesCacheTag);

    AUTHORED_REQUIRED(JoinCampaignView, joinCampaignView);
    AUTHORED_REQUIRED(CampaignInfoView, campaignInfoView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);
    AUTHORED_REQUIRED(JourneyRedeemablesView, redeemablesView);
    AUTHORED_REQUIRED(SceneObject, redeemablesViewRoot);
    AUTHORED_LIST(DeepLinkButtonPanel, deepLinkButtonPanels);
    AUTHORED_EXPECTED(SceneObject, interactWithPanelRoot);

    CampaignJoinModelPtr campaignModel;
};

} // namespace Vexlin::Campaigns
