#include "cards/effects/touch/TouchController.h"
#include "cards/effects/touch/TouchPaintView.h"
#include "cards/effects/vfx/CollectibleVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"

#include <cmath>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

constexpr auto Scene = R"(
SceneObject {
    anchors.fill: parent
    SpaceObject { objectName: "Eye"; localPosition: Qt.vector3d(0, 0, -6); Camera { backgroundColor: "#101018" } }
    MeshObject {
        objectName: "Card"
        shape: MeshFilter.CardFront; size: Qt.vector3d(2.3, 3.2, 0.05); cornerRadius: 0.1
        materials: Material { color: "#2a3550" }
        VfxView { pairingKey: "mesh_front"; collectibleHighlight: highlight }
        MeshObject {
            id: highlight
            objectName: "Highlight"
            size: Qt.vector3d(2.3, 3.2, 0)
            localPosition: Qt.vector3d(0, 0, -0.02)
            materials: Material { shader: "PaintHighlight"; blend: Material.Add; color: "transparent" }
        }
        %1 { objectName: "Paint" }
    }
})";

class TouchPaintPictureTest : public EngineTest {
protected:
    TaskOutcome Start(const QString& trail, const QString& effect = "TouchPaintMeshVfxTemplate") {
        root = Instantiate(QString(Scene).arg(effect));
        const Ref<SceneObject> card = root->Find("Card");
        vfx = card->Find("Paint")->GetComponent<CollectibleVfx>();
        const Ref<VfxView> view = card->GetComponent<VfxView>();
        const auto definition = std::make_shared<const CollectibleVfxDefinitionModel>(
            "paint", 1, QList<VfxDataColorPair>{}, QList<VfxDataTexture2DPair>{},
            ValueMap{{"paint_trail", trail}, {"brush_size", "1.2"}});
        Await(view->Initialize(vfx, {}));
        const TaskOutcome outcome = Await(vfx->Initialize(
            view, nullptr, std::make_shared<VfxDataModel>(0, definition, QList<VfxDataTexture2DPair>{}),
            &handler, {}));
        vfx->EnableInteraction(DisplayableItems::InteractionLayer::Vfx, true);
        StepFrames(3);
        controller = card->Find("Paint")->Item()->findChild<TouchController*>();
        paint = card->Find("Paint")->Item()->findChild<TouchPaintView*>();
        return outcome;
    }

    /// Draws a few frames, as the screen would while the trail fades.
    void Draw(int frames, Seconds each) {
        for (int frame = 0; frame < frames; ++frame) {
            StepTime(each);
            Grab();
        }
    }

    /// Drags the finger along a wave across the card's face.
    void Stroke() {
        const Ref<Transform> sheet = Transform::Of(SceneObject::Of(controller));
        for (int step = 0; step <= 24; ++step) {
            const float x = -0.9F + 1.8F * step / 24;
            const float y = 0.8F * std::sin(step / 4.0F);
            Touch touch;
            touch.phase =
                step == 0 ? TouchPhase::Began : (step == 24 ? TouchPhase::Ended : TouchPhase::Moved);
            RaycastHit hit;
            hit.point = sheet->TransformPoint({x, y, 0});
            hit.normal = {0, 0, -1};
            controller->TouchAction(TouchPoint(nullptr, touch, hit));
            // Frames are drawn only when a picture is taken, and the paint camera draws once a drawn frame.
            StepFrames();
            Grab();
        }
    }

    Ref<SceneObject> root;
    Ref<CollectibleVfx> vfx;
    Ref<TouchController> controller;
    Ref<TouchPaintView> paint;
    ICollectibleVfxHandler handler;
};

TEST_F(TouchPaintPictureTest, DraggingPaintsAnEndlessSheenIntoAHalfSizeMask) {
    ASSERT_EQ(Start("Endless"), TaskOutcome::Success());
    ASSERT_TRUE(controller);
    ASSERT_TRUE(paint);
    ASSERT_TRUE(paint->Mask());
    EXPECT_EQ(paint->Mask()->Size(), QSize(368, 512));
    EXPECT_FLOAT_EQ(paint->SavedFillAmount(), 0);
    EXPECT_FLOAT_EQ(paint->BrushSize(), 1.2F);
    const QImage before = Screenshot("effects/touch-paint-before");

    Stroke();
    Draw(10, Seconds(0.1F));
    const QImage after = Screenshot("effects/touch-paint-endless");
    EXPECT_NE(before, after);
}

TEST_F(TouchPaintPictureTest, AShortTrailFadesAwayAfterItsDelay) {
    ASSERT_EQ(Start("ShortTrail"), TaskOutcome::Success());
    EXPECT_FLOAT_EQ(paint->SavedFillAmount(), 0.15F);
    EXPECT_FLOAT_EQ(paint->PaintDelay(), 8);
    const QImage before = Screenshot("effects/touch-paint-short-before");
    Stroke();
    Screenshot("effects/touch-paint-short");
    Draw(90, Seconds(0.1F));
    EXPECT_FALSE(paint->IsPainting());
    const QImage faded = Screenshot("effects/touch-paint-short-faded");
    EXPECT_LT(LargestDifference(faded, before), 8);

    const Ref<Material> highlight = root->Find("Card/Highlight")->GetComponent<Renderer>()->GetMaterial();
    EXPECT_TRUE(highlight->IsKeywordEnabled("USE_PAINT_HIGHLIGHT"));
    EXPECT_TRUE(highlight->GetTexture("_PaintMask"));

    vfx->Cleanup();
    StepFrames();
    EXPECT_FALSE(root->Find("Card")->Item()->findChild<TouchController*>());
    EXPECT_FALSE(highlight->IsKeywordEnabled("USE_PAINT_HIGHLIGHT"));
    EXPECT_FALSE(highlight->GetTexture("_PaintMask"));
}

