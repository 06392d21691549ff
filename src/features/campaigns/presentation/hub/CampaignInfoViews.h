#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/campaigns/data/CampaignModels.h"

namespace Vexlin {
class AspectRatioFitter;
class ButtonPresenter;
class ComplexMeter;
class Material;
class RawImage;

class TextItem;
class TextureFetchAsync;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Fields {
class SpriteTogglePropertyField;
}

namespace Vexlin::Campaigns {

/// A campaign's name, description, countdown and picture: the head of a hub entry, of the join screen and of
/// a my-campaigns item.
class CampaignInfoViewBase : public Component {
    Q_OBJECT

public:
    using Component::Component;

    /// `completedCb` is told when the countdown to the end runs out.
    virtual void Init(CampaignModelPtr model, std::function<void()> completedCb = {});
    /// Puts `material` on the picture; none gives the picture its own back.
    void UpdateImageMaterial(const Ref<Material>& material);

    const CampaignModelPtr& Campaign() const { return campaignModel; }

protected:
    Task<> FetchPicture(QString imageUrl);
    void SetAspectRatio();

    CampaignModelPtr campaignModel;

private:
    AUTHORED_REQUIRED(TimerView, timerView);
    AUTHORED_REF(TextItem, campaignName);
    AUTHORED_REF(TextItem, campaignDescription);
    AUTHORED_REF(RawImage, campaignImage);
    AUTHORED_REF(TextureFetchAsync, textureFetchAsync);
    AUTHORED_REF(AspectRatioFitter, imageAspectRatioFitter);
    AUTHORED(float, defaultImageAspectRatio, 2);

    Ref<Material> previousMaterial;
    bool carriesReplacement = false;
};

/// The join screen's header.
class CampaignInfoView : public CampaignInfoViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using CampaignInfoViewBase::CampaignInfoViewBase;
};

/// One campaign of the hub, and the journey screen's header: the campaign, the tiers climbed, a badge when
/// something can be claimed, and a failed look.
class CampaignHubItem : public CampaignInfoViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using CampaignInfoViewBase::CampaignInfoViewBase;

    Event<const CampaignModelPtr&> CampaignSelected;
    Event<const CampaignModelPtr&> CampaignUnjoin;
    /// Set, not added, by whoever shows the entry.
    OwnedCallback<> CampaignInfoOpened;

    using CampaignInfoViewBase::Init;
    void Init(CampaignModelPtr model, bool isFailed, bool hasNegativeCriteria, bool hasEmbeddedWheel);
    void InitProgressMeter(int currentCount, int totalCount);
    void SetupSpecialContent(bool hasNegativeCriteria, bool hasEmbeddedWheel);
    void SetFailedState(bool failed);

    void OnCampaignSelected();
    void OnCampaignUnjoin();
    void OnCampaignInfoOpened();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(ComplexMeter, progressMeter);
    AUTHORED_REF(ButtonPresenter, detailViewButton);
    AUTHORED_REF(ButtonPresenter, campaignInfoButton);
    AUTHORED_REF(SceneObject, campaignActivityRooster);
    AUTHORED_REF(SceneObject, campaignSpecificContentObject);
    AUTHORED_REF(SceneObject, hasNegativeCriteriaObject);
    AUTHORED_REF(SceneObject, hasEmbeddedWheelObject);
    AUTHORED_REF(Material, failedImageMaterial);
    AUTHORED_REF(Fields::SpriteTogglePropertyField, failedSpriteTogglePropertyField);
};

} // namespace Vexlin::Campaigns
