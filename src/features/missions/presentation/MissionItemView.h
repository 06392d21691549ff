#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/missions/data/Mission.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Missions {

/// One mission in a list: its title, what it asks, the progress counted so far, its reward, and a claim
/// button once done or a button that leads to where it is done.
class MissionItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(MissionPtr mission);
    const MissionPtr& GetMission() const { return mission; }

    OwnedCallback<MissionPtr> OnClaim;

    /// 0 to 1.
    OBSERVABLE(float, progress, Progress, 0);

protected:
    void Awake() override;

private:
    void Go();

    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REQUIRED(TextItem, description);
    AUTHORED_REQUIRED(TextItem, progressText);
    AUTHORED_REQUIRED(Button, claimButton);
    AUTHORED_REF(Button, goButton);
    AUTHORED_REF(SceneObject, claimedMark);
    AUTHORED_REF(SceneObject, requirementsRoot);
    AUTHORED_REF(Redemption::RedeemableItemPanel, rewards);

    MissionPtr mission;
};

} // namespace Vexlin::Missions
