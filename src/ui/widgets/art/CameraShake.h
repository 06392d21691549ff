#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

/// Lets an animation shake a camera, or a flat item such as a whole screen.
class CameraShake : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void CallShake();

private:
    Routine Shake();
    void Displace(Vector2 offset);

    /// The own object, unless another is named.
    AUTHORED_REF(SceneObject, target);
    Routine shaking;
    Vector2 displacement;
};

} // namespace Vexlin
