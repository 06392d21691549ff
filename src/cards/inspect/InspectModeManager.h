#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/inspect/InspectModeInputController.h"
#include "cards/inspect/InspectModeItem.h"
#include "cards/inspect/InspectModeTypes.h"
#include "cards/inspect/InspectModeView.h"
#include "cards/items/InteractionLayer.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "engine/animation/Ease.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Quaternion.h"
#include "engine/records/Value.h"
#include "engine/tasks/Routine.h"
#include "ui/guide/GuideEvents.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vexlin {
class Camera;
class MaskedPhysicsRaycaster;
class Transform;
} // namespace Vexlin

namespace Vexlin::InspectMode {

class MeshCollectibleView;

/// The full-screen examination of one 3D card that a screen shows: frames the card with its camera, lets the
/// user spin, tilt, zoom and pan it, or reach inside it, and puts camera and card back as they were on exit.
class InspectModeManager : public MonoBehaviourSingleton<InspectModeManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Card = DisplayableItems::DisplayableItemController;
    using CardCallback = OwnedCallback<Ref<Card>>;
    using InteractionLayer = DisplayableItems::InteractionLayer;
    using Orientation = DisplayableItems::Orientation;

    enum class TransitionType { FromOrigin = 0, ItemZeroOut = 1, ItemAsIs = 2, ToOrigin = 3, Origin = 4 };

    using MonoBehaviourSingleton::MonoBehaviourSingleton;

    /// Inspects a card model in the manager's own theater view, for a screen that shows the card flat. False
    /// when nothing could be shown.
    bool Inspect(const Collectibles::CollectibleModelPtr& cm, Mode mode, bool isRotatedFront,
                 CardCallback openCompleteCallback = {}, CardCallback closeCallback = {},
                 CardCallback closeCompleteCallback = {});
    /// Inspects a card that a screen already shows in its own 3D scene, whose right, up and forward axes are
    /// those of `localRoot`. A card that is inspected already is put back first.
    void Inspect(const Ref<Card>& cc, const Ref<Camera>& sceneCamera,
                 const Ref<MaskedPhysicsRaycaster>& sceneRaycaster, const Ref<Transform>& localRoot,
                 Mode mode, CardCallback closeCallback = {}, CardCallback closeCompleteCallback = {});
    void Close();
    bool IsOpen() const { return activeInspectItem != nullptr; }

    void SetMode(Mode mode);
    Mode CurrentMode() const { return currentMode; }
    bool CanChangeMode() const { return canChangeMode; }
    void SetOrientation(Orientation orientation);
    void SetCanRotateX(bool value);
    void SetCanRotateY(bool value);
    void SetCanZoom(bool value);
    void SetCanPan(bool value);
    void SetFOV(float value);
    void ResetControls();
    void StartTransition(TransitionType type);
    bool IsTransitioning() const { return static_cast<bool>(transition) && !transition.IsCompleted(); }

    void ApplyTouch(float deltaTime, Vector2 swipe, Vector2 grab, float pinch, Vector2 touchCenter);
    void ApplyFriction(float deltaTime);
    void RefreshClippingPlane();
    void FollowInspectable();

