#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/missions/data/Mission.h"

namespace Vexlin {
class EnhanceablePanel;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Missions {

class MissionItemView;

/// One section of the sectioned missions list: its title, the time left in its period, and its missions
/// or its empty content. It folds open or shut as the user last left it, remembered under its title.
class MissionsView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ClaimCallback = OwnedCallback<MissionPtr>;

    using Component::Component;

    /// `expirationTime` is the end of the section's period; the largest date is none.
    void Initialize(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                    const QString& sectionTitle, DateTime expirationTime, bool hideIfEmpty,
                    ClaimCallback claimCb, OwnedCallback<> expireCb);
    void PopulateMissions(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                          const ClaimCallback& claimCb);
    void Clear();

    bool HasMissions() const { return !missionViews.isEmpty(); }
    const QList<Ref<MissionItemView>>& MissionViews() const { return missionViews; }
    const QString& SectionTitleKey() const { return sectionTitleKey; }

protected:
    void Awake() override;

private:
    void OnMinimize();
    void OnMaximize();
    void RememberExpansion(bool expanded);

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(TimerView, timer);
    AUTHORED_REQUIRED(SceneObject, listRoot);
    AUTHORED_REQUIRED(SceneObject, emptyRoot);
    AUTHORED_REQUIRED(SceneObject, itemParent);
    AUTHORED_TEMPLATE(missionViewTemplate);
    AUTHORED_REF(EnhanceablePanel, expandablePanel);

    QList<Ref<MissionItemView>> missionViews;
    QString sectionTitleKey;
    bool restoring = false;
    bool designExpanded = true;
};

} // namespace Vexlin::Missions
