/*
 * Shows a campaign's name, description, countdown and picture, and for a hub entry also its
 * progress, claim badge and failed look. Init is the entry point: the base part fills the text,
 * starts the timer and begins the picture fetch, which goes on after Init returns. The hub entry
 * calls the base Init first and then sets its own parts from the same model. Clicks go outwards as
 * events or a callback, so whoever shows the entry decides where they lead.
 */
#include "features/campaigns/presentation/hub/CampaignInfoViews.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/URLs.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/fields/ToggleFields.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/images/TextureFetchAsync.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Campaigns {

void CampaignInfoViewBase::Init(CampaignModelPtr model, std::function<void()> completedCb) {
    campaignModel = std::move(model);
    campaignName.SetText(campaignModel ? campaignModel->Name() : QString());
    if (campaignModel && !campaignModel->Description().isEmpty()) {
        campaignDescription.SetText(campaignModel->Description());
    }
    if (!campaignModel) {
        return;
    }
    // A coming campaign counts down to its start, and completedCb is not used then. With another
    // status the countdown runs to the end date and takes the callback along.
    if (campaignModel->Status() == CampaignStatus::ComingSoon) {
        timerView->StartTimer(campaignModel->StartAt(), I2Loc::Get("Campaigns/STARTS_IN"));
    } else {
        const QString ended =
            I2Loc::Get("Campaigns/ENDED", {UIUtility::GetTimestampFromUtc(campaignModel->EndsAt())});
        timerView->StartTimer(campaignModel->EndsAt(), I2Loc::Get("Campaigns/ENDS_IN"), ended, {},
                              {this, std::move(completedCb)});
    }
    // A header without a picture shows the campaign's words alone.
    if (textureFetchAsync && campaignImage && !campaignModel->ImageURL().isEmpty()) {
        FetchPicture(URLs::GetCampaignsImageUrl(campaignModel->ImageURL()));
    }
}

Task<> CampaignInfoViewBase::FetchPicture(QString imageUrl) {
    textureFetchAsync->Init(imageUrl, campaignImage.GetRef());
    // The ratio is set for a texture the image already holds, and again after the fetch, when a
    // picture of another shape may have replaced it.
    SetAspectRatio();
    co_await textureFetchAsync->Fetch();
    SetAspectRatio();
}

void CampaignInfoViewBase::SetAspectRatio() {
    if (!imageAspectRatioFitter || !campaignImage || !campaignImage->GetTexture()) {
        return;
    }
    const TexturePtr& texture = campaignImage->GetTexture();
    // A 300 by 200 texture gives 1.5; without the cast, integer division would give 1. A height
    // below 1 takes the default ratio and so avoids dividing by zero.
    imageAspectRatioFitter->SetAspectRatio(
        texture->Height() < 1 ? defaultImageAspectRatio : float(texture->Width()) / texture->Height());
}

void CampaignInfoViewBase::UpdateImageMaterial(const Ref<Material>& material) {
    if (!campaignImage) {
        return;
    }
    if (material) {
        // The picture's material is saved at the first replacement alone. Saving again at a second
        // one would store the first replacement as if it were the picture's own.
        if (!carriesReplacement) {
            previousMaterial = campaignImage->GetMaterial();
            carriesReplacement = true;
        }
        campaignImage->SetMaterial(material);
        return;
    }
    campaignImage->SetMaterial(previousMaterial);
    carriesReplacement = false;
}

void CampaignHubItem::Awake() {
    if (detailViewButton) {
        detailViewButton->OnClick.Add(this, &CampaignHubItem::OnCampaignSelected);
    }
    if (campaignInfoButton) {
        campaignInfoButton->OnClick.Add(this, &CampaignHubItem::OnCampaignInfoOpened);
    }
}

void CampaignHubItem::Init(CampaignModelPtr model, bool isFailed, bool hasNegativeCriteria,
                           bool hasEmbeddedWheel) {
    // The pointer is copied here, not moved, because the lines below still read the model.
    CampaignInfoViewBase::Init(model);
    if (model && model->HasActiveJourney()) {
        const auto [completed, total] = model->JourneyProgress();
        InitProgressMeter(completed.value_or(0), total.value_or(0));
    } else {
        progressMeter->SetActive(false);
    }
    campaignActivityRooster.SetActive(model && model->IsClaimable());
    SetupSpecialContent(hasNegativeCriteria, hasEmbeddedWheel);
    SetFailedState(isFailed);
}

void CampaignHubItem::InitProgressMeter(int currentCount, int totalCount) {
    progressMeter->SetProgress(currentCount, totalCount);
    progressMeter->SetActive(true);
}

void CampaignHubItem::SetupSpecialContent(bool hasNegativeCriteria, bool hasEmbeddedWheel) {
    // The container shows when either part does: with negative criteria but no wheel, the
    // container and the criteria object show and the wheel object hides.
    campaignSpecificContentObject.SetActive(hasNegativeCriteria || hasEmbeddedWheel);
    hasNegativeCriteriaObject.SetActive(hasNegativeCriteria);
    hasEmbeddedWheelObject.SetActive(hasEmbeddedWheel);
}

void CampaignHubItem::SetFailedState(bool failed) {
    if (!failed) {
        UpdateImageMaterial({});
    } else if (failedImageMaterial) {
        UpdateImageMaterial(failedImageMaterial.GetRef());
    }
    if (failedSpriteTogglePropertyField) {
        failedSpriteTogglePropertyField->SetValue(failed);
    }
}

void CampaignHubItem::OnCampaignSelected() {
    if (!campaignModel) {
        return;
    }
    // A handler may give this entry another model or have it destroyed. The local copy keeps the
    // selected campaign for the tracking calls below.
    const CampaignModelPtr selected = campaignModel;
    CampaignSelected.Raise(selected);
    AnalyticsManager::TrackEventMetadata("campaigns.details.clicked",
                                         {{"campaign_id", selected->CampaignId()}});
    AnalyticsManager::TrackEvent("campaigns.details.clicked");
}

void CampaignHubItem::OnCampaignUnjoin() {
    if (campaignModel) {
        CampaignUnjoin.Raise(campaignModel);
    }
}

void CampaignHubItem::OnCampaignInfoOpened() {
    // This is a single callback that may be unset. The journey screen sets it; the hub does not,
    // so the info button does nothing there.
    if (CampaignInfoOpened) {
        CampaignInfoOpened();
    }
}

} // namespace Vexlin::Campaigns
