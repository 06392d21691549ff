#pragma once

#include "engine/space/Transform.h"

namespace Vexlin {

/// Keeps its object in space upright, however its parents turn.
class AlignRotationToWorld : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(bool, snapRotationToWorld, SnapRotationToWorld, true);

protected:
    void Update() override {
        if (SnapRotationToWorld()) {
            Transform::Of(this)->SetRotation(Quaternion::Identity());
        }
    }
};

} // namespace Vexlin
