#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/missions/data/Mission.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"

namespace Vexlin {
class BadgedTab;
class TabMissionSO;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Missions {

class MissionItemView;

/// The missions screen: a tab for each kind of mission (ready to claim, daily, weekly, monthly, first steps),
/// the selected tab's missions with the time until they expire, and the claims. It holds no missions itself:
/// while it shows it listens to the manager and rebuilds from every set the manager announces. It opens on
/// the claimable tab while anything can be claimed.
class MissionsSceneController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScreenControllerBase::ScreenControllerBase;

    void Initialize(const Value&) override {}

    int SelectedTab() const { return selected; }
    void SelectTab(int index);
    Task<> ClaimMission(MissionPtr mission);

protected:
    void Awake() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;
    void OnCanvasVisible() override;
    void OnCanvasInvisible() override;

private:
    void OnBeforeMissionsUpdate();
    void OnMissionsReceived(MissionsPtr received);
    void ShowTabs();
    void ShowMissions();
    QList<MissionPtr> MissionsOf(int tab);

    AUTHORED_LIST(TabMissionSO, tabs);
    AUTHORED_REF(TabMissionSO, claimableMissionSO);
    AUTHORED_REQUIRED(SceneObject, tabParent);
    AUTHORED_TEMPLATE(tabTemplate);
    AUTHORED_REQUIRED(SceneObject, itemParent);
    AUTHORED_TEMPLATE(itemTemplate);
    AUTHORED_REQUIRED(SceneObject, emptyRoot);
    AUTHORED_REF(TextItem, emptyText);
    AUTHORED_REQUIRED(SceneObject, loadingRoot);
    AUTHORED_REF(SceneObject, expiryRoot);
    AUTHORED_REF(TimerView, expiryTimer);

    MissionsPtr missions;
    QList<Ref<BadgedTab>> tabButtons;
    QList<Ref<MissionItemView>> items;
    int selected = -1;
    bool switchedToClaimable = false;
};

} // namespace Vexlin::Missions