// Once a wipe has been drawn the mask holds the fill colour alone, and drawing the fill over it again would
// change nothing: the paint camera rests while the routine runs out its delay, and a touch draws in its own
// frame.
TEST_F(TouchPaintPictureTest, AWipedMaskRestsUntilATouch) {
    ASSERT_EQ(Start("ShortTrail"), TaskOutcome::Success());
    Draw(90, Seconds(0.1F));
    ASSERT_FALSE(paint->IsPainting());
    // Frames of the loop that draw nothing do not end the wipe: it holds until a drawn frame has covered the
    // mask.
    const int before = paint->Mask()->LastDrawnFrame();
    paint->ResetPaintMaskOnRenderTexture();
    StepFrames(5);
    Draw(2, Seconds(0.1F));
    const int wiped = paint->Mask()->LastDrawnFrame();
    EXPECT_GT(wiped, before);
    Draw(5, Seconds(0.1F));
    EXPECT_TRUE(paint->IsPainting());
    EXPECT_EQ(paint->Mask()->LastDrawnFrame(), wiped);

    Touch touch;
    touch.phase = TouchPhase::Began;
    RaycastHit hit;
    hit.point = Transform::Of(SceneObject::Of(controller))->TransformPoint({0, 0, 0});
    controller->TouchAction(TouchPoint(nullptr, touch, hit));
    // The window may draw a frame more than the test asks for, so the frames asked for are counted as a
    // floor from here on; the touch must wake the paint at once.
    Grab();
    EXPECT_GE(paint->Mask()->LastDrawnFrame(), wiped + 1);

    // The finger's trail fades in every frame until the delay has passed.
    touch.phase = TouchPhase::Ended;
    controller->TouchAction(TouchPoint(nullptr, touch, hit));
    Draw(5, Seconds(0.1F));
    EXPECT_GE(paint->Mask()->LastDrawnFrame(), wiped + 6);
    Draw(90, Seconds(0.1F));
    EXPECT_FALSE(paint->IsPainting());
}

// Over a wiped mask the paint look changes no pixel, so its surface is left out until the brush shows, and
// again from the next wipe on.
TEST_F(TouchPaintPictureTest, ThePaintSurfaceIsLeftOutWhileTheMaskIsBlank) {
    ASSERT_EQ(Start("ShortTrail"), TaskOutcome::Success());
    Draw(3, Seconds(0.1F));
    const Ref<Renderer> sheet = SceneObject::Of(controller)->GetComponent<Renderer>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(paint->MaskIsBlank());
    EXPECT_TRUE(sheet->IsLeftOut());
    const QImage leftOut = Screenshot("effects/touch-paint-left-out");
    sheet->SetLeftOut(false);
    Draw(1, Seconds(0.1F));
    EXPECT_LT(LargestDifference(Screenshot("effects/touch-paint-blank-drawn"), leftOut), 2);
    sheet->SetLeftOut(true);

    Stroke();
    EXPECT_FALSE(paint->MaskIsBlank());
    EXPECT_FALSE(sheet->IsLeftOut());
    Draw(90, Seconds(0.1F));
    EXPECT_FALSE(sheet->IsLeftOut());
    paint->ResetPaintMaskOnRenderTexture();
    Draw(3, Seconds(0.1F));
    EXPECT_TRUE(sheet->IsLeftOut());

    // A fill of another colour brightens the mask without the brush: the surface is drawn again.
    Draw(90, Seconds(0.1F));
    ASSERT_FALSE(paint->IsPainting());
    EXPECT_TRUE(sheet->IsLeftOut());
    paint->SetFillColor(Qt::white);
    paint->FillTexture();
    Draw(3, Seconds(0.1F));
    EXPECT_FALSE(paint->MaskIsBlank());
    EXPECT_FALSE(sheet->IsLeftOut());
    EXPECT_GT(LargestDifference(Screenshot("effects/touch-paint-white-fill"), leftOut), 8);

    // An effect taken off the card gives its surface back as it was.
    vfx->Cleanup();
    StepFrames();
    EXPECT_FALSE(sheet->IsLeftOut());
}

TEST_F(TouchPaintPictureTest, DraggingLeavesSparkBurstsThatGoAgain) {
    ASSERT_EQ(Start("Endless", "TouchSparksMeshVfxTemplate"), TaskOutcome::Success());
    ASSERT_TRUE(controller);
    const QImage before = Screenshot("effects/touch-sparks-before");
    Stroke();
    Draw(2, Seconds(0.1F));
    const QImage sparks = Screenshot("effects/touch-sparks");
    EXPECT_GT(LargestDifference(sparks, before), 40);
    Draw(30, Seconds(0.1F));
    EXPECT_LT(LargestDifference(Screenshot("effects/touch-sparks-gone"), before), 8);
}

} // namespace
} // namespace Vexlin::Testing
