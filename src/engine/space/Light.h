#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Surface.h"
#include "engine/space/EnabledList.h"
#include "engine/space/RenderLayer.h"

#include <QColor>

namespace Vexlin {

/// Lights the surfaces whose shader asks for light, such as `Lit`. It casts no shadow.
class Light : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A directional light shines along its object's forward axis, from afar.
    enum class Kind { Directional, Point };
    Q_ENUM(Kind)

    OBSERVABLE(Kind, kind, LightKind, Kind::Directional);
    OBSERVABLE(QColor, color, LightColor, Qt::white);
    OBSERVABLE(float, intensity, Intensity, 1);
    /// The distance at which a point light has faded out.
    OBSERVABLE(float, range, Range, 10);
    OBSERVABLE(int, cullingMask, CullingMask, RenderLayer::Everything);

    using Component::Component;

    SurfaceLight ForSurfaces() const;

protected:
    void OnEnable() override { entry.Join(); }
    void OnDisable() override { entry.Leave(); }

private:
    EnabledList<Light>::Entry entry{this};
};

} // namespace Vexlin
