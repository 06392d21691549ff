/*
 * Builds small scenes from QML text, steps the engine by whole frames and compares grabbed pixels,
 * render target pixels or lists of surfaces with what the scene should give. Most tests run the
 * same path: Build makes the objects and finds the camera, the test changes one property, and
 * ColorOf steps a frame, projects a world point through that camera and reads the screen there.
 * The checks within a test build on each other, since a change stays in force for those that
 * follow. Where no picture is needed, the tests ask a renderer or a shot directly for its surfaces
 * or mesh.
 */
#include "engine/space/Camera.h"
#include "engine/controls/RawImage.h"
#include "engine/space/CameraShot.h"
#include "engine/space/Light.h"
#include "engine/space/MeshFilter.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/SpriteRenderer.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/FrameRequests.h"
#include "tests/support/engine/Pixels.h"

#include <QThread>

namespace Vexlin::Testing {
namespace {

// Holds the scene of one test. Build must run before Find or ColorOf, because both go through the
// members that it sets.
class CameraTest : public EngineTest {
protected:
    /// Builds the objects beside a camera named "Eye", which looks at the origin from 5 units away.
    void Build(const QString& objects, const QString& cameraSettings = {}) {
        // Both texts go into one call of arg, which replaces the markers in a single pass, so a
        // percent sign inside the settings or the objects is not taken for a marker.
        root = Instantiate(QString(R"(Item {
            SpaceObject { objectName: "Eye"; localPosition: Qt.vector3d(0, 0, -5); Camera { %1 } }
            %2
        })")
                               .arg(cameraSettings, objects));
        camera = Find<Camera>("Eye");
    }

    // Searches only below root, so objects from a separate Instantiate are out of reach. The name
    // has to exist there and its object has to carry a T, as the result is used without a check.
    template <class T>
    Ref<T> Find(const QString& name) {
        return root->FindDescendant(name)->GetComponent<T>();
    }

    /// What is drawn, after a frame, where the camera says that a point of the world is.
    QColor ColorOf(Vector3 point = {}) {
        // The frame comes first so that changes made just before the call are both drawn and
        // projected.
        StepFrames();
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // Screen points count y from the bottom and the grabbed picture from the top, hence the
        // flip: on a stage 1000 high, y = 700 is read at row 300.
        return ColorAt(Grab(), {onScreen.x, Engine::Stage()->height() - onScreen.y});
    }

    // Replaced by each Build; a test that builds more than once destroys the old tree itself.
    Ref<SceneObject> root;
    // The camera on "Eye". ColorOf projects through it even when it is disabled or another camera
    // draws the pixel.
    Ref<Camera> camera;
};

TEST_F(CameraTest, DrawsByQueueAndThenFromFarToNear) {
    // From z = -5 the red quad is 5 units away and the blue one 6, while the lime one at z = -6
    // lies behind the eye and must never show.
    Build(R"(
        MeshObject { objectName: "Near"; materials: Material { color: "red" } }
        MeshObject { objectName: "Far"; localPosition: Qt.vector3d(0, 0, 1); materials: Material { color: "blue" } }
        MeshObject { localPosition: Qt.vector3d(0, 0, -6); materials: Material { color: "lime" } }
    )");
    EXPECT_THAT(ColorOf(), LooksLike("red"));

    // One step up in the queue puts the farther quad after the nearer one, so queue outranks
    // distance and blue covers red.
    Find<MeshRenderer>("Far")->GetMaterial()->SetRenderQueue(Material::DefaultRenderQueue + 1);
    EXPECT_THAT(ColorOf(), LooksLike("blue"));

    // A far plane at 5.5 falls between the distances 5 and 6, so the blue quad drops out despite
    // its later queue.
    camera->SetFarClipPlane(5.5);
    EXPECT_THAT(ColorOf(), LooksLike("red"));
}

TEST_F(CameraTest, OwnMaterialsAndPropertyBlocksLeaveOtherRenderersAlone) {
    Build(R"(
        Material { id: paper; color: "red" }
        MeshObject { objectName: "Top"; localPosition: Qt.vector3d(0, 2, 0); materials: paper }
        MeshObject { objectName: "Middle"; materials: paper }
        MeshObject { localPosition: Qt.vector3d(0, -2, 0); materials: paper }
    )");
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 0, 1));
    // The colour is not needed here; the call draws a frame while all three still share the
    // material, so the changes below meet renderers already in use.
    ColorOf();

    // GetMaterial has to give this renderer a material of its own: if it returned the shared one,
    // the bottom quad would turn lime as well.
    Find<MeshRenderer>("Top")->GetMaterial()->SetMainColor(Color(0, 1, 0));
    Find<MeshRenderer>("Middle")->SetPropertyBlock(block, 0);

    EXPECT_THAT(ColorOf({0, 2, 0}), LooksLike("lime"));
    EXPECT_THAT(ColorOf({0, 0, 0}), LooksLike("blue"));
    EXPECT_THAT(ColorOf({0, -2, 0}), LooksLike("red"));
}

