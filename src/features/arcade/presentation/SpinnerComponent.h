#pragma once

#include "engine/animation/Ease.h"
#include "engine/objects/Component.h"

namespace Vexlin::Arcade {

class PrizeWheelView;

/// Turns the prize wheel's disc for five seconds along the second of its curves, so that it comes to rest
/// with the won slot under the pointer: slot i rests at the angle per slot times i.
class SpinnerComponent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float TimeToSpinSeconds = 5.0F;

    using Component::Component;

    /// The index of the prize the wheel stopped on.
    Event<int> WheelSpinComplete;

    void StartSpinWheel(int prizeIndex);
    bool isSpinning() const { return spinning; }
    float AnglePerItem() const { return anglePerItem; }

    /// The angle per slot: the whole degrees of 360 / count, 0 without slots.
    static float AngleFor(int slotCount);
    /// A curve's value at `progress`, reaching 1 at its end fraction.
    static float Evaluate(Ease::Type curve, float end, float progress);

protected:
    void Start() override;
    void Update() override;

private:
    void SpinTheWheel(float time, float maxAngle, int prizeIndex);
    void Step();
    float Curve(float progress) const;

    /// Easing curves by `Ease` type; the spin reads the second.
    AUTHORED(QList<int>, animationCurves);
    /// Where each curve reaches 1, as a share of the spin.
    AUTHORED(QList<qreal>, curveEnds);
    AUTHORED_REQUIRED(SceneObject, spinner);
    AUTHORED_REQUIRED(PrizeWheelView, prizeWheelView);

    bool spinning = false;
    float anglePerItem = 0;
    float elapsed = 0;
    float duration = 0;
    float startAngle = 0;
    float target = 0;
    int prize = 0;
};

} // namespace Vexlin::Arcade
