#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/missions/data/Mission.h"

#include <array>

namespace Vexlin {
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Missions {

class MissionsView;

/// The sectioned missions list, which came before the tabs: a section for each period, the permanent
/// missions first, with the missions ready to claim and the first steps in sections of their own. It
/// listens to the manager while it shows and rebuilds from every set announced; a pull fetches again.
class MissionsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto CacheTag = "MissionsController";
    static constexpr std::array missionOrder{
        Mission::MissionPeriodicity::Foreverly, Mission::MissionPeriodicity::Daily,
        Mission::MissionPeriodicity::Weekly, Mission::MissionPeriodicity::Monthly,
        Mission::MissionPeriodicity::Yearly};

    using Component::Component;

    /// The section's title, or empty and logged for a periodicity without one.
    static QString DeterminePeriodicityString(Mission::MissionPeriodicity periodicity);

    /// The next read of the manager fetches; the list shows what it announces.
    void Refresh(bool showLoading);
    Task<> RefreshAsync(bool showLoading);
    Task<> OnClaimMission(MissionPtr mission);
    const QList<Ref<MissionsView>>& PeriodViews() const { return missionsViews; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBeforeMissionsUpdate();
    void OnMissionsReceived(MissionsPtr missions);
    void OnPullToRefresh() { Refresh(true); }

    AUTHORED_REQUIRED(SceneObject, loadingScreen);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED_REQUIRED(MissionsView, claimMissionsView);
    AUTHORED_REQUIRED(MissionsView, ftueMissionsView);
    AUTHORED_REQUIRED(SceneObject, sectionParent);
    AUTHORED_TEMPLATE(missionsViewTemplate);

    QList<Ref<MissionsView>> missionsViews;
    /// The latest refresh, which alone hides the overlay.
    int refreshNumber = 0;
};

} // namespace Vexlin::Missions