TEST_F(CameraTest, CamerasStackByDepthSeeTheirLayersAndLieUnderOrOverCanvases) {
    // Both cameras stand in the same place and each sees one of two quads that coincide, so the
    // colour tells which camera drew last.
    Build(R"(
        SpaceObject {
            objectName: "Second"; localPosition: Qt.vector3d(0, 0, -5)
            Camera { depth: 1; cullingMask: 1 << RenderLayer.Foreground }
        }
        MeshObject { materials: Material { color: "red" } }
        MeshObject { renderLayer: RenderLayer.Foreground; materials: Material { color: "blue" } }
    )",
          "cullingMask: 1");
    EXPECT_THAT(ColorOf(), LooksLike("blue"));
    // Just above the other camera's depth of 1, so this camera now draws later and its red quad
    // wins.
    camera->SetDepth(1.01F);
    EXPECT_THAT(ColorOf(), LooksLike("red"));
    camera->SetEnabled(false);
    EXPECT_THAT(ColorOf(), LooksLike("blue"));

    // The canvas covers the stage and hides the cameras until one of them gets a higher sort
    // order.
    Instantiate(R"(Rectangle { width: 1125; height: 2400; color: "white" })");
    EXPECT_THAT(ColorOf(), LooksLike("white"));
    Find<Camera>("Second")->SetSortOrder(1);
    EXPECT_THAT(ColorOf(), LooksLike("blue"));
}

TEST_F(CameraTest, ProjectsWhereItDrawsInsideAViewport) {
    Build(R"(
        Rectangle { id: frame; x: 200; y: 300; width: 800; height: 400; color: "white" }
        MeshObject {
            shape: MeshFilter.Sphere; size: Qt.vector3d(0.4, 0.4, 0.4); localPosition: Qt.vector3d(3, 1, 2)
            materials: Material { color: "red" }
        }
    )",
          R"(viewport: frame; backgroundColor: "blue")");
    const Vector3 ball(3, 1, 2);

    // The frame spans x from 200 to 1000 and y from 300 to 700, so its centre is (600, 500). The
    // ball is right of and above the line of sight, so it must land past 600 in x and, counted
    // from the bottom, above height - 500, in both projections.
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        EXPECT_THAT(ColorOf(ball), LooksLike("red"));
        EXPECT_THAT(ColorOf({}), LooksLike("blue"));
        const Vector3 onScreen = camera->WorldToScreenPoint(ball);
        const Ray ray = camera->ScreenPointToRay(onScreen.XY());
        // Walking along the ray by the distance from its own origin to the ball must end at the
        // ball. This holds wherever the ray starts, which matters as an orthographic ray need not
        // start at the eye.
        EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, ball)), ball), 0.01);
        EXPECT_GT(onScreen.x, 600);
        EXPECT_GT(onScreen.y, Engine::Stage()->height() - 500);
    }
    // x = 100 is left of the frame, so the blue background must not spill there.
    EXPECT_THAT(ColorAt(Grab(), {100, 500}), LooksLike("black"));
}

