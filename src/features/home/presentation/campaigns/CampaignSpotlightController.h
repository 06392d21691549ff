/*
 * Declares the record, card and controller that bring campaigns to home. The controller fills each
 * record with a campaign and a callback to itself, and the card keeps the record it was given so
 * that a later click can hand the campaign back.
 */
#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"

namespace Vexlin {
class Button;
class RawImage;
class TextItem;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Home {

class FeatureSpotlightView;

struct CampaignSpotlightData : FeatureSpotlightData {
    // Leaves both members empty; the card tests the model and the callback before using them.
    CampaignSpotlightData() = default;
    CampaignSpotlightData(Campaigns::CampaignModelPtr campaign,
                          OwnedCallback<Campaigns::CampaignModelPtr> onCampaign)
        : CampaignModel(std::move(campaign)), OnCampaign(std::move(onCampaign)) {}

    Campaigns::CampaignModelPtr CampaignModel;
    OwnedCallback<Campaigns::CampaignModelPtr> OnCampaign;
};

/// One campaign of home: its picture, its name and, once joined, how many tiers are done.
class CampaignSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using FeatureSpotlightItem::FeatureSpotlightItem;

    void Init(const SpotlightDataPtr& data) override;
    void OnViewClicked();

protected:
    void Awake() override;

private:
    // May still be waiting after Init returns, so it checks the cancellation token before sizing
    // the image.
    Task<> SetImageUrl(QString url);

    AUTHORED_REQUIRED(RawImage, image);
    AUTHORED_REQUIRED(Button, viewButton);
    // May be unset; the card then loads no picture.
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REQUIRED(TextItem, campaignTitle);
    AUTHORED_REQUIRED(SceneObject, tierStatusTextObject);
    AUTHORED_REQUIRED(TextItem, tierStatusText);

    // Replaced on each Init and tested on each click, so a card without a campaign ignores clicks.
    std::shared_ptr<const CampaignSpotlightData> campaignData;
};

/// The campaigns section of home: up to three campaigns the server picks for it, one a page.
class CampaignSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VisibleItemCount = 1;
    static constexpr int MaxItemCount = 3;

    using Component::Component;

    Task<> FetchCampaignData();
    void OnViewCampaign(const Campaigns::CampaignModelPtr& model);
    void OnViewAll();

protected:
    void Start() override;

private:
    AUTHORED_REQUIRED(FeatureSpotlightView, view);
};

} // namespace Vexlin::Home
