#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "features/activity/business/ActivityManager.h"
#include "features/campaigns/business/CampaignManager.h"
#include "ui/toasters/ToasterPorts.h"

namespace Vexlin {
namespace {

using Campaigns::CampaignManager;
using Campaigns::CampaignService;
using Campaigns::RequirementModel;

Task<std::optional<int>> ClaimableCampaignCount(bool refresh, CancellationToken /*token*/) {
    const auto campaigns = CampaignManager::Instance();
    if (!campaigns) {
        return Task<std::optional<int>>::Completed(std::nullopt);
    }
    return campaigns->GetCampaignCount(refresh);
}

Task<> AutoJoinCampaigns() {
    co_await CampaignService::Instance()->AutoJoinCampaigns();
}

const Wiring campaigns([] {
    ToasterPorts::GenericRequirementText = [](const QString& trackedType, int requiredCount) {
        return RequirementModel::BuildGenericRequirementText(trackedType, requiredCount);
    };
    SessionPorts::AutoJoinCampaigns = AutoJoinCampaigns;
    Activity::ActivityManager::SetCountSource(ActivityType::Campaigns, ClaimableCampaignCount);
});

} // namespace
} // namespace Vexlin
