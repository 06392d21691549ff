#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/awards/data/AwardModel.h"

namespace Vexlin {
class Button;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Awards {

/// One set award: its title, description, a look for its state, a date or countdown line, and the buttons
/// that claim it and show more. Claiming runs the whole claim, from the server to the celebration.
class AwardItemView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised when the user asks to see more of the award.
    Event<> ExpandButtonClicked;

    void Initialize(const AwardModelPtr& awardModel, OwnedCallback<> onClaimSuccess, int count,
                    bool trackClaimOrigin);
    /// `count` −1 leaves the plural title as it is.
    void UpdateValues(const AwardModelPtr& awardModel, int count);
    /// The model takes the instance after a claim, and the view is drawn again.
    void UpdateValues(const SetAwardInstancePtr& awardInstance);

    const AwardModelPtr& Model() const { return model; }
    void SetOnClaimSuccess(OwnedCallback<> callback) { OnClaimSuccess = std::move(callback); }
    void SetTrackClaimOrigin(bool track) { trackClaimOrigin = track; }

    OwnedCallback<> OnClaimSuccess;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLook(AwardStatus status, bool expired);
    void ShowDateLine(AwardStatus status, bool expired);
    void OnExpandClicked();
    Task<> OnClaimClicked();
    void TrackAward(const QString& eventName) const;

    AUTHORED_REF(TextItem, pluralizedAwardTitle);
    AUTHORED_REF(TextItem, title);
    AUTHORED_REF(TextItem, description);
    AUTHORED_REF(TextItem, timerText);
    AUTHORED_REF(TimerView, timer);
    AUTHORED_LIST(SceneObject, timerObjects);
    AUTHORED_REF(Redemption::RedeemableItemPanel, redeemableItemPanel);
    AUTHORED_REF(SceneObject, activeRoot);
    AUTHORED_LIST(SceneObject, claimObjects);
    AUTHORED_REF(Button, claimButton);
    AUTHORED_REF(Button, expandButton);
    AUTHORED_REF(SceneObject, expiredRoot);
    AUTHORED_REF(SceneObject, layoutGroup);

    AwardModelPtr model;
    bool trackClaimOrigin = false;
};

} // namespace Vexlin::Awards
