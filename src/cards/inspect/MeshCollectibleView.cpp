/*
 * Stages one card in a theater view of its own: creates it through the factory, raises its rig
 * into place, fades the backdrop and gives the card back on closing. Init builds the card at once
 * and leaves the showing to coroutines that overlap, each resuming after its own waits. They share
 * collectibleController, which can change or become null between two waits, so code after a wait
 * looks at it again. The stage helpers do the work on cameras, light and material.
 */
#include "cards/inspect/MeshCollectibleView.h"

#include "cards/items/DisplayableItemAction.h"
#include "cards/views/CollectibleFactory.h"
#include "cards/views/MainCollectibleView.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "core/logging/VELog.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/layout/layered/MaskedPhysicsRaycaster.h"

#include <algorithm>

namespace Vexlin::InspectMode {

using namespace std::chrono_literals;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;
using Stage = Collectibles::MeshCardStage;

namespace {

/// A reveal frame waits this long; the engine resumes it no sooner than the next frame.
constexpr auto FrameWait = 1ms;
// Waited between the begin callback and the first step of the rise.
constexpr auto BeginSettle = 10ms;
// Waited between showing the card and firing its ShowInstant trigger.
constexpr auto ShowDelay = 50ms;

} // namespace

MeshCollectibleView::MeshCollectibleView(QObject* parent) : Component(parent) {}

Ref<MeshCollectibleView::CollectibleController>
MeshCollectibleView::Init(Collectibles::CollectibleModelPtr collectibleModel, bool isRotatedFront) {
    Object()->SetActive(true);
    // Any card from an earlier opening goes first. CreateCollectible may give up without setting
    // the field, and the result is then null rather than the previous card.
    HideCollectible();
    DestroyCollectible();
    SetBackgroundAlpha(0);
    // The rig's current place becomes the end of the rise, and the start lies SHOW_OFFSET below it
    // on y. Both must be known before the rig is moved down.
    initialRigPos = Transform::Of(rigRoot.Get())->LocalPosition();
    startRigPos = initialRigPos - Vector3(0, SHOW_OFFSET, 0);
    SetRigPosition(startRigPos);
    raycastCamera->SetEnabled(false);
    CreateCollectible(collectibleModel, isRotatedFront, rigRoot.Get());
    // Its own reveal, which goes with it.
    RevealSubView(
        [this] {
            ShowCollectible();
            TheaterUpdate();
            SelectionUpdate(true);
        },
        {});
    return collectibleController;
}

void MeshCollectibleView::Clear() {
    HideCollectible();
    DestroyCollectible();
}

void MeshCollectibleView::CreateCollectible(const Collectibles::CollectibleModelPtr& collectibleModel,
                                            bool isRotatedFront, const Ref<SceneObject>& trans) {
    const Ref<Collectibles::CollectibleFactory> factory = Collectibles::CollectibleFactory::Instance();
    if (!factory || !collectibleModel || !trans) {
        return;
    }
    // Built on first use and kept for later cards; only the scene camera is written anew for each
    // one.
    if (!collectibleCreationData) {
        collectibleCreationData = Stage::MeshCreationData(
            {DisplayableItems::InteractionLayer::Vfx, DisplayableItems::InteractionLayer::Nested});
    }
    collectibleCreationData->SceneCamera = sceneCamera ? sceneCamera->Object() : Ref<SceneObject>();
    const Ref<CollectibleController> cc = factory->Create(collectibleModel, collectibleCreationData, trans);
    if (!cc) {
        return;
    }
    // For a card that is to show its other side, the half turn is carried out here, before the
    // field is set and the reveal begins.
    if (!isRotatedFront) {
        auto parameters = std::make_shared<DisplayableItemActionParams>(true);
        parameters->SetParam(DisplayableItemActionParams::ROTATE_FRONT, false);
        cc->ExecuteAction(DisplayableItemAction::ROTATE_180, parameters);
    }
    Stage::SetRaycastCamera(cc, raycastCamera.Get());
    cc->SetFocus(false);
    collectibleController = cc;
}

Task<> MeshCollectibleView::RevealSubView(std::function<void()> beginCb, std::function<void()> endCb) {
    if (collectibleController) {
        collectibleController->SetFocus(true);
    }
    float progress = 0;
    SetRigPosition(startRigPos);
    // The begin callback runs after this wait, so Init has already returned the card to its caller
    // by then.
    co_await Delay(FrameWait);
    if (beginCb) {
        beginCb();
    }
    co_await Delay(BeginSettle);
    while (progress < 1) {
        co_await Delay(FrameWait);
        // Progress follows elapsed time, not a frame count: with frames of a quarter of
        // SHOW_DURATION it goes 0.25, 0.5, 0.75, 1 and the loop ends.
        progress += Clock::DeltaTime() / SHOW_DURATION;
        SetRigPosition(Stage::RisePosition(startRigPos, initialRigPos, progress, REVEAL_EASING));
    }
    // A long last frame can carry progress past 1, so the resting place is set exactly.
    SetRigPosition(initialRigPos);
    if (endCb) {
        endCb();
    }
}

void MeshCollectibleView::HideCollectible() {
    Stage::SetShown(raycastCamera.Get(), sceneCamera.Get(), rigRoot.Get(), collecitbleLight.Get(), false);
}

void MeshCollectibleView::DestroyCollectible() {
    // The field is emptied before the factory is called, so code reached during the destruction
    // finds no card here, and a second call returns early.
    const Ref<CollectibleController> cc = std::exchange(collectibleController, {});
    if (!cc) {
        return;
    }
    if (const Ref<Collectibles::CollectibleFactory> factory = Collectibles::CollectibleFactory::Instance()) {
        factory->Destroy(cc);
    }
}

void MeshCollectibleView::BeginHide() {
    // First half of closing: the card plays its hide trigger and the backdrop fades while the card
    // still exists. Hide then takes the card down and switches the object off.
    FireTrigger(HideInstant);
    LerpBackgroundMaterial(false, Ease::Type::CircularOut);
}

void MeshCollectibleView::Hide() {
    HideCollectible();
    DestroyCollectible();
    Object()->SetActive(false);
}

Task<> MeshCollectibleView::LerpBackgroundMaterial(bool isTheaterOn, Ease::Type type) {
    float progress = 0;
    do {
        co_await Delay(FrameWait);
        // A full fade takes a quarter of a second: frames of 0.0625 s add 0.25 each, so four
        // suffice. The clamp keeps u within 0 to 1 and makes the last pass write the end value.
        progress = std::min(1.0F, progress + 4 * Clock::DeltaTime());
        // Fading out runs the same ramp backwards: progress 0.25 gives u = 0.75.
        const float u = isTheaterOn ? progress : 1 - progress;
        SetBackgroundAlpha(Stage::FadedAlpha(BG_ALPHA, u, type));
    } while (progress < 1);
}

Task<> MeshCollectibleView::TheaterUpdate() {
    // A call made during a running transition is dropped, not queued.
    if (theaterIsTransitioning) {
        co_return;
    }
    theaterIsTransitioning = true;
    raycastCamera->Object()->SetActive(false);
    // Without a card or its theater camera the camera stays, but the backdrop still fades and the transition
    // still ends, so that a later one can run.
    const auto placeCamera = [this] {
        auto* display = collectibleController ? collectibleController->SceneDisplay() : nullptr;
        const Ref<Camera> theater =
            display ? display->GetSceneCamera(Collectibles::SceneCameraType::Theater) : Ref<Camera>();
        if (!theater || !sceneCamera) {
            return;
        }
        const Ref<Transform> from = Transform::Of(theater->Object());
        const Ref<Transform> to = Transform::Of(sceneCamera->Object());
        // Local poses are copied, so the scene camera takes the theater camera's placing relative
        // to its own parent.
        to->SetLocalPosition(from->LocalPosition());
        to->SetLocalRotation(from->LocalRotation());
    };
    placeCamera();
    co_await LerpBackgroundMaterial(true, Ease::Type::CircularInOut);
    // The card may have been replaced or taken back meanwhile: the pose is read again.
    placeCamera();
    raycastCamera->Object()->SetActive(true);
    theaterIsTransitioning = false;
}

Task<> MeshCollectibleView::ShowCollectible() {
    Stage::SetShown(raycastCamera.Get(), sceneCamera.Get(), rigRoot.Get(), collecitbleLight.Get(), true);
    // Holds the card this call began with, to be compared with the field after the wait.
    // FireTrigger acts on the field, so without the comparison a successor could receive this
    // card's trigger.
    const Ref<CollectibleController> shown = collectibleController;
    if (shown) {
        shown->SetFocus(true);
    }
    co_await Delay(ShowDelay);
    // Inspect mode may have closed and given the card back meanwhile.
    if (shown && shown == collectibleController) {
        FireTrigger(ShowInstant);
    }
}

void MeshCollectibleView::SelectionUpdate(bool isSelected) {
    // Reached without a card when creation gave up, since Init starts the reveal regardless.
    if (!collectibleController) {
        VELog::LogError("MeshCollectibleView.SelectionUpdate() Could not find collectible!");
        return;
    }
    collectibleController->ExecuteAction(isSelected ? DisplayableItemAction::ACTIVATE
                                                    : DisplayableItemAction::DEACTIVATE);
}

Ref<Camera> MeshCollectibleView::SceneCamera() const {
    return sceneCamera.Get();
}

Ref<MaskedPhysicsRaycaster> MeshCollectibleView::MaskedRaycaster() const {
    return maskedRaycaster.Get();
}

Ref<Transform> MeshCollectibleView::LocalRoot() const {
    // This is the node the reveal moves, so its position keeps changing until the rise has ended.
    return Transform::Of(rigRoot.Get());
}

float MeshCollectibleView::BackgroundAlpha() const {
    return Stage::Alpha(backgroundMaterial.Get());
}

void MeshCollectibleView::SetBackgroundAlpha(float alpha) {
    Stage::SetAlpha(backgroundMaterial.Get(), alpha);
}

void MeshCollectibleView::SetRigPosition(Vector3 position) {
    Stage::SetRigPosition(rigRoot.Get(), position);
}

void MeshCollectibleView::FireTrigger(const QString& trigger) const {
    Stage::FireTrigger(collectibleController, trigger);
}

} // namespace Vexlin::InspectMode
