#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Finds what lies under the pointer in content that is not laid out on the screen: a camera's 3D scene, or a
/// canvas drawn onto a mesh. While it is enabled, the pointer system asks it about every point on its
/// surface.
class Raycaster : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;
    ~Raycaster() override;

    /// Appends the hits, nearest first. It may move `event.position` into the space of what it hit.
    virtual void Raycast(PointerEventData& event, RaycastResults& results) = 0;

    /// The item on the screen through which the content is seen. Hits rank where that item is drawn, and
    /// whatever hides the item hides them. Without one they rank behind everything flat.
    virtual QQuickItem* Surface() const { return nullptr; }

    /// Among the raycasters of one surface, the hits of a higher priority come first.
    virtual int Priority() const { return 0; }

    /// The enabled raycasters, highest priority first.
    static std::vector<Ref<Raycaster>> Registered();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vexlin