    Ref<InspectModeInputController> InputController() const { return inputController.Get(); }
    const InspectModeItem* ActiveItem() const { return activeInspectItem.get(); }
    float NormalizedZoom() const { return normalizedZoom; }
    Vector2 NormalizedPan() const { return normalizedPan; }
    Vector2 SwipeMomentum() const { return swipeMomentum; }
    float RotationYMax() const { return rotationYMax; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct TransitionEnds {
        Vector3 position;
        float fov = 0;
        Quaternion rotationX;
        Quaternion rotationY;
    };

    void Open(const Ref<Card>& cc, const Ref<Camera>& camera, const Ref<MaskedPhysicsRaycaster>& raycaster,
              const Ref<Transform>& root, Mode mode, CardCallback closeCallback,
              CardCallback closeCompleteCallback);
    void ApplyMode();
    void CompleteClose();
    /// Closes an open inspection; takes the key while one is open, and while it is on its way back.
    bool OnBack();
    /// Puts camera and card back at once, when a new opening or the card's end leaves no time to animate.
    void CloseAtOnce();
    void OnCardDestroyed();
    Routine Transition(float time, TransitionType type);
    TransitionEnds FrameTarget(TransitionType type, const TransitionEnds& start);
    void RefreshTransition(float progress, const TransitionEnds& start, const TransitionEnds& target);
    void FinishTransition(TransitionType type, const TransitionEnds& start, const TransitionEnds& target);
    void IsTouching(bool value);
    Ref<Transform> RotationRoot(bool horizontal) const;
    /// The transform of the scene camera's object, which a turn moves at every frame.
    Ref<Transform> CameraTransform() const;
    bool InputShouldBeActive() const { return currentMode == Mode::Inspect && !guideInputLock; }
    CameraOffset AimedOffset() const;
    bool ProjectionShift() const;
    QString CollectibleId() const;
    void Track(const QString& eventKey, ValueMap pairs = {});

    void OnExit();
    void OnToggleMode();
    void OnReset();
    void OnToggleOrientation();
    void OnSetCanRotateX(bool value);
    void OnSetCanRotateY(bool value);
    void OnSetCanZoom(bool value);
    void OnSetCanPan(bool value);
    /// Inspect mode's own guide, by the name of its script: once its first step is done, the guide takes the
    /// touches until it ends.
    Ref<Guide::GuideScriptSO> Guide() const;
    bool GuideIsDiscoverable() const;
    void OnGuideStepComplete(const Guide::GuideStepCompleteEvent& event);
    void OnGuideComplete(const Guide::GuideCompleteEvent& event);

    AUTHORED_REQUIRED(InspectModeInputController, inputController);
    AUTHORED_REF(InspectModeView, view);
    /// The script of inspect mode's guide; optional.
    AUTHORED(QString, guide);
    /// The manager's own theater view, for cards inspected from their model.
    AUTHORED_REF(MeshCollectibleView, meshCollectibleView);
    AUTHORED_REQUIRED(SceneObject, inputBlocker);
    /// Shown behind the manager's own theater view; hidden when a screen's card is inspected.
    AUTHORED_REF(SceneObject, backgroundInputBlocker);
    AUTHORED(float, swipeMagnitudeMax, 0);
    AUTHORED(float, swipeSensitivity, 1);
    AUTHORED(bool, swipeUsesMomemtum, true);
    AUTHORED(Vexlin::Vector2, swipeMultiplier);
    AUTHORED(Vexlin::Vector2, swipeMomentumMax);
    AUTHORED(float, swipeFriction, 0);
    AUTHORED(Vexlin::Vector2, screenBorderOffset);
    AUTHORED(float, rotationYMax, 70);
    AUTHORED(float, panMax, 0.5F);
    AUTHORED(float, zoomMax, 0.5F);
    AUTHORED(float, FOVStart, 60);
    AUTHORED(float, transitionTime, 0.5F);
    AUTHORED(Vexlin::Ease::Type, transitionEase, Ease::Type::QuadraticOut);
    AUTHORED(bool, TEST_REFRESH_BOUNDS, false);
    AUTHORED(bool, TEST_INCLUDE_BOUNDS_DEPTH, true);
    AUTHORED(bool, TEST_FOLLOW_PROJECTION, true);

    bool canChangeMode = false;
    Mode currentMode = Mode::Inspect;
    CameraOffset currentCameraOffset = CameraOffset::NearestFace;
    ZoomType currentZoomType = ZoomType::Touch;
    Orientation currentOrienation = Orientation::Portrait;
    std::unique_ptr<InspectModeItem> activeInspectItem;
    Ref<Camera> sceneCamera;
    Ref<MaskedPhysicsRaycaster> sceneRaycaster;
    Ref<Transform> localRoot;

    Vector3 entryCameraPosition;
    float entryCameraFOV = 60;
    bool entryActivateTouch = false;
    bool entryIgnoreMask = false;
    Quaternion entryRotationX;
    Quaternion entryRotationY;
    QHash<InteractionLayer, bool> entryInteractionLayers;
    bool entrySimulate = false;

    CardCallback OnOpenComplete;
    CardCallback OnClose;
    CardCallback OnCloseComplete;
    /// Inspect mode's guide has the touches.
    bool guideInputLock = false;
    Routine transition;

    PlaneRect clippingPlane;
    Vector2 clippingPlaneSize;
    Vector2 normalizedPan;
    float normalizedZoom = 0;
    Vector2 swipeMomentum;

    /// A rotation root of the card and its transform, found once: a turn asks for both roots at every frame,
    /// and finding an object's transform looks through its children.
    struct KeptRoot {
        Ref<SceneObject> root;
        Ref<Transform> transform;
    };
    mutable KeptRoot keptHorizontalRoot;
    mutable KeptRoot keptVerticalRoot;
    struct KeptCamera {
        Ref<Camera> camera;
        Ref<Transform> transform;
    };
    mutable KeptCamera keptCamera;
};

} // namespace Vexlin::InspectMode
