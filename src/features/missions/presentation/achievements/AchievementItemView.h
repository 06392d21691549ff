#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/missions/data/Mission.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Missions {

/// One medal: its title, how far it has come and, once won, the day it was won; a tap can open it.
class AchievementItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Without `viewCb` the view has no action.
    void Initialize(const MissionPtr& mission, OwnedCallback<int> viewCb, int index);
    void SetTitle(const QString& title);
    void SetProgress(int completedCount, int total, Mission::MissionStatus status,
                     const QString& completedDate);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, progressText);
    AUTHORED_REF(Button, viewButton);
    AUTHORED_REF(TextItem, completionDateText);

    OwnedCallback<int> view;
    int index = -1;
};

/// One page of the medal detail.
class AchievementItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const MissionPtr& mission);
    const MissionPtr& GetMission() const { return mission; }

private:
    AUTHORED_REQUIRED(AchievementItemView, achievementItemView);

    MissionPtr mission;
};

} // namespace Vexlin::Missions
