#include "ui/widgets/art/GyroRotation.h"

#include "core/motion/GyroscopeManager.h"

namespace Vexlin {

void GyroRotation::OnEnable() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->Register(this, &GyroRotation::OnGyroUpdate);
    }
}

void GyroRotation::OnDisable() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->Deregister(this, &GyroRotation::OnGyroUpdate);
    }
}

void GyroRotation::OnGyroUpdate(const GyroscopeData& data) {
    // The device's z axis turns the object about its y axis, and the device's y about its z.
    const Vector3 tilt = data.calculatedAttitude.EulerAngles();
    const Quaternion turn =
        Quaternion::Euler(-tilt.x * axisWeight.x, tilt.z * axisWeight.y, -tilt.y * axisWeight.z);
    Transform::Of(this)->SetLocalRotation(initRotation * turn);
}

} // namespace Vexlin
