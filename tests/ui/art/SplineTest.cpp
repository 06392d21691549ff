/*
 * Checks geometry helpers: a sampled spline and its follower, a box scaler, a marker that tracks a
 * box on screen, and fitting meshes and sprites to rectangles. Expected numbers are mostly worked
 * out by hand from small round inputs. Several helpers do nothing until asked, so the tests call
 * UpdateSpline, Attach, SetCollider, SetMesh or UpdateRect explicitly. Others run by frame or on
 * activation and are driven by stepping time and toggling objects.
 */
#include "ui/art/Spline.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/BoxCollider.h"
#include "engine/space/Camera.h"
#include "engine/space/SpriteRenderer.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/art/RectMeshController.h"

namespace Vexlin::Testing {
namespace {

class SplineTest : public EngineTest {};

TEST_F(SplineTest, ASplineSamplesItsPiecesAndIsReadByLength) {
    const Ref<Spline> spline = Instantiate<Spline>(R"(SceneObject {
        SpaceObject { id: a }
        SpaceObject { id: b; localPosition: Qt.vector3d(10, 0, 0) }
        SpaceObject { id: c; localPosition: Qt.vector3d(10, 10, 0) }
        Spline { controlPoints: [a, b, c]; numberOfPoints: 2 } })");
    EXPECT_EQ(spline->GetPoint(0.5F), Vector3()) << "nothing before it is built";
    spline->UpdateSpline();
    // The ends are the first and last control points, and the inner points are the midpoints of
    // the two legs. The corner at (10, 0, 0) is cut off and is not on the path.
    EXPECT_EQ(spline->Points(), (QList<Vector3>{{0, 0, 0}, {5, 0, 0}, {10, 5, 0}, {10, 10, 0}}));
    // A position past 1 is held at the end of the path.
    EXPECT_EQ(spline->GetPoint(2), Vector3(10, 10, 0));
    const Vector3 half = spline->GetPoint(0.5F);
    const float length = spline->Distances().last();
    // The pieces measure 5, about 7.07 and 5, together 17.07. Half of that is 8.54, which lies
    // about 3.54 into the diagonal, so the distance from (5, 0, 0) plus the first 5 must match.
    // Going by point index instead of length would only agree here because the path is symmetric.
    EXPECT_NEAR(Vector3::Distance(half, {5, 0, 0}) + 5, length / 2, 1e-3);
}

TEST_F(SplineTest, ABoundsScalerFillsItsBoxAxisByAxis) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SpaceObject { id: box; BoxCollider { id: collider; size: Qt.vector3d(4, 2, 3) } }
        SpaceObject { objectName: "Filler"; BoundsScaler { bounds: collider; xType: BoundsScaler.Stretch; yType: BoundsScaler.Uniform; zType: BoundsScaler.UniformExclusive } }
        SpaceObject { objectName: "Left"; localScale: Qt.vector3d(2, 1, 1); BoundsScaler { bounds: collider; pivot: Qt.vector3d(0, 0.5, 0.5) } } })");
    const Ref<SceneObject> filler = root->Find("Filler");
    filler->GetComponent<BoundsScaler>()->Attach();
    // Stretch takes the box's own 4 on x. On z the box is 3 deep, but the uniform kind gives 2,
    // the smallest side.
    EXPECT_EQ(filler->GetComponent<Transform>()->LocalScale(), Vector3(4, 2, 2));
    const Ref<SceneObject> left = root->Find("Left");
    left->GetComponent<BoundsScaler>()->Attach();
    // The scene gives this object an x scale of 2. Had that been kept, the result would be (4 - 2)
    // × -0.5 = -1.
    EXPECT_FLOAT_EQ(left->GetComponent<Transform>()->Position().x, -1.5F)
        << "(4 - 1) × (0 - 0.5): None leaves a scale of 1";
}

