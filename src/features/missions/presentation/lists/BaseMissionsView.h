#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/missions/data/Mission.h"

namespace Vexlin {
class TabBaseDataObject;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Missions {

/// What every group of missions shares: a title, the time left in its period, and its missions or its empty
/// content.
class BaseMissionsView : public Component {
    Q_OBJECT

public:
    using ClaimCallback = OwnedCallback<MissionPtr>;

    using Component::Component;

    /// `expirationTime` is the end of the period, the largest date none. `tabDataObject` is the tab's
    /// details on the mission tabs, and none elsewhere.
    virtual void Initialize(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                            const QString& sectionTitle, DateTime expirationTime, bool hideIfEmpty,
                            ClaimCallback claimCb, OwnedCallback<> expireCb,
                            const TabBaseDataObject* tabDataObject) = 0;
    virtual void PopulateMissions(const QList<MissionPtr>& missions, const QString& collectiblesCacheTag,
                                  const ClaimCallback& claimCb) = 0;
    virtual void Clear() = 0;

    const QString& SectionTitleKey() const { return sectionTitleKey; }

    /// Only what can still be done or claimed, by instance id as text.
    static QList<MissionPtr> Listed(const QList<MissionPtr>& missions);

protected:
    /// Counts down to the end of the period while it lies ahead.
    void ShowTimer(DateTime expirationTime, const OwnedCallback<>& expireCb);

    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TimerView, timer);
    AUTHORED_REQUIRED(SceneObject, listRoot);
    AUTHORED_REQUIRED(SceneObject, emptyRoot);

    QString sectionTitleKey;
};

} // namespace Vexlin::Missions
