#pragma once

#include "engine/space/Renderer.h"
#include "engine/space/Transform.h"

#include <QVector4D>

namespace Vexlin {

/// Tells a liquid's shader where its surface is: in the plane through this object, across its up axis.
class LiquidPlane : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Update() override {
        const Ref<Transform> transform = Transform::Of(this);
        const Vector3 normal = transform->Up().Normalized();
        liquidRenderer->GetMaterial()->SetVector(
            "_Plane", {normal.ToQt(), -Vector3::Dot(normal, transform->Position())});
    }

private:
    AUTHORED_REF(Renderer, liquidRenderer);
};

} // namespace Vexlin