TEST_F(SplineTest, AFollowerTravelsTheSplineAndShowsItsEnd) {
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        id: root
        property int ended: 0
        SpaceObject { id: a }
        SpaceObject { id: b; localPosition: Qt.vector3d(10, 0, 0) }
        SpaceObject { id: c; localPosition: Qt.vector3d(10, 10, 0) }
        SpaceObject { id: spark; objectName: "Spark" }
        SpaceObject { id: finish; objectName: "Finish" }
        Spline { id: path; controlPoints: [a, b, c] }
        SceneObject {
            objectName: "Follower"; visible: false
            ParticleSplineFollower { spline: path; duration: 3; followObject: spark; endObject: finish; onEndJourney: root.ended += 1 }
        } })");
    const Ref<Transform> spark = root->Find("Spark")->GetComponent<Transform>();
    // The follower is built hidden so that the journey starts here, which also hides the end
    // object.
    root->Find("Follower")->SetActive(true);
    EXPECT_FALSE(root->Find("Finish")->IsActive());
    StepTime(1.5s);
    // The bounds are loose on purpose of the check: halfway through the three seconds the spark
    // must have left the start and not yet be near the end.
    EXPECT_GT(spark->Position().x, 1);
    EXPECT_LT(spark->Position().y, 9);
    root->Find("Follower")->SetActive(false);
    const Vector3 stopped = spark->Position();
    StepTime(2s);
    EXPECT_EQ(spark->Position(), stopped) << "disabling stops the journey where it is";

    root->Find("Follower")->SetActive(true);
    StepFrames(1);
    EXPECT_LT(spark->Position().x, 1) << "enabling starts again from the beginning";
    StepTime(3.1s);
    EXPECT_EQ(spark->Position(), Vector3(10, 10, 0));
    EXPECT_TRUE(root->Find("Finish")->IsActive());
    // Two journeys were started but one finished, so the interrupted one must not have raised the
    // end signal.
    EXPECT_EQ(root->Item()->property("ended").toInt(), 1);
}

