#pragma once

#include "engine/objects/Ref.h"
#include "engine/space/Renderer.h"

namespace Vexlin {

/// All that a camera sees at one moment. Two equal shots give the same picture, so the second is not drawn.
struct CameraShot {
    struct Subject {
        Ref<Renderer> renderer;
        quint64 revision = 0;
        QMatrix4x4 toWorld;
        QList<SurfaceLight> lights;

        bool operator==(const Subject&) const = default;
    };

    QSizeF size;
    QMatrix4x4 cameraToWorld;
    /// From the camera's space to the picture, which reaches from -1 to 1 both ways.
    QMatrix4x4 projection;
    float nearPlane = 0;
    float farPlane = 0;
    Color background;
    /// The picture to paint over.
    TexturePtr underlay;
    Ref<Material> sky;
    std::vector<Subject> subjects;

    /// From the world to the item that shows the shot.
    QMatrix4x4 WorldToItem() const;
    /// In the order of drawing: by render queue, then from far to near.
    std::vector<Surface> Surfaces() const;

    bool operator==(const CameraShot&) const = default;

private:
    std::vector<Surface> Backdrop() const;
};

} // namespace Vexlin
