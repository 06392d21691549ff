#pragma once

#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class ButtonPresenter;
class LoadingScreenController;
class ScrollRect;
} // namespace Vexlin

namespace Vexlin::Feed {
class RegularFeedController;
}

namespace Vexlin::Campaigns {

class CampaignHubItem;
class TierButtonController;
class TierController;

/// The journey screen's restart button, its journey-complete text and its scroll view.
class JourneyView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> RestartJourney;

    void SetRestartJourneyButton(bool active);
    void SetJourneyCompleteText(bool active);
    void ResetScrollViewToTop();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(ButtonPresenter, restartJourneyButton);
    AUTHORED_REF(SceneObject, restartJourneyButtonContainer);
    AUTHORED_REQUIRED(SceneObject, journeyCompleteText);
    AUTHORED_REQUIRED(ScrollRect, scrollRect);
};

/// The user's journey in a joined campaign: the campaign header, the restart button of a repeatable
/// journey, the row of tiers and the chosen tier's body.
class JourneyController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override {
        FetchJourney(initializerData.ToString(), false);
    }

    void FetchJourney(QString journeyId, bool refresh) { FetchJourneyAsync(std::move(journeyId), refresh); }
    void RefreshJourney();
    void RefreshCurrentTier() { RefreshCurrentTierAsync(); }
    void RestartJourney();
    void ShowJourney(const JourneyModelPtr& model, bool refresh);
    void SetActiveTier(const TierModelPtr& model, bool refresh);
    void OnTierButtonSelected(int tierIndex);
    void OnTierClaimed(const JourneyModelPtr& model) { ShowJourney(model, false); }
    void ObjectiveSelected(const ObjectiveModelPtr& objectiveModel);
    void ShowCampaignInfoPopup(const JourneyModelPtr& model);

    /// The rewards of every objective of every tier, added up into one record.
    static Redemption::RedeemableDataPtr SumObjectiveRewards(const JourneyModel& model);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task<> FetchJourneyAsync(QString journeyId, bool refresh);
    Task<> RefreshCurrentTierAsync();
    Task<> RestartJourneyAsync();

    AUTHORED_REQUIRED(TierButtonController, tierButtonController);
    AUTHORED_REQUIRED(TierController, tierController);
    AUTHORED_REQUIRED(CampaignHubItem, campaignInfoView);
    AUTHORED_REQUIRED(JourneyView, journeyView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);

    JourneyModelPtr journeyModel;
    TierModelPtr activeTierModel;
    bool initialized = false;
    /// A second tap while a restart runs is ignored.
    bool restarting = false;
};

/// The journey's comment feed tab.
class CampaignFeedController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void RequestFeed();

private:
    AUTHORED_REQUIRED(Feed::RegularFeedController, feedController);

    QString campaignFeedId;
};

} // namespace Vexlin::Campaigns
