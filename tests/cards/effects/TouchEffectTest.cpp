/*
 * Sends made-up touches to the touch controller and its views and checks what they hear, spawn and
 * leave behind. At builds points along the x axis, which reach a view through the controller or by
 * direct calls. Time matters in several tests: silence turns into stationary and then into an end,
 * and spawned copies outlive the touch, so frames and seconds are stepped by hand. The last test
 * evaluates a whole step twice to see that nothing is attached double.
 */
#include "cards/effects/touch/TouchController.h"
#include "cards/effects/touch/TouchPaintView.h"
#include "cards/effects/touch/TouchSpawnView.h"
#include "cards/effects/touch/TouchSteps.h"
#include "cards/effects/touch/TouchViewSetters.h"
#include "engine/rendering/Material.h"
#include "engine/space/MeshCollider.h"
#include "engine/space/Renderer.h"
#include "tests/cards/effects/EffectProbes.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

// Only x varies, so the number after each word the probe records tells which touch it came from.
TouchPoint At(TouchPhase phase, float x) {
    Touch touch;
    touch.phase = phase;
    RaycastHit hit;
    hit.point = {x, 0, 0};
    hit.normal = {0, 0, -1};
    return TouchPoint(nullptr, touch, hit);
}

class TouchEffectTest : public EngineTest {
protected:
    // The probe sits on a child of the controller's object, so it hears touches only if the
    // controller also finds views below itself.
    void SetUp() override {
        surface = Instantiate<QQuickItem>(R"(SpaceObject {
            TouchController {}
            SpaceObject { ProbeTouchView {} }
        })");
        controller = SceneObject::Of(surface)->GetComponent<TouchController>();
        probe = SceneObject::Of(surface)->GetComponentInChildren<ProbeTouchView>();
    }

    Ref<QQuickItem> surface;
    Ref<TouchController> controller;
    Ref<ProbeTouchView> probe;
};

TEST_F(TouchEffectTest, ViewsUnderTheControllerHearEachPhaseInOrder) {
    controller->TouchAction(At(TouchPhase::Began, 0));
    controller->TouchAction(At(TouchPhase::Moved, 1));
    controller->TouchAction(At(TouchPhase::Moved, 2));
    controller->TouchAction(At(TouchPhase::Ended, 3));
    EXPECT_EQ(probe->heard, QStringList({"begin 0", "moved 1", "moved 2", "end 3"}));
}

TEST_F(TouchEffectTest, AFingerThatStopsSendingHoldsStillAndThenEnds) {
    controller->TouchAction(At(TouchPhase::Moved, 1));
    controller->TouchAction(At(TouchPhase::Moved, 2));
    probe->heard.clear();
    // Over three frames without input the probe hears stationary twice, at the first move's 1 and
    // not the latest 2. No Began was sent, so moves alone are enough to start a touch.
    StepFrames(3);
    EXPECT_EQ(probe->heard, QStringList({"stationary 1", "stationary 1"}));

    probe->heard.clear();
    // A second of silence ends the touch, and the count below makes sure the end is told only
    // once.
    StepTime(Seconds(1));
    EXPECT_EQ(probe->heard.last(), "end 1");
    EXPECT_EQ(probe->heard.count("end 1"), 1);
    EXPECT_FALSE(controller->FoundInput());
}

TEST_F(TouchEffectTest, ACancelledTouchEndsAndADisabledControllerHearsNothing) {
    controller->TouchAction(At(TouchPhase::Moved, 1));
    // A cancelled touch reaches the views as an ordinary end at its own point, and the controller
    // then forgets its stored point.
    controller->TouchAction(At(TouchPhase::Canceled, 4));
    EXPECT_EQ(probe->heard.last(), "end 4");
    EXPECT_FALSE(controller->DeltaPoint());

    probe->heard.clear();
    controller->SetEnabled(false);
    controller->TouchAction(At(TouchPhase::Began, 0));
    EXPECT_TRUE(probe->heard.isEmpty());
}