TEST_F(CameraTest, LightsShadeTheirLayersAndTheSkyLiesBehind) {
    Build(R"(
        SpaceObject { objectName: "Lamp"; localPosition: Qt.vector3d(0, 0, -2); Light { color: "red"; range: 4 } }
        MeshObject { shape: MeshFilter.Box; materials: Material { shader: "Lit" } }
    )",
          R"(sky: Material { color: "blue" })");
    const Ref<Light> lamp = Find<Light>("Lamp");
    EXPECT_THAT(ColorOf({0, 2, 0}), LooksLike("blue"));
    EXPECT_THAT(ColorOf(), LooksLike("red"));

    // A light tilted by 60 degrees gives cos 60 = 0.5 of its strength: 255 * 0.5 rounds to 128,
    // which is 80 in hex.
    Transform::Of(lamp)->Rotate({60, 0, 0});
    EXPECT_THAT(ColorOf(), LooksLike("#800000"));
    lamp->SetLightKind(Light::Kind::Point);
    EXPECT_THAT(ColorOf(), LooksLike("#640000"));
    // An empty mask leaves the box without its only light, yet it still hides the blue sky behind
    // it.
    lamp->SetCullingMask(0);
    EXPECT_THAT(ColorOf(), LooksLike("black"));
}

TEST_F(CameraTest, ATargetThatIsNotClearedKeepsEveryStroke) {
    Build(R"(MeshObject { objectName: "Brush"; materials: Material { color: "red" } })",
          "orthographic: true; orthographicSize: 2; clearsTarget: false");
    const RenderTexturePtr mask = RenderTexture::GetTemporary(40, 40);
    // With a target set, the camera no longer draws on the screen, which is why ColorOf finds
    // black below while its frames add the strokes.
    camera->SetTargetTexture(mask);
    for (const Vector3 place : {Vector3(-1, 1, 0), Vector3(1, 1, 0)}) {
        Find<Transform>("Brush")->SetLocalPosition(place);
        EXPECT_THAT(ColorOf(), LooksLike("black"));
    }
    // Disabled before the last move, so the stroke at (1, -1) must not reach the target.
    camera->SetEnabled(false);
    Find<Transform>("Brush")->SetLocalPosition({1, -1, 0});
    StepFrames();

    // The view is 4 units high on 40 pixels, so 10 pixels a unit from the centre at (20, 20): the
    // stroke at (-1, 1) lands on (10, 30), with y counted from the bottom. The spots at (10, 10)
    // and (30, 10) stay transparent.
    EXPECT_THAT(mask->GetPixel(10, 30), LooksLike("red"));
    EXPECT_THAT(mask->GetPixel(30, 30), LooksLike("red"));
    EXPECT_EQ(mask->GetPixel(10, 10).a, 0);
    EXPECT_EQ(mask->GetPixel(30, 10).a, 0);
}

