/*
 * Turns raw widget records into typed models. CreateTypedModel picks the class from the record's
 * type; the constructor stores the record in the base, and Parse then reads the kind's own fields
 * from "data". When that fails the model still exists, with empty or default values, so null from
 * CreateTypedModel means an unknown kind and not a bad payload.
 */
#include "features/articles/data/WidgetModels.h"

#include "core/logging/VELog.h"
#include "core/session/SessionPorts.h"
#include "core/time/DateTimeUtility.h"
#include "engine/records/Json.h"
#include "engine/records/JsonText.h"

namespace Vexlin::Articles {

// Defined here and not in the header, so it can be instantiated only in this file. Data that is
// not an object is refused before FromValue sees it.
template <class T>
std::optional<T> WidgetModel::Parse() const {
    try {
        if (!widgetData.Data.AsMap()) {
            throw JsonError("Expected an object at $.data");
        }
        return FromValue<T>(widgetData.Data);
    } catch (const FormatError& error) {
        VELog::LogError(QStringLiteral("COULDN'T PARSE WIDGET JSON!' ") +
                        QString::fromStdString(error.what()));
        if (SessionPorts::Popups) {
            SessionPorts::Popups->DisplayServerErrorPopup();
        }
        return std::nullopt;
    }
}

TextWidgetModel::TextWidgetModel(WidgetData data) : WidgetModel(std::move(data)) {
    // Parse reads the base's `widgetData`; the parameter has already been moved from.
    parsed = Parse<WidgetTextData>();
}

LinkWidgetModel::LinkWidgetModel(WidgetData data) : WidgetModel(std::move(data)) {
    parsed = Parse<WidgetLinkData>();
}

CollectibleShowcaseWidgetModel::CollectibleShowcaseWidgetModel(WidgetData data)
    : WidgetModel(std::move(data)) {
    parsed = Parse<WidgetCollectibleData>();
}

ClaimableWidgetModel::ClaimableWidgetModel(WidgetData data) : WidgetModel(std::move(data)) {
    const std::optional<WidgetClaimableData> parsed = Parse<WidgetClaimableData>();
    if (!parsed) {
        // Leaves Redeemable empty and Status at COMING_SOON.
        return;
    }
    Redeemable.emplace(parsed->Redeemable, std::nullopt);
    ExpirationDate = parsed->ExpirationDate;
    // Without a date the reward counts as open from this moment. Must be set before Status, which
    // is worked out from it.
    AvailableAt = parsed->AvailableAt.value_or(DateTimeUtility::UtcNow());
    Title = parsed->Title;
    // Taken from the outer record, because the Id that `parsed` inherits belongs to the inner
    // "data" object.
    ID = widgetData.Id;
    Status = GetWidgetDataStatus(widgetData, AvailableAt);
}

ClaimableWidgetModel::StatusCode ClaimableWidgetModel::GetWidgetDataStatus(const WidgetData& widgetData,
                                                                           const DateTime& availableTime) {
    // Also the result for an unknown text, which is logged below.
    StatusCode status = StatusCode::EXPIRED;
    if (widgetData.Status == "unclaimed") {
        status = StatusCode::UNCLAIMED;
    } else if (widgetData.Status == "claimed") {
        status = StatusCode::ALREADY_CLAIMED;
    } else if (widgetData.Status != "expired") {
        VELog::LogError("Claimable widget status code: " + widgetData.Status);
    }
    // Comes last so that it wins: "unclaimed" with a start one hour ahead gives COMING_SOON.
    if (availableTime > DateTimeUtility::UtcNow()) {
        return StatusCode::COMING_SOON;
    }
    return status;
}

WidgetModelPtr CreateTypedModel(const WidgetData& data) {
    const QString& type = data.Type;
    if (type == WidgetTypes::Text) {
        return std::make_shared<TextWidgetModel>(data);
    }
    if (type == WidgetTypes::Image) {
        return std::make_shared<ImageWidgetModel>(data);
    }
    if (type == WidgetTypes::Link) {
        return std::make_shared<LinkWidgetModel>(data);
    }
    if (type == WidgetTypes::Collectible) {
        return std::make_shared<CollectibleShowcaseWidgetModel>(data);
    }
    if (type == WidgetTypes::Video) {
        return std::make_shared<VideoWidgetModel>(data);
    }
    if (type == WidgetTypes::Claimable) {
        return std::make_shared<ClaimableWidgetModel>(data);
    }
    return nullptr;
}

} // namespace Vexlin::Articles