TEST_F(SplineTest, AMeshTrackerPutsItsMarkerOnTheBoxsScreenCornerAndKeepsItInside) {
    const Ref<SceneObject> root = Instantiate(R"(Item {
        width: 1125; height: 2000
        SpaceObject { objectName: "Eye"; localPosition: Qt.vector3d(0, 0, -5); Camera { id: eye } }
        SpaceObject { objectName: "Box"; BoxCollider { size: Qt.vector3d(2, 2, 0.1) } }
        Item { id: space; objectName: "Space"; anchors.fill: parent; Item { id: marker; objectName: "Marker" } }
        SceneObject { objectName: "Tracker"; MeshTracker { meshCamera: eye; root: space; marker: marker; anchor: MeshTracker.UpperRight; clampX: true } } })");
    const Ref<MeshTracker> tracker = root->Find("Tracker")->GetComponent<MeshTracker>();
    const Ref<BoxCollider> box = root->Find("Box")->GetComponent<BoxCollider>();
    const Ref<Camera> eye = root->Find("Eye")->GetComponent<Camera>();
    const Ref<RectTransform> space = RectTransform::Of(root->Find("Space"));
    const Ref<RectTransform> marker = RectTransform::Of(root->Find("Space/Marker"));
    StepFrames(1);
    // Setting the collider places the marker at once, as no frame is stepped before the checks.
    tracker->SetCollider(box);
    // The box is centred on the origin, so half its size gives the corner, and -0.05 picks the
    // face turned towards the camera at z -5.
    const Vector3 corner = eye->WorldToScreenPoint({1, 1, -0.05F});
    const Vector2 expected = space->ScreenToLocal({corner.x, corner.y});
    EXPECT_NEAR(marker->LocalPosition().x, expected.x, 2);
    EXPECT_NEAR(marker->LocalPosition().y, expected.y, 2);

    // At x 100 the box is far outside the view, and clampX has to hold the marker. The edge is
    // measured from the pivot: with a width of 1125 and a pivot of 0.5 it would be 562.5.
    root->Find("Box")->GetComponent<Transform>()->SetPosition({100, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(marker->LocalPosition().x, space->Width() * (1 - space->Pivot().x), 1e-3)
        << "held at the right edge";
}

TEST_F(SplineTest, ASavedLayoutComparesPlacementAndSizeAndFitsAMeshToItsRectangle) {
    RectTransformState saved;
    saved.position = {1, 2, 0};
    RectTransformState other = saved;
    other.anchorMin = {0.5F, 0.5F};
    EXPECT_TRUE(saved.Compare(other)) << "anchors do not count";
    // A shift of a thousandth of a unit already counts as a different layout.
    other.position.x += 0.001F;
    EXPECT_FALSE(saved.Compare(other));
    other = saved;
    other.rectScale = 0.2F;
    EXPECT_FALSE(saved.Compare(other));

    const Ref<SceneObject> mesh = Instantiate(R"(SpaceObject { localPosition: Qt.vector3d(1, 5, 3) })");
    saved.rect = Rect(0, 0, 200, 100);
    saved.scale = {1, 2, 1};
    // The rectangle of 200 by 100 lies along x and z at a tenth of its size, giving scales 20 and
    // 10, while y keeps its 2. The call also writes the fitted scale back into the saved state, so
    // that state is not the same afterwards.
    saved.SetMesh(Transform::Of(mesh));
    EXPECT_EQ(Transform::Of(mesh)->LocalScale(), Vector3(20, 2, 10));
    EXPECT_EQ(Transform::Of(mesh)->LocalPosition(), Vector3(20, 5, 6)) << "z grows with the y scale";
    EXPECT_EQ(saved.scale, Vector3(20, 2, 10));
}

TEST_F(SplineTest, LayoutFollowersFitAMeshWhenAskedAndKeepASpriteAtTheRectanglesSize) {
    const Ref<SceneObject> root = Instantiate(R"(Item {
        width: 1125; height: 2000
        Item { id: frame; objectName: "Frame"; width: 200; height: 100 }
        SpaceObject { id: stand
            SpaceObject {
                objectName: "Mesh"; localPosition: Qt.vector3d(1, 5, 3)
                RectMeshController { parentTransform: stand; rectTransform: frame }
                SpriteRenderer { id: sprite }
                RectSpriteRendererController { rectTransform: frame; sprite: sprite } } } })");
    const Ref<Transform> mesh = Transform::Of(root->FindDescendant("Mesh"));
    // Both controllers sit on one object and follow the same frame, but only the sprite's size is
    // kept up to date by passing frames.
    StepFrames(2);
    EXPECT_EQ(mesh->LocalScale(), Vector3::One()) << "a frame's own update does not fit";
    EXPECT_EQ(root->FindDescendant("Mesh")->GetComponent<SpriteRenderer>()->Size(), Vector2(200, 100));

    // Passing true does the fit. The y scale is 1 here, so z stays at 3 where a scale of 2 would
    // double it.
    root->FindDescendant("Mesh")->GetComponent<RectMeshController>()->UpdateRect(true);
    EXPECT_EQ(mesh->LocalScale(), Vector3(20, 1, 10));
    EXPECT_EQ(mesh->LocalPosition(), Vector3(20, 5, 3));

    RectTransform::Of(root->FindDescendant("Frame"))->SetSize({300, 50});
    StepFrames(1);
    // The resized frame would give 30 and 5, so the old scale shows that the mesh still waits for
    // a call.
    EXPECT_EQ(mesh->LocalScale(), Vector3(20, 1, 10));
    EXPECT_EQ(root->FindDescendant("Mesh")->GetComponent<SpriteRenderer>()->Size(), Vector2(300, 50));
}

} // namespace
} // namespace Vexlin::Testing
