/*
 * Turns the records of one socket message into models that are also toasters. The constructors
 * walk the lists by kind, and AddModels puts each model both in the list of its kind and in the
 * common list that ToasterManager hands on. The models then supply localized text and analytics
 * when the toaster is shown or tracked.
 */
#include "ui/toasters/WebSocketEventModel.h"

#include "core/localization/I2Loc.h"
#include "ui/toasters/ToasterPorts.h"

namespace Vexlin {
namespace {

template <class Model, class Item>
void AddModels(const std::optional<QList<Item>>& items, std::optional<QList<std::shared_ptr<Model>>>& models,
               QList<IToasterPtr>& toasters) {
    if (!items) {
        return;
    }
    models.emplace();
    for (const Item& item : *items) {
        // One shared object serves both lists, so it lives as long as either of them, or a view
        // showing it, still holds it.
        const auto model = std::make_shared<Model>(item);
        models->append(model);
        toasters.append(model);
    }
}

} // namespace

QStringList WebSocketCampaignBaseModel::GenerateAnalyticsData() const {
    QStringList data;
    data.reserve(ANALYTICS_LIST_SIZE);
    // Each name must be followed directly by its value, as the controller reads the list in twos.
    data << "campaign_id" << base.CampaignId << "campaign_title" << base.CampaignTitle << "deeplink"
         << base.Deeplink;
    return data;
}

QStringList WebSocketCampaignRequirementBaseModel::GenerateAnalyticsData() const {
    // Extends the campaign's three pairs with three more, so the list grows from 6 entries to 12.
    QStringList data = WebSocketCampaignBaseModel::GenerateAnalyticsData();
    data << "campaign_tracked_type" << requirement.TrackedType << "campaign_required_count"
         << QString::number(requirement.RequiredCount) << "campaign_completed_count"
         << QString::number(requirement.CompletedCount);
    return data;
}

QString WebSocketCampaignRequirementBaseModel::GenericRequirementText() const {
    const auto& describe = ToasterPorts::GenericRequirementText;
    // While the port is unset the text is empty, and the bodies below are built with an empty
    // argument.
    return describe ? describe(requirement.TrackedType, requirement.RequiredCount) : QString();
}

QString WebSocketCampaignRequirementStartedModel::Body() const {
    return I2Loc::Get("Notifications/TOASTER_CAMPAIGN_REQUIREMENT_STARTED", {GenericRequirementText()});
}

QString WebSocketCampaignRequirementCompletedModel::Body() const {
    return I2Loc::Get("Notifications/TOASTER_CAMPAIGN_REQUIREMENT_COMPLETED", {GenericRequirementText()});
}

QStringList WebSocketCampaignTierCompletedModel::GenerateAnalyticsData() const {
    QStringList data = WebSocketCampaignBaseModel::GenerateAnalyticsData();
    // Two more pairs, which makes 10 entries.
    data << "campaign_tier_id" << tier.TierId << "campaign_tier_number" << QString::number(tier.TierNum);
    return data;
}

QString WebSocketCampaignTierCompletedModel::Body() const {
    return I2Loc::Get("Notifications/TOASTER_CAMPAIGN_TIER_COMPLETED", {tier.TierNum});
}

QString WebSocketCampaignJoinedModel::Title() const {
    return I2Loc::Get("Notifications/TOASTER_CAMPAIGN_JOINED_TITLE");
}

QString WebSocketCampaignJoinedModel::Body() const {
    // The campaign's title goes into the body here, since Title is a fixed phrase for this kind.
    return I2Loc::Get("Notifications/TOASTER_CAMPAIGN_JOINED_BODY", {BaseData().CampaignTitle});
}

WebSocketCampaignEventModel::WebSocketCampaignEventModel(const WebSocketCampaignEventDTO& data) {
    // The order of these calls sets the order in which the toasters reach the controller, and so
    // the order in which they take their turns.
    AddModels(data.RequirementStarted, RequirementStartedModels, Toasters);
    AddModels(data.RequirementCompleted, RequirementCompletedModels, Toasters);
    AddModels(data.TierCompleted, TierCompletedModels, Toasters);
    AddModels(data.Joined, JoinedModels, Toasters);
}

WebSocketEventModel::WebSocketEventModel(WebSocketEventDTO data) : Data(std::move(data)) {
    // Reads the member, because the parameter has already been moved from.
    if (Data.CampaignEventDTO) {
        CampaignEventModel = std::make_shared<WebSocketCampaignEventModel>(*Data.CampaignEventDTO);
    }
}

} // namespace Vexlin
