/*
 * These tests check how timeline tracks mix a clip's values with those their targets had before,
 * and how the director puts the old values back. The fixture binds a camera, a light, an image and
 * a material to one track apiece, then either sets the time by hand or plays in stepped time.
 * Tests reach a target through its track's binding, so what they read is what the track writes to.
 */
#include "engine/controls/Graphic.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/MeshRenderer.h"
#include "engine/timeline/TimelineDirector.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class BlendingTracksTest : public EngineTest {
protected:
    /// One clip from 0 to 2 s that eases in over the first second, on each kind of track.
    void SetUp() override {
        root = Instantiate(R"(SceneObject {
            SpaceObject { id: eye; Camera { id: camera; fieldOfView: 50; depth: 2 } }
            SpaceObject { id: lamp; Light { id: light; color: "#808080"; intensity: 2; range: 4 } }
            Image { id: image; color: "#ffffff" }
            MeshObject { id: mesh; materials: [Material { shader: "Lit"; property real _Gloss: 0.2 }] }
            TimelineDirector {
                CameraControlTrack {
                    binding: eye
                    CameraControlClip { duration: 2; easeIn: 1; updateFieldOfView: true; fieldOfView: 30 }
                }
                LightControlTrack {
                    binding: lamp
                    LightControlClip { duration: 2; easeIn: 1; color: "#ff0000"; intensity: 4; range: 8 }
                }
                ImageControlTrack { binding: image; ImageControlClip { duration: 2; easeIn: 1; colorValue: "#000000" } }
                MaterialControlTrack {
                    binding: mesh; propertyName: "_Gloss"; easing: Ease.QuadraticIn
                    MaterialControlClip { duration: 2; easeIn: 1; floatValue: 0.8 }
                }
            } })");
        director = root->GetComponent<TimelineDirector>();
    }

    // Setting the time and evaluating are separate steps. Calling this twice with one time gives
    // the tracks a second frame at the same weight, which the blending test relies on.
    void EvaluateAt(double time) {
        director->SetTime(time);
        director->Evaluate();
    }

    // The index follows the order of declaration in `SetUp`: 0 camera, 1 light, 2 image, 3
    // material. The binding is resolved to the component asked for.
    template <class T>
    Ref<T> Bound(int track) const {
        return Resolve<T>(director->Tracks()[track]->Binding().Get());
    }

    Ref<SceneObject> root;
    Ref<TimelineDirector> director;
};

TEST_F(BlendingTracksTest, ClipsBlendWithTheCapturedValuesByWeight) {
    // Half a second into a one-second ease gives the clip a weight of 0.5.
    EvaluateAt(0.5);
    const Ref<Camera> camera = Bound<Camera>(0);
    const Ref<Light> light = Bound<Light>(1);
    const Ref<Graphic> image = Bound<Graphic>(2);
    const Ref<Material> material = Bound<MeshRenderer>(3)->GetMaterial();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50) << "the first frame only captures";
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_FLOAT_EQ(light->Intensity(), 0.5F * 4 + 0.5F * 2) << "a light blends from the first frame";
    // The clip's red of 1 is weighted by 0.5 twice and gives 0.25, while the lamp's 128/255 is
    // weighted once, for about 0.50 in total.
    EXPECT_NEAR(Color(light->LightColor()).r, 0.25 + 0.5 * 128 / 255.0, 0.01) << "its colour weighs twice";

    EvaluateAt(0.5);
    // Half of the clip's 30 and half of the captured 50 make 40.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 15 + 0.5F * 50);
    EXPECT_FLOAT_EQ(camera->Depth(), 2) << "a setting that the clip leaves keeps the camera's";
    EXPECT_NEAR(image->GetColor().r, 0.5, 1e-5);
    // The easing is applied to the blended value and not to the weight: 0.5 squared is 0.25, where
    // easing the weight would give 0.35.
    EXPECT_NEAR(material->GetFloat("_Gloss"), 0.25, 1e-5) << "QuadraticIn of the blend 0.4 + 0.1";

    // The ease is over by now, so the clip has full weight and the captured values no longer
    // count: the gloss is 0.8 squared.
    EvaluateAt(1.5);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30);
    EXPECT_NEAR(material->GetFloat("_Gloss"), 0.64, 1e-5);
}

TEST_F(BlendingTracksTest, StoppingPutsBackWhatTheTracksChanged) {
    director->Play();
    StepTime(1.5s);
    const Ref<Camera> camera = Bound<Camera>(0);
    // Without this check the test would also pass if the tracks had changed nothing.
    EXPECT_NE(camera->FieldOfView(), 50);
    director->Stop();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
    EXPECT_FLOAT_EQ(Bound<Light>(1)->Intensity(), 2);
    EXPECT_EQ(Bound<Graphic>(2)->GetColor(), Color::White());
    EXPECT_NEAR(Bound<MeshRenderer>(3)->GetMaterial()->GetFloat("_Gloss"), 0.2, 1e-6);
}

TEST_F(BlendingTracksTest, AMaterialIsPutBackEvenWhenItsTrackWentFirst) {
    // The material is fetched while its track exists, because `Bound` goes through that track.
    const Ref<Material> material = Bound<MeshRenderer>(3)->GetMaterial();
    director->Play();
    StepTime(1.5s);
    Destroy(director->Tracks()[3]);
    // The frame lets the track's destruction take effect before the director stops, so the
    // restoring cannot depend on the track.
    StepFrames(1);
    director->Stop();
    EXPECT_NEAR(material->GetFloat("_Gloss"), 0.2, 1e-6);
}

TEST_F(BlendingTracksTest, AMissingMaterialPropertyIsReportedEveryFrame) {
    const Ref<TimelineDirector> other = Instantiate<TimelineDirector>(R"(SceneObject {
        Image { id: image; material: Material {} }
        TimelineDirector {
            MaterialControlTrack { binding: image; propertyName: "_Nothing"; MaterialControlClip { duration: 1 } }
        } })");
    // The expected problem is announced before the evaluation that raises it. The empty material
    // has no such property.
    ExpectProblem("Cant find property (_Nothing) of type (Float) on material");
    other->Evaluate();
}

} // namespace
} // namespace Vexlin::Testing