TEST_F(CameraTest, ATargetThatIsNotClearedIsPaintedOverOnceAFrameHoweverManyShowIt) {
    // Three cameras lay a faint veil over their own targets, as a trail fades under its fill; the first
    // target is shown nowhere, the second by one image and the third by three.
    QString objects;
    for (int painter = 0; painter < 3; ++painter) {
        // The painters stand 10 units apart and each is given its own veil as its world, so no
        // veil adds to another's target.
        objects += QString(R"(
            SpaceObject { objectName: "Painter%1"; localPosition: Qt.vector3d(%2, 0, -1)
                Camera { world: veil%1; orthographic: true; orthographicSize: 0.25; clearsTarget: false } }
            MeshObject { id: veil%1; localPosition: Qt.vector3d(%2, 0, 0)
                materials: Material { blend: Material.Transparency; color: "#1a000000" } })")
                       .arg(painter)
                       .arg(painter * 10);
    }
    for (int shown = 0; shown < 4; ++shown) {
        objects += QString(R"(RawImage { objectName: "Shown%1"; x: %2; width: 40; height: 40 })")
                       .arg(shown)
                       .arg(shown * 50);
    }
    Build(objects);
    std::vector<RenderTexturePtr> targets;
    for (int painter = 0; painter < 3; ++painter) {
        targets.push_back(RenderTexture::Create(40, 40));
        Find<Camera>(QString("Painter%1").arg(painter))->SetTargetTexture(targets.back());
    }
    const auto show = [this](int image, const RenderTexturePtr& target) {
        Resolve<RawImage>(root->FindDescendant(QString("Shown%1").arg(image)).Get())->SetTexture(target);
    };
    show(0, targets[1]);
    for (int image = 1; image < 4; ++image) {
        show(image, targets[2]);
    }
    Grab();
    StepFrames(2);
    // Stops the painting before the targets are read, so that all three have had the same number
    // of frames.
    for (int painter = 0; painter < 3; ++painter) {
        Find<Camera>(QString("Painter%1").arg(painter))->SetEnabled(false);
    }
    StepFrames();

    // Each frame laid one veil on each target, however many images drew it.
    const float veiled = targets[0]->GetPixel(20, 20).a;
    // A veil has an alpha of 26 / 255, about 0.1. The lower limit proves that something was laid;
    // the upper one keeps the target from filling up, where extra veils would no longer make a
    // difference to compare.
    EXPECT_GT(veiled, 0.05F);
    EXPECT_LT(veiled, 0.9F);
    EXPECT_NEAR(targets[1]->GetPixel(20, 20).a, veiled, 0.02F);
    EXPECT_NEAR(targets[2]->GetPixel(20, 20).a, veiled, 0.02F);
}

TEST_F(CameraTest, FramesAreAskedForOnlyWhileSomethingMoves) {
    // The quad carries a camera that draws the offscreen canvas into a texture, and the same
    // texture is put on the quad, so a picture made in the scene feeds back into it.
    Build(R"(
        MeshObject { objectName: "Quad"; Camera { canvas: face } }
        Canvas { id: face; width: 64; height: 64; offscreen: true; Rectangle { width: 32; height: 32 } })");
    const Ref<Material> material = Find<MeshRenderer>("Quad")->GetMaterial();
    const RenderTexturePtr face = RenderTexture::Create(64, 64);
    Find<Camera>("Quad")->SetTargetTexture(face);
    material->SetMainTexture(face);
    ShowWindow();
    Engine::Window()->SetDrawsChanges(true);
    FrameRequests requests;
    // Counts afresh on each call, over five frames with short pauses, and tells whether any
    // request came in that time.
    const auto asksForFrames = [&] {
        requests.count = 0;
        for (int step = 0; step < 5; ++step) {
            StepFrames();
            QThread::msleep(8);
        }
        return requests.count > 0;
    };

    // Result dropped: this round takes up the requests that the setup itself causes, so the next
    // one measures rest.
    asksForFrames();
    EXPECT_FALSE(asksForFrames());

    Find<Transform>("Quad")->Rotate({0, 10, 0});
    EXPECT_TRUE(asksForFrames());
    EXPECT_FALSE(asksForFrames());

    material->SetShaderName("TestFoil");
    // The change of shader alone may ask for frames, so the first round is ignored; the second
    // shows that this shader goes on asking with nothing else changing.
    asksForFrames();
    EXPECT_TRUE(asksForFrames());
}

TEST_F(CameraTest, ASpriteRendererDrawsItsPartOfThePictureAtItsSize) {
    Build(R"(SpaceObject { objectName: "Sprite"; SpriteRenderer { size: Qt.vector2d(2, 1) } })");
    QImage picture(8, 1, QImage::Format_RGBA8888);
    picture.fill(Qt::red);
    for (int x = 4; x < 8; ++x) {
        picture.setPixelColor(x, 0, Qt::blue);
    }
    const Ref<SpriteRenderer> sprite = Find<SpriteRenderer>("Sprite");
    // The rectangle is in fractions of the picture: from 0.5, half a width wide, covers pixels 4
    // to 7, the blue ones. Were the whole picture drawn, x = -0.6 would show red.
    sprite->SetSprite({Texture::FromImage(picture), Rect(0.5F, 0, 0.5F, 1)});
    EXPECT_THAT(ColorOf({0.6F, 0, 0}), LooksLike("blue")) << "the right half of the picture, over all of it";
    EXPECT_THAT(ColorOf({-0.6F, 0, 0}), LooksLike("blue"));
    EXPECT_THAT(ColorOf({0, 0.8F, 0}), ::testing::Not(LooksLike("blue"))) << "one unit high";

    // At a height of 1 the sprite ends at y = 0.5, and at 2 it ends at y = 1, so only now does it
    // cover y = 0.8.
    sprite->SetSize({2, 2});
    EXPECT_THAT(ColorOf({0, 0.8F, 0}), LooksLike("blue"));
}

