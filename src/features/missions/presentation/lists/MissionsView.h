#pragma once

#include "engine/objects/ObjectTemplate.h"
#include "features/missions/presentation/lists/BaseMissionsView.h"

namespace Vexlin {
class EnhanceablePanel;
} // namespace Vexlin

namespace Vexlin::Missions {

class MissionItemView;

/// One section of the sectioned missions list: its title, the time left in its period, and its missions
/// or its empty content. It folds open or shut as the user last left it, remembered under its title.
class MissionsView : public BaseMissionsView {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseMissionsView::BaseMissionsView;

    void Initialize(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                    const QString& sectionTitle, DateTime expirationTime, bool hideIfEmpty,
                    ClaimCallback claimCb, OwnedCallback<> expireCb,
                    const TabBaseDataObject* tabDataObject = nullptr) override;
    void PopulateMissions(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                          const ClaimCallback& claimCb) override;
    void Clear() override;

    bool HasMissions() const { return !missionViews.isEmpty(); }
    const QList<Ref<MissionItemView>>& MissionViews() const { return missionViews; }

protected:
    void Awake() override;

private:
    void OnMinimize();
    void OnMaximize();
    void RememberExpansion(bool expanded);

    AUTHORED_REQUIRED(SceneObject, itemParent);
    AUTHORED_TEMPLATE(missionViewTemplate);
    AUTHORED_REF(EnhanceablePanel, expandablePanel);

    QList<Ref<MissionItemView>> missionViews;
    bool restoring = false;
    bool designExpanded = true;
};

} // namespace Vexlin::Missions
