#pragma once

#include "features/missions/presentation/lists/BaseMissionsView.h"

namespace Vexlin {
class RecycleScrollCell;
class RecycleScrollView;
class ScrollRect;
class TabMissionItemDefinitionSO;
} // namespace Vexlin

namespace Vexlin::Missions {

/// The list of one mission tab: a recycling list whose cells ask for their missions by position and take
/// the first look that fits each, its empty content, and its title with the time left in the tab's period.
class TabMissionsView : public BaseMissionsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseMissionsView::BaseMissionsView;

    /// With this list, `hideIfEmpty` means the opposite: stay shown when there is nothing to list.
    void Initialize(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                    const QString& sectionTitle, DateTime expirationTime, bool hideIfEmpty,
                    ClaimCallback claimCb, OwnedCallback<> expireCb,
                    const TabBaseDataObject* tabDataObject) override;
    void PopulateMissions(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                          const ClaimCallback& claimCb) override;
    void Clear() override;

    /// The first look whose missions this is, else the default.
    Ref<TabMissionItemDefinitionSO> DefinitionFilter(const Mission& mission) const;
    void RefreshList();
    void ShowEmpty();
    void Hide();

    bool HasMissions() const;
    const QList<MissionPtr>& ListedMissions() const { return myMissions; }
    Ref<ScrollRect> GetScrollRect() const;

protected:
    void Awake() override;
    void OnEnable() override { RefreshList(); }

private:
    void OnCellAdded(const Ref<RecycleScrollCell>& cell, int index);
    void OnCanAddCell(int index);
    void InitCell(const Ref<RecycleScrollCell>& cell, int index);

    AUTHORED_REF(TabMissionItemDefinitionSO, defaultMissionItemDefinition);
    AUTHORED_LIST(TabMissionItemDefinitionSO, missionItemDefinitions);
    AUTHORED_REQUIRED(RecycleScrollView, myRecycleScrollView);

    const TabBaseDataObject* myDataObject = nullptr;
    QList<MissionPtr> myMissions;
    bool holdsList = false;
    ClaimCallback passedClaimCB;
    QString passedCollectiblesCacheTag;
};

} // namespace Vexlin::Missions
