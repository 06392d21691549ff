/*
 * Attaches layers to a scene and checks where their cameras, objects and overlays end up. The
 * fixture builds two scenes, an overlay parent and three detached layers under "Effects": two with
 * cameras and one plain item without. AttachLayer moves a layer into the scene and RemoveLayer has
 * to undo that. The main camera's depth and the scene's visibility carry over to the attached
 * layers.
 */
#include "ui/layout/layered/LayeredScene.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/layout/layered/LayeredSceneManager.h"
#include "ui/layout/layered/SceneLayer.h"

namespace Vexlin::Testing {
namespace {

struct LayeredScenes : ToolkitTest {
    LayeredScenes() {
        LayeredSceneManager::Create();
        Show(R"(Item {
            SpaceObject { objectName: "Stage"
                LayeredScene { mainCamera: main; overlayAttach: overlays }
                SpaceObject { objectName: "Main"; Camera { id: main; depth: 5 } } }
            SpaceObject { objectName: "Second"; LayeredScene {} }
            Item { id: overlays; objectName: "Overlays" }
            Item { objectName: "Effects"
                SpaceObject { objectName: "Sparks"; SceneLayer { offset: 2; layerCamera: sparksCamera; objectLayer: SceneLayer.Background }
                    SpaceObject { Camera { id: sparksCamera } }
                    SpaceObject { objectName: "Glow"; Light {} } }
                SpaceObject { objectName: "Rays"; SceneLayer { offset: 10; layerCamera: raysCamera }
                    SpaceObject { Camera { id: raysCamera } } }
                Item { objectName: "Banner"; SceneLayer {} } } })");
        scene = Named("Stage")->GetComponent<LayeredScene>();
        StepFrames();
    }

    Ref<SceneLayer> LayerOf(const QString& name) const { return Named(name)->GetComponent<SceneLayer>(); }
    Ref<Camera> CameraOf(const QString& layer) const {
        return Named(layer)->GetComponentInChildren<Camera>(Inactive::Include);
    }

    Ref<LayeredScene> scene;
};

TEST_F(LayeredScenes, LayersDrawJustAboveTheMainCameraAndFollowItsDepth) {
    // A layer's camera stays disabled until the layer is attached; otherwise it would draw on its
    // own beforehand.
    EXPECT_FALSE(CameraOf("Sparks")->IsEnabled());
    scene->AttachLayer(LayerOf("Sparks"));
    scene->AttachLayer(LayerOf("Rays"));
    // Each step of offset adds 0.005 to the main camera's depth of 5: offset 2 gives 5.01 and
    // offset 10 gives 5.05.
    EXPECT_FLOAT_EQ(CameraOf("Sparks")->Depth(), 5.01F);
    EXPECT_FLOAT_EQ(CameraOf("Rays")->Depth(), 5.05F);
    EXPECT_TRUE(CameraOf("Sparks")->IsEnabled());
    EXPECT_EQ(Transform::Of(Named("Rays"))->LocalPosition(), Vector3(2000, 0, 0));

    Named("Main")->GetComponent<Camera>()->SetDepth(7);
    // The depth is followed frame by frame, not fixed at attachment. With the main camera at 7,
    // offset 10 gives 7.05.
    StepFrames();
    EXPECT_FLOAT_EQ(CameraOf("Rays")->Depth(), 7.05F);

    // Scenes lie a thousand apart.
    EXPECT_EQ(Transform::Of(Named("Stage"))->Position().y, 1000);
    EXPECT_EQ(Transform::Of(Named("Second"))->Position().y, 2000);
}

TEST_F(LayeredScenes, ALayerSeesOnlyItsOwnObjectsAndGetsItsLayersBack) {
    const Ref<Transform> glow = Transform::Of(Named("Glow"));
    const int before = glow->Layer();
    scene->AttachLayer(LayerOf("Sparks"));
    // The layer number reaches nested objects, and the camera and the light are both masked to
    // that one bit. If the light kept its wider mask, it would shine on objects of other layers.
    EXPECT_EQ(glow->Layer(), 16);
    EXPECT_EQ(CameraOf("Sparks")->CullingMask(), 1 << 16);
    EXPECT_EQ(Named("Glow")->GetComponent<Light>()->CullingMask(), 1 << 16);

    scene->RemoveLayer(LayerOf("Sparks"));
    // The layer number is compared with the one read before attaching, so it must be restored
    // rather than reset to a fixed value. The parent comes back too.
    EXPECT_EQ(glow->Layer(), before);
    EXPECT_EQ(Named("Sparks")->Parent()->Name(), "Effects");
}

TEST_F(LayeredScenes, HidingTheMainCameraSwitchesTheLayersAndOverlaysOff) {
    scene->AttachLayer(LayerOf("Rays"));
    scene->AttachLayer(LayerOf("Banner"));
    // Banner has no camera, so it hangs under the overlay parent, which is switched off as a whole
    // when the scene hides.
    EXPECT_EQ(Named("Banner")->Parent()->Name(), "Overlays");
    scene->SetVisible(false);
    EXPECT_FALSE(Named("Rays")->IsActive());
    EXPECT_FALSE(Named("Overlays")->IsActive());
    scene->SetVisible(true);
    EXPECT_TRUE(Named("Rays")->IsActive());

    // The expected problem is announced before the call that reports it. Rays is still attached:
    // hiding and showing a scene does not detach its layers.
    ExpectProblem("Layer already attached!");
    scene->AttachLayer(LayerOf("Rays"));
}

} // namespace
} // namespace Vexlin::Testing
