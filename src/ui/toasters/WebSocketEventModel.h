#pragma once

#include "core/events/IEvent.h"
#include "ui/toasters/IToaster.h"
#include "ui/toasters/WebSocketEventDTO.h"

namespace Vexlin {

/// A campaign event of the live-events socket.
class WebSocketCampaignBaseModel {
public:
    /// The entries that every campaign event's analytics begin with.
    static constexpr int ANALYTICS_LIST_SIZE = 6;

    explicit WebSocketCampaignBaseModel(WebSocketCampaignBaseDTO data) : base(std::move(data)) {}
    virtual ~WebSocketCampaignBaseModel() = default;

    const WebSocketCampaignBaseDTO& BaseData() const { return base; }
    /// Names and values, one after the other.
    virtual QStringList GenerateAnalyticsData() const;

private:
    WebSocketCampaignBaseDTO base;
};

/// Progress on one requirement of a campaign.
class WebSocketCampaignRequirementBaseModel : public WebSocketCampaignBaseModel {
public:
    explicit WebSocketCampaignRequirementBaseModel(WebSocketCampaignRequirementBaseDTO data)
        : WebSocketCampaignBaseModel(data), requirement(std::move(data)) {}

    const WebSocketCampaignRequirementBaseDTO& RequirementData() const { return requirement; }
    QStringList GenerateAnalyticsData() const override;

protected:
    /// What the requirement asks for, in the campaigns' words; empty until the campaigns say.
    QString GenericRequirementText() const;

private:
    WebSocketCampaignRequirementBaseDTO requirement;
};

/// A campaign event as a toaster: titled by its campaign, leading to its link.
template <class Model>
class CampaignToaster : public Model, public IToaster {
public:
    using Model::Model;

    QString Title() const override { return this->BaseData().CampaignTitle; }
    QString Deeplink() const override { return this->BaseData().Deeplink; }
    std::optional<ActivityType> IncreasedActivity() const override { return std::nullopt; }
    QStringList AnalyticsData() const override { return this->GenerateAnalyticsData(); }
};

class WebSocketCampaignRequirementStartedModel
    : public CampaignToaster<WebSocketCampaignRequirementBaseModel> {
public:
    using CampaignToaster::CampaignToaster;

    QString Body() const override;
    ToasterKinds::PanelType Panel() const override { return ToasterKinds::PanelType::Standard; }
    ToasterKinds::IconType Icon() const override { return ToasterKinds::IconType::None; }
};

class WebSocketCampaignRequirementCompletedModel
    : public CampaignToaster<WebSocketCampaignRequirementBaseModel> {
public:
    using CampaignToaster::CampaignToaster;

    QString Body() const override;
    ToasterKinds::PanelType Panel() const override { return ToasterKinds::PanelType::Standard; }
    ToasterKinds::IconType Icon() const override {
        return ToasterKinds::IconType::CampaignRequirementComplete;
    }
    std::optional<ActivityType> IncreasedActivity() const override { return ActivityType::Campaigns; }
};

class WebSocketCampaignTierCompletedModel : public CampaignToaster<WebSocketCampaignBaseModel> {
public:
    explicit WebSocketCampaignTierCompletedModel(WebSocketCampaignTierCompletedDTO data)
        : CampaignToaster(data), tier(std::move(data)) {}

    const WebSocketCampaignTierCompletedDTO& TierData() const { return tier; }
    QStringList GenerateAnalyticsData() const override;

    QString Body() const override;
    ToasterKinds::PanelType Panel() const override { return ToasterKinds::PanelType::CTA; }
    ToasterKinds::IconType Icon() const override { return ToasterKinds::IconType::CampaignTierComplete; }
    std::optional<ActivityType> IncreasedActivity() const override { return ActivityType::Campaigns; }

private:
    WebSocketCampaignTierCompletedDTO tier;
};

class WebSocketCampaignJoinedModel : public CampaignToaster<WebSocketCampaignBaseModel> {
public:
    using CampaignToaster::CampaignToaster;

    QString Title() const override;
    QString Body() const override;
    ToasterKinds::PanelType Panel() const override { return ToasterKinds::PanelType::CTA; }
    ToasterKinds::IconType Icon() const override { return ToasterKinds::IconType::None; }
};

/// The campaign news of one message, by kind, and all of it as toasters.
struct WebSocketCampaignEventModel {
    explicit WebSocketCampaignEventModel(const WebSocketCampaignEventDTO& data);

    std::optional<QList<std::shared_ptr<WebSocketCampaignRequirementStartedModel>>> RequirementStartedModels;
    std::optional<QList<std::shared_ptr<WebSocketCampaignRequirementCompletedModel>>>
        RequirementCompletedModels;
    std::optional<QList<std::shared_ptr<WebSocketCampaignTierCompletedModel>>> TierCompletedModels;
    std::optional<QList<std::shared_ptr<WebSocketCampaignJoinedModel>>> JoinedModels;
    /// Started, completed, tiers, then joins, each in the order of the message.
    QList<IToasterPtr> Toasters;
};

/// One message of the live-events socket.
struct WebSocketEventModel {
    explicit WebSocketEventModel(WebSocketEventDTO data);

    WebSocketEventDTO Data;
    /// Absent when the message carries no campaign news.
    std::shared_ptr<const WebSocketCampaignEventModel> CampaignEventModel;
};

/// Published on the app's event bus for every message that the socket brings.
struct WebSocketEvent : IEvent {
    explicit WebSocketEvent(std::shared_ptr<const WebSocketEventModel> model) : Model(std::move(model)) {}

    std::shared_ptr<const WebSocketEventModel> Model;
};

} // namespace Vexlin
