#pragma once

#include "engine/space/Transform.h"

namespace Vexlin {

/// Turns its object as the device is tilted.
class GyroRotation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Takes the device's attitude relative to its calibration.
    void OnGyroUpdate(Quaternion calculatedAttitude) {
        const Vector3 tilt = calculatedAttitude.EulerAngles();
        const Quaternion turn =
            Quaternion::Euler(-tilt.x * axisWeight.x, tilt.z * axisWeight.y, -tilt.y * axisWeight.z);
        Transform::Of(this)->SetLocalRotation(initRotation * turn);
    }

protected:
    void Awake() override { initRotation = Transform::Of(this)->LocalRotation(); }

private:
    AUTHORED(Vexlin::Vector3, axisWeight, Vector3::One());
    Quaternion initRotation;
};

} // namespace Vexlin
