#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/missions/business/TabMissionFilter.h"
#include "features/missions/presentation/lists/BaseMissionsController.h"
#include "ui/navigation/tabs/TabDefinitions.h"

namespace Vexlin {
class TabMissionSO;
} // namespace Vexlin

namespace Vexlin::Missions {

class TabMissionsView;

/// The controller of one mission tab. Every tab hears every set of missions the manager announces and lists
/// those that pass its filter, tells the tab bar whether it has any, and, when the screen comes back, fetches
/// the missions again and brings the tab of claimable missions to the front while any can be claimed.
class TabMissionsController : public BaseMissionsController, public ITabViewController {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseMissionsController::BaseMissionsController;

    QString CacheTag() const override { return "TabMissionsController"; }

    void OnSceneFocus() override;
    void TabSetUp(const Ref<TabBaseScriptableObject>& unTypedFilter, int index,
                  TabCallbacks callbacks) override;
    void MultiTabSetUp(const Value& dataBlob, int index, const Ref<BaseTabItem>& tabItem,
                       TabCallbacks callbacks) override;
    void HideView() override;
    void ShowView() override;

    bool HasMissions() const;
    Task<> TabMissionsReceived(MissionsPtr missions);
    Task<> OnFocusRefresh(bool forceSwitch);

    const Ref<TabMissionsView>& View() const { return view; }
    bool IsShown() const { return isShown; }

protected:
    void OnDestroy() override;
    void OnBeforeMissionsUpdate() override {}
    void OnMissionsReceived(MissionsPtr missions) override { TabMissionsReceived(std::move(missions)); }
    void ShowLoading() override;
    bool RefreshesOnEnable() const override { return isSetup && isShown; }

private:
    /// The tab's list, made on first need.
    void MakeView();
    bool InteractiveIfEmpty() const;
    void InitializeView(const QList<MissionPtr>& filtered, DateTime expiration);

    AUTHORED_REF(TabBaseScriptableObject, claimableMissionSO);
    AUTHORED_TEMPLATE(missionViewTemplate);
    /// Where the list is made.
    AUTHORED_REQUIRED(SceneObject, viewParent);

    OwnedCallback<int, bool, std::optional<int>> changeState;
    OwnedCallback<const Ref<TabBaseScriptableObject>&> myChangeToTabType;
    OwnedCallback<int, bool> myTabInteractivity;
    Ref<TabMissionSO> myTabMissionSo;
    std::optional<TabMissionFilter> myFilter;
    const TabBaseDataObject* myDataObject = nullptr;
    Ref<TabMissionsView> view;
    int indexInTabBar = -1;
    bool isSetup = false;
    bool isShown = false;
};

} // namespace Vexlin::Missions
