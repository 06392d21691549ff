#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/missions/presentation/lists/BaseMissionsController.h"

#include <array>

namespace Vexlin::Missions {

class MissionsView;

/// The sectioned missions list, which came before the tabs: a section for each period, the permanent
/// missions first, with the missions ready to claim and the first steps in sections of their own. It
/// listens to the manager while it shows and rebuilds from every set announced; a pull fetches again.
class MissionsController : public BaseMissionsController {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::array missionOrder{
        Mission::MissionPeriodicity::Foreverly, Mission::MissionPeriodicity::Daily,
        Mission::MissionPeriodicity::Weekly, Mission::MissionPeriodicity::Monthly,
        Mission::MissionPeriodicity::Yearly};

    using BaseMissionsController::BaseMissionsController;

    QString CacheTag() const override { return "MissionsController"; }
    const QList<Ref<MissionsView>>& PeriodViews() const { return missionsViews; }

protected:
    void Awake() override;
    void OnBeforeMissionsUpdate() override { ShowLoading(); }
    void OnMissionsReceived(MissionsPtr missions) override;

private:
    AUTHORED_REQUIRED(MissionsView, claimMissionsView);
    AUTHORED_REQUIRED(MissionsView, ftueMissionsView);
    AUTHORED_REQUIRED(SceneObject, sectionParent);
    AUTHORED_TEMPLATE(missionsViewTemplate);

    QList<Ref<MissionsView>> missionsViews;
};

} // namespace Vexlin::Missions
