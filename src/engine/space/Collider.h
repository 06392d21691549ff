#pragma once

#include "engine/geometry/Ray.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Mesh.h"
#include "engine/space/EnabledList.h"

#include <QMatrix4x4>

namespace Vexlin {

class Collider;

/// Where a ray met a collider, in the world.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Vector2 textureCoord;
};

/// A shape that rays can hit while it is enabled. Like a drawn mesh, it is hit only from its front.
class Collider : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    std::optional<RaycastHit> Raycast(const Ray& ray);
    /// The same, with the placing of the collider's object in the world known already.
    std::optional<RaycastHit> Raycast(const Ray& ray, const QMatrix4x4& toWorld);

protected:
    /// In the object's own space; null for none.
    virtual MeshPtr Shape() const = 0;

    void OnEnable() override { entry.Join(); }
    void OnDisable() override { entry.Leave(); }

private:
    EnabledList<Collider>::Entry entry{this};
};

} // namespace Vexlin