TEST_F(CameraTest, LeavesOutWhatLiesWhollyBeyondAnEdgeOfThePicture) {
    Build(R"(MeshObject { objectName: "Quad" })");
    const Ref<MeshRenderer> quad = Find<MeshRenderer>("Quad");
    // From the origin along z, a quarter turn wide and high: the picture's edges lie where |x| or |y| is z.
    QMatrix4x4 projection;
    // The matrix starts as the identity, and this row makes w equal to z, so x / w stays within -1
    // to 1 exactly while |x| is at most z.
    projection.setRow(3, {0, 0, 1, 0});
    CameraShot shot{.size = {100, 100}, .projection = projection, .nearPlane = 0.3F, .farPlane = 100};
    shot.subjects = {{.renderer = quad}};
    struct Case {
        Vector3 position;
        bool drawn;
        const char* where;
    };
    // At z = 5 the edges lie at 5. A quad reaching half a unit to each side spans 4.9 to 5.9 when
    // centred on 5.4, so part of it shows, but 5.5 to 6.5 when centred on 6, so none does. With z
    // = -5, w is negative as well.
    const Case cases[] = {
        {{0, 0, 5}, true, "ahead"},
        {{5.4F, 0, 5}, true, "reaching over the right edge"},
        {{-5.4F, 5.4F, 5}, true, "reaching over the top left corner"},
        {{6, 0, 5}, false, "beyond the right edge"},
        {{-6, 0, 5}, false, "beyond the left edge"},
        {{0, 6, 5}, false, "above"},
        {{0, -6, 5}, false, "below"},
        {{6, 0, -5}, false, "behind and to the side"},
    };
    for (const Case& test : cases) {
        Find<Transform>("Quad")->SetPosition(test.position);
        EXPECT_EQ(!shot.Surfaces().empty(), test.drawn) << test.where;
    }
}

// A face that two sheets lend their light to draws the first that can be drawn so, and the other sheet draws
// itself; whichever goes first, the face or a sheet, the others draw as if it had never lent.
TEST_F(CameraTest, AFaceDrawsTheLightOfOneSheetAtATimeAndOutlivesThem) {
    Build(R"(
        MeshObject { objectName: "Face"; materials: Material {} }
        MeshObject { objectName: "First"; materials: Material { blend: Material.Add } }
        MeshObject { objectName: "Second"; materials: Material { blend: Material.Add } }
    )");
    const Ref<MeshRenderer> face = Find<MeshRenderer>("Face");
    const Ref<MeshRenderer> first = Find<MeshRenderer>("First");
    const Ref<MeshRenderer> second = Find<MeshRenderer>("Second");
    const Shader& lit = Shader::Find("Lit");
    first->SetLightOn(face.Get(), &lit);
    second->SetLightOn(face.Get(), &lit);
    // Names what a renderer would draw now: a surface with a shader of its own reads "Lit of
    // first", one without falls back to its material's shader. An empty list means that the
    // renderer draws nothing itself.
    const auto drawn = [](const Ref<MeshRenderer>& renderer) {
        QStringList shaders;
        for (const Surface& surface : renderer->Surfaces(QMatrix4x4())) {
            shaders.append(surface.shader ? surface.shader->Name() + " of " + surface.material->objectName()
                                          : surface.material->ShaderName());
        }
        return shaders;
    };
    // The names tell the two sheets apart in the lists, as both lend light through the same
    // shader.
    first->SharedMaterial()->setObjectName("first");
    second->SharedMaterial()->setObjectName("second");
    EXPECT_EQ(face->LightDrawnHere(), first.Get());
    EXPECT_EQ(drawn(face), QStringList{"Lit of first"});
    EXPECT_EQ(drawn(first), QStringList{});
    EXPECT_EQ(drawn(second), QStringList{"Unlit"});

    // With the first sheet out, the face takes up the second at once, which then stops drawing
    // itself.
    first->SetEnabled(false);
    EXPECT_EQ(drawn(face), QStringList{"Lit of second"});
    EXPECT_EQ(drawn(second), QStringList{});
    Destroy(second->Item());
    // Lets the destruction take effect before the face is asked again; the same holds for the face
    // below.
    StepFrames();
    EXPECT_EQ(drawn(face), QStringList{"Unlit"});

    first->SetEnabled(true);
    EXPECT_EQ(drawn(face), QStringList{"Lit of first"});
    Destroy(face->Item());
    StepFrames();
    // With its face gone, the sheet draws itself again, and withdrawing the loan afterwards must
    // change nothing.
    EXPECT_EQ(drawn(first), QStringList{"Unlit"});
    first->SetLightOn(nullptr, nullptr);
    EXPECT_EQ(drawn(first), QStringList{"Unlit"});
}

