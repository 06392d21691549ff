/*
 * Plugs campaigns into the toasters, the session, the activity counts, the feed and the deep links
 * by filling function slots that those areas own. Screens open through one helper, Open, while the
 * tray lives in a scene of its own that is loaded on demand. The deep link handler fetches the hub
 * first and then picks a screen from what it finds there.
 */
#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "engine/objects/Scenes.h"
#include "features/activity/business/ActivityManager.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/campaigns/presentation/tray/PCMTray.h"
#include "features/feed/presentation/FeedPorts.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/toasters/ToasterPorts.h"

namespace Vexlin {
namespace {

using Campaigns::CampaignManager;
using Campaigns::CampaignService;
using Campaigns::RequirementModel;

// This is a plain function that passes on the manager's own task, so the early exit has to wrap
// its empty answer in a completed task.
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

constexpr auto TrayScene = "MyCampaigns";

/// The tray's scene stays loaded once it has been opened.
Task<> OpenMyCampaigns() {
    // Inactive objects are searched too: a tray that is loaded but hidden would otherwise be
    // missed and its scene loaded again.
    Ref<Campaigns::PCMPopupController> tray =
        Scenes::FindComponent<Campaigns::PCMPopupController>(Inactive::Include);
    if (!tray) {
        co_await Scenes::LoadAsync(TrayScene)->Finished();
        // The first search ran before the scene was there, so it is repeated. If it still finds
        // nothing, nothing is shown.
        tray = Scenes::FindComponent<Campaigns::PCMPopupController>(Inactive::Include);
    }
    if (tray) {
        tray->Show();
    }
}

void Open(const LayoutTemplateDataPtr& screen, bool clearStack) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen, {.clearStack = clearStack});
}

/// "campaigns" opens the hub; "campaigns:ID" the journey of a joined campaign, or the campaign to join.
Task<bool> HandleCampaignsDeeplinkAsync(QStringList args, bool clearStack) {
    // Checked before the request, as the plain hub link needs no campaign data here.
    if (args.isEmpty() || args.first().isEmpty()) {
        Open(LayoutDefinitions::GetCampaignHubScreen(), clearStack);
        co_return true;
    }
    std::optional<QList<Campaigns::CampaignModelPtr>> hub;
    {
        // The guard lives only in this block, so it is released before a screen opens or the link
        // is turned down.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        hub = co_await CampaignManager::Instance()->FindCampaignHubAsync();
    }
    // Only a missing answer refuses the link. An empty list passes through the loop and ends at
    // the hub.
    if (!hub) {
        co_return false;
    }
    for (const Campaigns::CampaignModelPtr& campaign : std::as_const(*hub)) {
        if (campaign->CampaignId() == args.first()) {
            // A matched campaign navigates with clearStack false whatever the link asked for; the
            // hub openings pass the caller's value on.
            Open(campaign->HasActiveJourney()
                     ? LayoutDefinitions::GetCampaignJourneyScreen(campaign->JoinedJourneyId(),
                                                                   campaign->HasFeed())
                     : LayoutDefinitions::GetCampaignJoinScreen(campaign->CampaignId()),
                 false);
            co_return true;
        }
    }
    // An ID that matches nothing in the hub still counts as handled and shows the hub.
    Open(LayoutDefinitions::GetCampaignHubScreen(), clearStack);
    co_return true;
}

const Wiring campaigns([] {
    ToasterPorts::GenericRequirementText = [](const QString& trackedType, int requiredCount) {
        return RequirementModel::BuildGenericRequirementText(trackedType, requiredCount);
    };
    SessionPorts::AutoJoinCampaigns = AutoJoinCampaigns;
    Activity::ActivityManager::SetCountSource(ActivityType::Campaigns, ClaimableCampaignCount);
    NavigationPorts::OpenMyCampaigns = [] { OpenMyCampaigns(); };
    Feed::FeedPorts::OpenCampaignJourney = [](const QString& journeyId) {
        // The true stands where the deep link passes the campaign's HasFeed, so no campaign lookup
        // is needed here.
        Open(LayoutDefinitions::GetCampaignJourneyScreen(journeyId, true), false);
    };
    DeepLinkRoutes::SetAction(DeepLinkConstants::CAMPAIGNS, HandleCampaignsDeeplinkAsync);
});

} // namespace
} // namespace Vexlin
