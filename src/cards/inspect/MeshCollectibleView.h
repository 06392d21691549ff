#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "engine/animation/Ease.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin {
class Camera;
class Light;
class MaskedPhysicsRaycaster;
class Material;
class SceneObject;
class Transform;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
} // namespace Vexlin::Collectibles

namespace Vexlin::InspectMode {

/// Inspect mode's own theater: one 3D card in front of its own camera and darkened backdrop, for a card that
/// no screen shows in 3D. It raises the card into view, frames it with the card's theater camera, and hides
/// and gives the card back when inspect mode ends.
class MeshCollectibleView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleController = Collectibles::CollectibleController;

    static constexpr float SHOW_DURATION = 0.65F;
    static constexpr float SHOW_OFFSET = 30;
    static constexpr Ease::Type REVEAL_EASING = Ease::Type::CircularOut;
    static constexpr Ease::Type FOCUS_EASING = Ease::Type::CircularInOut;
    static constexpr float DURATION = 0.25F;
    static constexpr auto ALPHA = Collectibles::MeshCardStage::ALPHA;
    static constexpr auto ShowInstant = "ShowInstant";
    static constexpr auto HideInstant = "Inspect_Default_Hide";

    explicit MeshCollectibleView(QObject* parent = nullptr);

    /// Shows the card of the model, turned to its back unless `isRotatedFront`, replacing any earlier one.
    Ref<CollectibleController> Init(Collectibles::CollectibleModelPtr collectibleModel, bool isRotatedFront);
    void Clear();
    void CreateCollectible(const Collectibles::CollectibleModelPtr& collectibleModel, bool isRotatedFront,
                           const Ref<SceneObject>& trans);
    Task<> RevealSubView(std::function<void()> beginCb, std::function<void()> endCb);
    void HideCollectible();
    void DestroyCollectible();
    /// The exit animation and the fade of the backdrop, as inspect mode starts to close.
    void BeginHide();
    void Hide();
    Task<> LerpBackgroundMaterial(bool isTheaterOn, Ease::Type type);
    Task<> TheaterUpdate();
    Task<> ShowCollectible();
    void SelectionUpdate(bool isSelected);

    Ref<Camera> SceneCamera() const;
    Ref<MaskedPhysicsRaycaster> MaskedRaycaster() const;
    Ref<Transform> LocalRoot() const;
    Ref<CollectibleController> Collectible() const { return collectibleController; }
    float BackgroundAlpha() const;
    bool TheaterIsTransitioning() const { return theaterIsTransitioning; }

private:
    void SetBackgroundAlpha(float alpha);
    void SetRigPosition(Vector3 position);
    void FireTrigger(const QString& trigger) const;

    AUTHORED_REQUIRED(SceneObject, rigRoot);
    AUTHORED_REF(Camera, sceneCamera);
    AUTHORED_REQUIRED(Camera, raycastCamera);
    AUTHORED_REF(Material, backgroundMaterial);
    AUTHORED_REF(Light, collecitbleLight);
    AUTHORED_REF(MaskedPhysicsRaycaster, maskedRaycaster);

    Ref<CollectibleController> collectibleController;
    Vector3 initialRigPos;
    Vector3 startRigPos;
    float BG_ALPHA = 0.85F;
    bool theaterIsTransitioning = false;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
};

} // namespace Vexlin::InspectMode