TEST_F(TouchEffectTest, SmallStepsAddUpToAMove) {
    std::optional<TouchPoint> last;
    QList<bool> moves;
    for (int step = 0; step < 7; ++step) {
        // Distance is measured from the last accepted point, not from the last step. The first
        // point only sets the start; 0.04 and 0.08 are below 0.1, 0.12 passes and becomes the new
        // start, and 0.24 is again 0.12 away.
        moves.append(TouchController::AllowMove(At(TouchPhase::Moved, 0.04F * step), last, 0.1F));
    }
    EXPECT_EQ(moves, QList<bool>({false, false, false, true, false, false, true}));
}

TEST_F(TouchEffectTest, TheTrailTableGivesDelayAndFadeAndFallsBackOnUnknownNames) {
    const Ref<TouchPaintViewSetter> setter =
        SceneObject::Of(
            Instantiate<QQuickItem>(
                "Item { TouchPaintViewSetter { defaultPaintTrailType: TouchPaintViewSetter.ShortTrail } }"))
            ->GetComponent<TouchPaintViewSetter>();
    EXPECT_FLOAT_EQ(TouchPaintViewSetter::GetPaintFade(QString("MediumTrail")), 12);
    EXPECT_FLOAT_EQ(TouchPaintViewSetter::GetFillAmount(setter->GetPaintType(QString("MediumTrail"))),
                    0.055F);
    // Names must match in case. An unknown name gets the fade 15, while its fill amount comes from
    // the setter's default ShortTrail, 0.15. Endless is a known name with fill 0, which tells it
    // apart from the fallback.
    EXPECT_FLOAT_EQ(TouchPaintViewSetter::GetPaintFade(QString("mediumtrail")), 15);
    EXPECT_FLOAT_EQ(TouchPaintViewSetter::GetFillAmount(setter->GetPaintType(QString("mediumtrail"))), 0.15F);
    EXPECT_FLOAT_EQ(TouchPaintViewSetter::GetFillAmount(setter->GetPaintType(QString("Endless"))), 0);
}

TEST_F(TouchEffectTest, ThePaintMaskIsHalfTheCardFace) {
    const Ref<TouchPaintView> view = SceneObject::Of(Instantiate<QQuickItem>("Item { TouchPaintView {} }"))
                                         ->GetComponent<TouchPaintView>();
    // Half of 736 by 1024; the scale 0.75 set below gives 552 by 768.
    EXPECT_EQ(view->MaskSize(), QSize(368, 512));
    view->setProperty("textureScale", 0.75);
    EXPECT_EQ(view->MaskSize(), QSize(552, 768));

    QList<QSize> created;
    view->Register(view.Get(), [&](const RenderTexturePtr& mask) { created.append(mask->Size()); }, {}, {});
    // The setup makes one mask, sized by the scale now in force, and hands it to the callback
    // registered above.
    Await(view->SetupRenderTexture());
    EXPECT_EQ(created, QList<QSize>({QSize(552, 768)}));
}

TEST_F(TouchEffectTest, DragSpawnsEveryThirdStepAndTheCopiesGoThreeSecondsAfterTheTouchEnds) {
    const Ref<QQuickItem> root = Instantiate<QQuickItem>(R"(SpaceObject {
        GameObjectPool { id: pool; poolObject: Component { SpaceObject {} } }
        TouchPointSpawnView {
            pool: pool; spawnOption: TouchSpawnView.SpawnDuringDrag; despawnOption: TouchSpawnView.OnTouchEnd
        }
    })");
    const Ref<TouchPointSpawnView> view = SceneObject::Of(root)->GetComponent<TouchPointSpawnView>();
    view->OnBeginTouch(At(TouchPhase::Began, 0));
    // With a spacing of 0.04 every third step spawns, at 0.12 and 0.24, so seven steps give two
    // copies. The start of the touch spawns none under this option.
    for (int step = 0; step < 7; ++step) {
        view->OnMovedTouch(At(TouchPhase::Moved, 0.04F * step));
    }
    EXPECT_EQ(view->SpawnedCount(), 2);
    const auto shown = [&] {
        int count = 0;
        // Counting active children treats a copy that is hidden for reuse as gone, just like a
        // destroyed one.
        for (const Ref<SceneObject>& child : SceneObject::Of(root)->Children()) {
            count += child->IsActive() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shown(), 2);

    view->OnEndTouch(At(TouchPhase::Ended, 0.3F));
    // The wait is bracketed from both sides: 2.9 s after the end both copies still stand, at 3.1 s
    // both are gone.
    StepTime(Seconds(2.9F));
    EXPECT_EQ(shown(), 2);
    StepTime(Seconds(0.2F));
    EXPECT_EQ(shown(), 0);
}

