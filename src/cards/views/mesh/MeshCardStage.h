#pragma once

#include "cards/items/InteractionLayer.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/animation/Ease.h"
#include "engine/geometry/Vector3.h"

#include <QList>
#include <QString>

namespace Vexlin {
class Camera;
class Light;
class Material;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CollectibleController;

/// What a screen that shows cards in a 3D scene of its own does to that scene and to its cards: build them
/// for space, aim the taps on their faces, fire their animator triggers, darken its backdrop and raise its
/// rig.
struct MeshCardStage {
    /// The backdrop material's darkness, from 0 (clear) up.
    static constexpr auto ALPHA = "_Alpha";

    /// Options for 3D cards of normal size that turn, follow the device's tilt and frame their own cameras.
    static CollectibleCreationDataPtr
    MeshCreationData(const QList<DisplayableItems::InteractionLayer>& layers);
    /// Touches on the card's faces are cast from this camera.
    static void SetRaycastCamera(const Ref<CollectibleController>& cc, const Ref<Camera>& camera);
    /// Nothing without a card or an animator.
    static void FireTrigger(const Ref<CollectibleController>& cc, const QString& trigger);

    /// How far a card's animator has come with the clip that a trigger starts. A trigger is taken in the
    /// next animation phase.
    enum class ClipProgress {
        /// The animator plays another clip or none, has no such clip, or there is no card or no animator.
        NotPlaying,
        Playing,
        /// The clip has ended, and its last pose holds.
        Ended,
    };
    static ClipProgress Progress(const Ref<CollectibleController>& cc, const QString& trigger);
    /// A card that has moved out of sight for a while rests: its object is inactive, so that nothing of it is
    /// drawn, updated or hit, and its faces give their textures back.
    static void Rest(const Ref<CollectibleController>& cc);
    /// Activates a resting card as it went to rest, at the end of the clip that `trigger` started (its
    /// animator starts afresh when its object is activated), and its faces draw again at once.
    static void Wake(const Ref<CollectibleController>& cc, const QString& trigger);

    /// The cameras, the rig and the light, shown or hidden together; the ray camera by its object.
    static void SetShown(const Ref<Camera>& raycastCamera, const Ref<Camera>& sceneCamera,
                         const Ref<SceneObject>& rig, const Ref<Light>& light, bool shown);
    static float Alpha(const Ref<Material>& backdrop);
    /// Darkens the backdrop; while it is clear, the picture that its material belongs to is not drawn.
    static void SetAlpha(const Ref<Material>& backdrop, float alpha);
    /// The darkness part way through a fade: `dark` times the eased progress times the progress.
    static float FadedAlpha(float dark, float progress, Ease::Type type);

    static void SetRigPosition(const Ref<SceneObject>& rig, Vector3 position);
    /// Where the rig is part way through its rise from `start` to `rest`.
    static Vector3 RisePosition(Vector3 start, Vector3 rest, float progress, Ease::Type type);
};

} // namespace Vexlin::Collectibles
