#pragma once

#include "engine/objects/Component.h"
#include "features/missions/data/Mission.h"

namespace Vexlin {
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Missions {

/// What every missions list shares: it listens to the manager while enabled, fetches again when asked or
/// pulled, runs the claims of its items and drops the cards it fetched when it goes. It holds no missions
/// itself and rebuilds from every set the manager announces.
class BaseMissionsController : public Component {
    Q_OBJECT

public:
    using Component::Component;

    /// The section's title, or empty and logged for a periodicity without one.
    static QString DeterminePeriodicityString(Mission::MissionPeriodicity periodicity);

    /// The next read of the manager fetches; the list shows what it announces.
    void Refresh(bool showLoading);
    Task<> RefreshAsync(bool showLoading);
    void OnClaimMission(MissionPtr mission);
    /// The manager's own countdown renews the missions when a period ends.
    void OnExpiration() {}
    virtual void ShowLoading();
    void HideLoading();

    /// The tag of the reward cards it fetches, the name of the list.
    virtual QString CacheTag() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnBeforeMissionsUpdate() = 0;
    virtual void OnMissionsReceived(MissionsPtr missions) = 0;
    /// Whether enabling the list fetches at once.
    virtual bool RefreshesOnEnable() const { return true; }
    void OnPullToRefresh() { Refresh(true); }

    AUTHORED_REQUIRED(SceneObject, loadingScreen);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);

private:
    Task<> Claim(MissionPtr mission);

    /// The latest refresh, which alone hides the overlay.
    int refreshNumber = 0;
};

} // namespace Vexlin::Missions
