/*
 * Drives a simulated finger across a card and checks the outcome both in the paint view's state
 * and in screenshot pixels. SetUp builds the scene, initialises the view and then the effect with
 * it, steps a few frames and looks up the camera and the paint view. The test drags once before
 * interaction is enabled and once after, and it uses the same card-to-screen mapping to aim the
 * finger and to pick the pixels it compares.
 */
#include "cards/effects/touch/TouchPaintView.h"
#include "cards/effects/vfx/CollectibleVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/ToolkitTest.h"

#include <cmath>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

/// The whole way of a finger: pointer events on the screen, the scene's raycaster with touch on, the
/// surface's touch controller, the paint view and the effect's material.
class TouchInputTest : public ToolkitTest {
protected:
    void SetUp() override {
        Show(R"(
            SpaceObject {
                objectName: "Eye"; localPosition: Qt.vector3d(0, 0, -6)
                Camera { backgroundColor: "#101018" }
                MaskedPhysicsRaycaster { activateTouch: true; ignore: true }
            }
            MeshObject {
                objectName: "Card"
                shape: MeshFilter.CardFront; size: Qt.vector3d(2.3, 3.2, 0.05); cornerRadius: 0.1
                materials: Material { color: "#2a3550" }
                VfxView { pairingKey: "mesh_front" }
                TouchPaintMeshVfxTemplate { objectName: "Paint" }
            })");
        const Ref<SceneObject> card = root->FindDescendant("Card");
        vfx = card->Find("Paint")->GetComponent<CollectibleVfx>();
        const Ref<VfxView> view = card->GetComponent<VfxView>();
        const auto definition = std::make_shared<const CollectibleVfxDefinitionModel>(
            "paint", 1, QList<VfxDataColorPair>{}, QList<VfxDataTexture2DPair>{},
            ValueMap{{"paint_trail", "Endless"}});
        Await(view->Initialize(vfx, {}));
        ASSERT_TRUE(Await(vfx->Initialize(
                              view, nullptr,
                              std::make_shared<VfxDataModel>(0, definition, QList<VfxDataTexture2DPair>{}),
                              &handler, {}))
                        .success);
        StepFrames(3);
        eye = root->FindDescendant("Eye")->GetComponent<Camera>();
        paint = card->Item()->findChild<TouchPaintView*>();
    }

    // Maps a point in the card's own space to the screen. The z of -0.04 puts it on the side
    // facing the eye, which sits at z -6.
    Vector2 OnCard(float x, float y) const {
        const Ref<Transform> card = Transform::Of(root->FindDescendant("Card"));
        return eye->WorldToScreenPoint(card->TransformPoint({x, y, -0.04F})).XY();
    }

    Ref<CollectibleVfx> vfx;
    Ref<Camera> eye;
    Ref<TouchPaintView> paint;
    ICollectibleVfxHandler handler;
};

TEST_F(TouchInputTest, TheFingerPaintsOnlyOnceTheCardsEffectInteractionIsOn) {
    ASSERT_TRUE(paint);
    const QImage untouched = Screenshot("effects/touch-input-before");
    hands.Drag(OnCard(-0.8F, 0.6F), OnCard(0.8F, -0.6F), 12);
    StepFrames(2);
    EXPECT_FALSE(paint->IsPainting())
        << "the surface's collider is off until the card's effects are interactive";

    vfx->EnableInteraction(DisplayableItems::InteractionLayer::Vfx, true);
    hands.Press(OnCard(-0.8F, 0.6F));
    // Twelve steps of 0.133 across and 0.1 down end near (0.8, -0.6), since -0.8 + 12 * 0.133 =
    // 0.796. Each move is followed by a grab so that a frame is drawn with the finger there.
    for (int step = 1; step <= 12; ++step) {
        hands.MoveTo(OnCard(-0.8F + 0.133F * step, 0.6F - 0.1F * step));
        Grab();
    }
    hands.Release();
    EXPECT_TRUE(paint->IsPainting());
    const QImage painted = Screenshot("effects/touch-input-painted");
    // Step 6 passes almost through the centre, at x = -0.8 + 0.798 = -0.002 and y = 0, so that
    // pixel must change. The point (0.8, 0.9) lies well off the stroke and must keep its colour.
    EXPECT_NE(ColorAt(painted, OnCard(0, 0)), ColorAt(untouched, OnCard(0, 0)));
    EXPECT_EQ(ColorAt(painted, OnCard(0.8F, 0.9F)), ColorAt(untouched, OnCard(0.8F, 0.9F)));
}

} // namespace
} // namespace Vexlin::Testing
