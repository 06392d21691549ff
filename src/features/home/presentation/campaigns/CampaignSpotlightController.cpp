/*
 * Loads campaigns for home, shows them as cards and opens the chosen one. FetchCampaignData wraps
 * each model in a record with a callback to OnViewCampaign; the card keeps that record, draws the
 * name, tier progress and picture from it, and calls back through it on a click. The same answer
 * also feeds the activity badge, so the fetch passes on its count or asks for a refresh. Start
 * fetches just when the feature state is On.
 */
#include "features/home/presentation/campaigns/CampaignSpotlightController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/RectTransform.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/activity/business/ActivityManager.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Home {

using Campaigns::CampaignModelPtr;

void CampaignSpotlightItem::Awake() {
    viewButton->Clicked.Add(this, &CampaignSpotlightItem::OnViewClicked);
}

void CampaignSpotlightItem::Init(const SpotlightDataPtr& data) {
    campaignData = InitAs<CampaignSpotlightData>(data);
    if (!campaignData || !campaignData->CampaignModel) {
        return;
    }
    const CampaignModelPtr& campaign = campaignData->CampaignModel;
    // Both values are tested for presence, not for being above zero: 0 of 5 still shows the label
    // followed by "0 / 5", while a missing value hides the tier line.
    const auto [completed, total] = campaign->JourneyProgress();
    if (completed && total) {
        tierStatusText->SetText(I2Loc::Get("Campaigns/TIERS") + ' ' + Format("{0} / ", *completed) +
                                Format("{0}", *total));
        tierStatusTextObject->SetActive(true);
    } else {
        tierStatusTextObject->SetActive(false);
    }
    campaignTitle->SetText(campaign->Name());
    SetImageUrl(URLs::GetCampaignsImageUrl(campaign->ImageURL()));
}

// The url is taken by value because the coroutine must own it across the wait. An empty url, or a
// card with no fetcher, returns before the image is touched.
Task<> CampaignSpotlightItem::SetImageUrl(QString url) {
    if (!textureFetchAsync || url.isEmpty()) {
        co_return;
    }
    textureFetchAsync->Init(url, image.GetRef());
    const CancellationToken token = GetCancellationToken();
    const TexturePtr texture = co_await textureFetchAsync->Fetch();
    if (token.IsCancelled() || !texture) {
        co_return;
    }
    // The rectangle takes the texture's own size, so a 600 by 300 picture gives a size of 600 by
    // 300. With no texture the size is left alone.
    RectTransform::Of(image.GetRef())->SetSize(Vector2(texture->Width(), texture->Height()));
}

void CampaignSpotlightItem::OnViewClicked() {
    if (!campaignData || !campaignData->CampaignModel) {
        return;
    }
    if (campaignData->OnCampaign) {
        campaignData->OnCampaign(campaignData->CampaignModel);
    }
    AnalyticsManager::TrackHomescreen_CampaignViewed(campaignData->CampaignModel->CampaignId());
}

void CampaignSpotlightController::Start() {
    const FeatureState state =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_CAMPAIGNS,
                                              FeatureStateSettings::FEATURE_KEY_CAMPAIGNS, FeatureState::On);
    view->Init(I2Loc::Get("Home/SPOTLIGHT_CAMPAIGNS"), VisibleItemCount,
               OwnedCallback<>(this, &CampaignSpotlightController::OnViewAll), state);
    if (state != FeatureState::On) {
        return;
    }
    FetchCampaignData();
    view->SetActive(true);
}

Task<> CampaignSpotlightController::FetchCampaignData() {
    view->ShowLoadingScreen();
    const auto campaigns = Campaigns::CampaignManager::Instance();
    const auto counts = Activity::ActivityManager::Instance();
    // Read before the request, so that a report made while it is on its way can be told from those
    // already counted.
    const int askedAt = counts ? counts->ReportsSoFar() : 0;
    const auto found = campaigns ? co_await campaigns->GetCampaignSpotlightsInfoAsync() : std::nullopt;
    QList<SpotlightDataPtr> records;
    // A failed request counts as an empty list here, so the steps after the loop still run and the
    // loading screen is taken down.
    for (const CampaignModelPtr& campaign : found.value_or(QList<CampaignModelPtr>())) {
        if (records.size() >= MaxItemCount) {
            break;
        }
        records.append(std::make_shared<CampaignSpotlightData>(
            campaign, OwnedCallback<CampaignModelPtr>(this, &CampaignSpotlightController::OnViewCampaign)));
    }
    view->SetData(records, 0);
    // Looked up again after the wait: askedAt was counted by the earlier manager and means nothing
    // to another one, so a changed manager takes the plain refresh.
    if (const auto activity = Activity::ActivityManager::Instance()) {
        // The badge's count comes from this same query: an answer in hand refreshes it without asking again,
        // unless the count was reported changed while it was on its way; a failed one leaves the badge's
        // refresh to ask for itself.
        if (found && campaigns && activity == counts) {
            activity->RefreshActivityWith(ActivityType::Campaigns, campaigns->GetCampaignCount(), askedAt);
        } else {
            activity->RefreshActivity(ActivityType::Campaigns);
        }
    }
    view->HideLoadingScreen();
}

void CampaignSpotlightController::OnViewCampaign(const CampaignModelPtr& model) {
    if (!model) {
        return;
    }
    // A campaign with an active journey opens at that journey, by the journey's id; otherwise the
    // join screen opens by the campaign's id.
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        model->HasActiveJourney()
            ? LayoutDefinitions::GetCampaignJourneyScreen(model->JoinedJourneyId(), model->HasFeed())
            : LayoutDefinitions::GetCampaignJoinScreen(model->CampaignId()));
}

void CampaignSpotlightController::OnViewAll() {
    AnalyticsManager::TrackEvent("homescreen.campaign.view_all");
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetCampaignHubScreen(),
                                    {.clearStack = true});
}

} // namespace Vexlin::Home