// A mesh renderer keeps its object's mesh filter from one frame to the next, and looks again once that one
// has gone or left the object.
TEST_F(CameraTest, AMeshRendererDrawsTheMeshOfTheFirstFilterThatItsObjectHoldsNow) {
    struct Case {
        const char* change;
        std::function<void(const QList<Ref<MeshFilter>>& filters, QQuickItem& elsewhere)> make;
        // Index of the filter whose mesh is expected after the change, or -1 for no mesh.
        int drawn;
    };
    const std::vector<Case> cases{
        {"none", [](const QList<Ref<MeshFilter>>&, QQuickItem&) {}, 0},
        {"the first destroyed",
         [](const QList<Ref<MeshFilter>>& filters, QQuickItem&) { Destroy(Ref<QObject>(filters[0].Get())); },
         1},
        {"the first moved away",
         [](const QList<Ref<MeshFilter>>& filters, QQuickItem& elsewhere) {
             filters[0]->setParent(&elsewhere);
         },
         1},
        {"both destroyed",
         [](const QList<Ref<MeshFilter>>& filters, QQuickItem&) {
             Destroy(Ref<QObject>(filters[0].Get()));
             Destroy(Ref<QObject>(filters[1].Get()));
         },
         -1},
    };
    for (const Case& test : cases) {
        Build(R"(
            MeshObject { objectName: "Card"; MeshFilter { shape: MeshFilter.Box } }
            SpaceObject { objectName: "Elsewhere" }
        )");
        const Ref<MeshRenderer> renderer = Find<MeshRenderer>("Card");
        // The card has two filters, its own and the box declared inside it.
        const QList<Ref<MeshFilter>> filters = root->FindDescendant("Card")->GetComponents<MeshFilter>();
        ASSERT_EQ(filters.size(), 2);
        // Taken before the change, so the comparison needs no filter that may be destroyed by
        // then.
        const std::array<MeshPtr, 2> meshes{filters[0]->GetMesh(), filters[1]->GetMesh()};
        // Equal meshes would hide which filter was used.
        ASSERT_NE(meshes[0], meshes[1]);
        // Also makes the renderer look up its filter before the change, so that a stale one would
        // be noticed.
        ASSERT_EQ(renderer->GetMesh(), meshes[0]);
        test.make(filters, *root->FindDescendant("Elsewhere")->Item());
        StepFrames();
        EXPECT_EQ(renderer->GetMesh(), test.drawn < 0 ? nullptr : meshes[test.drawn]) << test.change;
        // Clears this case's tree before the next Build replaces root.
        Destroy(root->Item());
        StepFrames();
    }
}

} // namespace
} // namespace Vexlin::Testing
