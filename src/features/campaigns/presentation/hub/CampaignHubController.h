#pragma once

#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"

namespace Vexlin {
class LoadingScreenController;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Campaigns {

class CampaignHubItem;

/// The campaign hub: the campaigns the user has joined, then all others, fetched afresh each time the screen
/// shows and on every pull. A tap opens a joined campaign's journey, or the join screen of another.
class CampaignHubController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The card cache tag of every campaign screen.
    static constexpr auto CacheTag = "CampaignHub";

    using Component::Component;

    void RefreshCampaignHub() { RefreshCampaignHubAsync(); }
    void GoToCampaignDetail(const CampaignModelPtr& model);
    void UnjoinCampaign(const CampaignModelPtr& model) { UnjoinCampaignAsync(model); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task<> RefreshCampaignHubAsync();
    Task<> UnjoinCampaignAsync(CampaignModelPtr model);
    void Clear();
    void AddCampaigns(const QList<CampaignModelPtr>& campaignModels, const Ref<SceneObject>& textRoot,
                      const Ref<SceneObject>& attach);
    void CreateNewCampaignHubItem(const CampaignModelPtr& model, const Ref<SceneObject>& attach);

    AUTHORED_REQUIRED(SceneObject, myEventTextRoot);
    AUTHORED_REQUIRED(SceneObject, myEventAttach);
    AUTHORED_REQUIRED(SceneObject, allEventTextRoot);
    AUTHORED_REQUIRED(SceneObject, allEventAttach);
    AUTHORED_REQUIRED(SceneObject, noResultsFoundRoot);
    AUTHORED_TEMPLATE(campaignHubItemTemplate);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);
    AUTHORED_REQUIRED(PullRefreshPanel, pullRefreshPanel);

    std::optional<QList<CampaignModelPtr>> activeCampaigns;
    QList<Ref<CampaignHubItem>> campaignHubItems;
    /// Overlapping loads: only the latest fills the hub, so each campaign shows once.
    int loadNumber = 0;
};

} // namespace Vexlin::Campaigns
