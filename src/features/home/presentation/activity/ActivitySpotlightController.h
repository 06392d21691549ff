#pragma once

#include "core/config/FeatureState.h"
#include "engine/objects/Component.h"
#include "features/home/presentation/activity/ActivitySpotlightItem.h"

#include <QVariantList>

namespace Vexlin::Home {

class FeatureSpotlightView;

/// Home's activities module: a tile for each activity feature that exists, four a page, each with the
/// badge of what waits there and leading to that feature's screen.
class ActivitySpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The activity types the module may show, in display order.
    Q_PROPERTY(QVariantList activityTypeOrder READ ActivityTypeOrderList WRITE SetActivityTypeOrderList)

public:
    static constexpr int VisibleItemCount = 4;
    static const QList<ActivityType> DefaultActivityTypeOrder;

    using Component::Component;

    void FetchActivities();
    void UpdateSection(ActivityType type);
    void UpdateAllSections();
    /// Whether the type's tile exists at all.
    static bool IsFeatureOn(ActivityType type);
    void OnViewActivity(ActivityType type);

    const QList<std::shared_ptr<ActivitySpotlightData>>& Data() const { return data; }

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    QVariantList ActivityTypeOrderList() const;
    void SetActivityTypeOrderList(const QVariantList& types);
    /// The joint state of the module's flag and `feature`.
    static FeatureState GateState(const QString& feature);
    static void OpenCraftingTarget();

    AUTHORED_REQUIRED(FeatureSpotlightView, view);

    QList<ActivityType> activityTypeOrder = DefaultActivityTypeOrder;
    QList<std::shared_ptr<ActivitySpotlightData>> data;
    FeatureState featureState = FeatureState::Off;
};

} // namespace Vexlin::Home