TEST_F(TouchEffectTest, ASpawnCopiesEveryObjectOfItsTemplateNotOnlyItsParticles) {
    const Ref<QQuickItem> root = Instantiate<QQuickItem>(R"(SpaceObject {
        SpaceObject { objectName: "Mark" }
        TouchPointSpawnView {
            spawnOption: TouchSpawnView.SpawnOnTouchStart; despawnOption: TouchSpawnView.OnTouchEnd
        }
    })");
    const Ref<SceneObject> node = SceneObject::Of(root);
    const Ref<TouchPointSpawnView> view = node->GetComponent<TouchPointSpawnView>();
    view->Setup({node->Find("Mark")});
    view->OnBeginTouch(At(TouchPhase::Began, 0));
    ASSERT_EQ(view->SpawnedCount(), 1);
    QList<Ref<SceneObject>> spawned;
    // The template Mark is itself a child of this node, so the spawn is told apart by its name.
    for (const Ref<SceneObject>& child : node->Children()) {
        if (child->Name() == "TouchSpawn" && child->IsActive()) {
            spawned << child;
        }
    }
    ASSERT_EQ(spawned.size(), 1);
    EXPECT_EQ(spawned.first()->ChildCount(), 1) << "the template's plain object comes with the spawn";
}

TEST_F(TouchEffectTest, ReEvaluatingATouchPaintStepLeavesOneControllerAndOneViewPerSurface) {
    const Ref<QQuickItem> scene = Instantiate<QQuickItem>(R"(SpaceObject {
        VfxAttributeTouchPaint {
            selectedRenderGroups: [VfxGroups.LocalRenderers]
            selectedMaterialOption: VfxGroups.PrimaryMaterial
            touchViewTemplates: [Component { TouchPaintViewTemplate {} }]
        }
        MeshObject { objectName: "First"; size: Qt.vector3d(2.3, 3.2, 0) }
        MeshObject { objectName: "Second"; size: Qt.vector3d(2.3, 3.2, 0) }
    })");
    const Ref<SceneObject> root = SceneObject::Of(scene);
    const Ref<VfxAttributeTouchPaint> step = root->GetComponent<VfxAttributeTouchPaint>();
    auto group = std::make_shared<CollectibleVfxData>(nullptr, nullptr, nullptr, nullptr);
    for (const QString& name : {"First", "Second"}) {
        group->RendererLookup()[RendererGroupOptions::LocalRenderers].append(
            root->Find(name)->GetComponent<Renderer>());
    }
    const Ref<Material> look = Material::Create("TouchPaint", scene.Get());
    group->MaterialLookup().insert(MaterialOptions::PrimaryMaterial, look);

    for (int round = 0; round < 2; ++round) {
        // The first round resets an unused step, the second has the first round's controllers and
        // views to deal with. The frames between the calls give removals and new views time to
        // finish before anything is counted.
        step->Reset();
        StepFrames();
        ASSERT_TRUE(Await(step->EvaluateAsync(group)).success);
        StepFrames(3);
    }
    for (const QString& name : {"First", "Second"}) {
        const Ref<SceneObject> surface = root->Find(name);
        EXPECT_EQ(surface->GetComponents<TouchController>().size(), 1) << name.toStdString();
        EXPECT_EQ(surface->GetComponents<MeshCollider>().size(), 1) << name.toStdString();
        // findChildren searches every level below the surface, so a view left over from the first
        // round would be counted too.
        EXPECT_EQ(surface->Item()->findChildren<TouchPaintView*>().size(), 1) << name.toStdString();
    }
    EXPECT_TRUE(look->GetTexture("_Mask"));
}

} // namespace
} // namespace Vexlin::Testing
