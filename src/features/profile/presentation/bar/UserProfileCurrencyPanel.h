#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

#include <limits>

namespace Vexlin {
class ButtonPresenter;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfileCelebration;

/// One currency counter of the profile bar. It counts from the amount it shows to each new one over a second,
/// celebrates a rise with "+" and the difference, and holds amounts that arrive during a celebration until it
/// ends.
class UserProfileCurrencyPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float COUNT_OVER_TIME = 1.0F;
    /// No amount yet.
    static constexpr int NoAmount = std::numeric_limits<int>::min();

    using Component::Component;

    Event<> OnClick;

    /// The first amount is written at once; later ones are counted to in turn.
    void SetAmount(int currentAmount, bool interactable);
    void SetInteractable(bool interactable);

    int DisplayedAmount() const { return displayedAmount; }
    Ref<ButtonPresenter> Button() const;

protected:
    void Awake() override;

private:
    void ShowNext();
    Routine Count(int from, int to, bool celebrates, int number);
    void ShowValue(int value);
    void HandleCelebrationComplete();

    AUTHORED_REQUIRED(ButtonPresenter, button);
    /// Without it a rise is counted as a fall is, and the next amount never waits.
    AUTHORED_REF(ProfileCelebration, celebration);
    AUTHORED_REQUIRED(TextItem, text);
    AUTHORED_REF(SceneObject, showOnInteractable);

    int displayedAmount = NoAmount;
    QList<int> amountQueue;
    bool celebrationCompete = true;
    int countNumber = 0;
};

} // namespace Vexlin::Profile
