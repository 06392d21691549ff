#pragma once

#include "core/motion/GyroscopeData.h"
#include "engine/space/Transform.h"

namespace Vexlin {

/// Turns its object as the device is tilted, while it is enabled. A weight of 0 leaves out that axis.
class GyroRotation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Takes the device's attitude relative to its calibration.
    void OnGyroUpdate(const GyroscopeData& data);

protected:
    void Awake() override { initRotation = Transform::Of(this)->LocalRotation(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    AUTHORED(Vexlin::Vector3, axisWeight, Vector3::One());
    Quaternion initRotation;
};

} // namespace Vexlin
