#pragma once

#include "ui/widgets/badges/ActivityType.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace Vexlin {

namespace ToasterKinds {
Q_NAMESPACE
QML_NAMED_ELEMENT(Toaster)

/// The look of a toaster: a plain banner, or one that leads somewhere with a button.
enum class PanelType { Standard = 0, CTA = 1 };
Q_ENUM_NS(PanelType)

/// The picture beside a toaster's words.
enum class IconType { None = 0, CampaignRequirementComplete = 1, CampaignTierComplete = 2 };
Q_ENUM_NS(IconType)

} // namespace ToasterKinds

/// What one toaster says, and where its link leads.
class IToaster {
public:
    virtual ~IToaster() = default;

    virtual QString Title() const = 0;
    virtual QString Body() const = 0;
    /// Empty when the toaster leads nowhere.
    virtual QString Deeplink() const = 0;
    virtual ToasterKinds::PanelType Panel() const = 0;
    virtual ToasterKinds::IconType Icon() const = 0;
    /// The activity whose badge the news changes, if any.
    virtual std::optional<ActivityType> IncreasedActivity() const = 0;
    /// Names and values, one after the other.
    virtual QStringList AnalyticsData() const = 0;
};

using IToasterPtr = std::shared_ptr<const IToaster>;

/// One toaster waiting for, or on, the screen.
struct ToasterData {
    using PanelType = ToasterKinds::PanelType;
    using IconType = ToasterKinds::IconType;

    QString Title() const { return toaster->Title(); }
    QString Body() const { return toaster->Body(); }
    QString Deeplink() const { return toaster->Deeplink(); }
    PanelType Panel() const { return toaster->Panel(); }
    IconType Icon() const { return toaster->Icon(); }
    bool HasLink() const { return !Deeplink().isEmpty(); }

    IToasterPtr toaster;
};

} // namespace Vexlin
