/*
 * Checks how rotations, nested transforms and ray hits work out in space, against places worked
 * out by hand. The rotation tests need no scene. The others build one from an inline description,
 * find its objects by name, and change or query them through their transforms. World places then
 * feed the ray tests, where a collider's place, turn, scale and layer decide what a ray reports,
 * first directly through the physics queries and at the end through a raycaster that takes its ray
 * from a camera.
 */
#include "engine/space/Transform.h"
#include "engine/space/Physics.h"
#include "engine/space/PhysicsRaycaster.h"
#include "tests/support/engine/EngineTest.h"

#include <functional>

namespace Vexlin::Testing {
namespace {

using TransformTest = EngineTest;

// Takes whatever has x, y and z, so positions, directions and Euler angles share it. Angles are
// compared as plain numbers: 360 doesn't match 0, so a test also pins the range in which angles
// come back.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    // The distance bounds all three axes together, which leaves room for expected values rounded
    // to three decimals, such as -0.866.
    return Vector3::Distance(arg, Vector3(x, y, z)) < 0.01;
}

TEST(QuaternionTest, TurnsLeftHandedAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), IsAt(0, -1, 0));
    // Only the order in the test's name gives this. Z takes right to up, X takes up to forward,
    // and Y takes forward to right. Turning about Y, then X, then Z would end at (-1, 0, 0).
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsAt(1, 0, 0));
    // Angles read back lie from 0 up to 360, so the -10 that went in comes out as 350.
    EXPECT_THAT(Quaternion::Euler(-10, 200, 30).EulerAngles(), IsAt(350, 200, 30));
    EXPECT_THAT(Quaternion::LookRotation(Vector3::Left()).EulerAngles(), IsAt(0, 270, 0));
}

TEST(QuaternionTest, AnUnclampedSlerpTakesTheShorterArcAndOvershoots) {
    // One degree past the half turn, so the shorter way to no rotation goes up through 360, an arc
    // of 179 degrees, and not back down through 181.
    const Quaternion back = Quaternion::Euler(0, 181, 0);

    // Half of the arc: 181 + 89.5 = 270.5. The longer way would give 90.5.
    EXPECT_THAT(Quaternion::SlerpUnclamped(back, {}, 0.5F).EulerAngles(), IsAt(0, 270.5, 0));
    // 1.1 of the arc is 196.9 degrees, and 181 + 196.9 = 377.9, which reads back as 17.9. The
    // clamped call below stops at the end of the arc instead.
    EXPECT_THAT(Quaternion::SlerpUnclamped(back, {}, 1.1F).EulerAngles(), IsAt(0, 17.9, 0));
    EXPECT_THAT(Quaternion::Slerp(back, {}, 1.1F).EulerAngles(), IsAt(0, 0, 0));
    // Between equal rotations the arc has no length, so even a share of 2 must stay put. It is
    // also the case where a slerp that divides by the sine of the angle would divide by zero.
    EXPECT_THAT(Quaternion::SlerpUnclamped(back, back, 2).EulerAngles(), IsAt(0, 181, 0));
}

TEST_F(TransformTest, PlacesAddUpThroughPlainItemsAndSurviveAMove) {
    const Ref<SceneObject> root = Instantiate(R"(SpaceObject {
        localPosition: Qt.vector3d(10, 0, 0); localEulerAngles: Qt.vector3d(0, 90, 0)
        localScale: Qt.vector3d(2, 2, 2); renderLayer: RenderLayer.Foreground
        Item { x: 300; SpaceObject { objectName: "Child"; localPosition: Qt.vector3d(0, 1, 3) } }
    })");
    const Ref<Transform> child = Transform::Of(root->Find("Child"));

    // Scale comes first, then turn, then position: (0, 1, 3) doubles to (0, 2, 6), the quarter
    // turn makes it (6, 2, 0), and the parent's 10 gives (16, 2, 0). The plain item's x of 300
    // adds nothing.
    EXPECT_THAT(child->Position(), IsAt(16, 2, 0));
    // The same steps undone: less the child's place leaves (2, 0, 0), turned back (0, 0, 2), and
    // halved (0, 0, 1).
    EXPECT_THAT(child->InverseTransformPoint({18, 2, 0}), IsAt(0, 0, 1));
    EXPECT_EQ(child->Layer(), RenderLayer::Foreground);

    // With no parent left, local values are world values, so the place, turn and scale once
    // inherited must now be the child's own.
    child->SetParentKeepingPlace({});
    EXPECT_THAT(child->LocalPosition(), IsAt(16, 2, 0));
    EXPECT_THAT(child->Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(child->LocalScale(), IsAt(2, 2, 2));
}

TEST_F(TransformTest, APlacingAskedOnceFollowsEveryChangeThatMovesIt) {
    // Each change comes after the child's place has been asked, so a place kept from before it shows.
    const Ref<SceneObject> root = Instantiate(R"(Item {
        SpaceObject { objectName: "Top"; localPosition: Qt.vector3d(10, 0, 0)
            Item { objectName: "Plain"
                SpaceObject { objectName: "Middle"
                    Item { objectName: "Bare"
                        SpaceObject { objectName: "Child"; localPosition: Qt.vector3d(1, 0, 0) }
                    }
                }
            }
        }
        SpaceObject { objectName: "Other"; localPosition: Qt.vector3d(0, 100, 0); renderLayer: RenderLayer.Foreground }
    })");
    const Ref<Transform> top = Transform::Of(root->FindDescendant("Top"));
    const Ref<Transform> middle = Transform::Of(root->FindDescendant("Middle"));
    const Ref<Transform> child = Transform::Of(root->FindDescendant("Child"));
    const Ref<SceneObject> bare = root->FindDescendant("Bare");
    const Ref<SceneObject> other = root->FindDescendant("Other");
    // Used on a parent whose child sits at x = 1, this flips the offset's sign, so a missed turn
    // shows in the point.
    const Quaternion halfTurn = Quaternion::Euler(0, 180, 0);
    const struct {
        const char* change;
        std::function<void()> make;
        Vector3 point;
        int layer;
    } changes[] = {
        {"its own position", [&] { child->SetLocalPosition({2, 0, 0}); }, {13, 0, 0}, RenderLayer::Default},
        {"its own turn", [&] { child->SetLocalEulerAngles({0, 180, 0}); }, {11, 0, 0}, RenderLayer::Default},
        {"an ancestor's scale", [&] { middle->SetLocalScale({3, 3, 3}); }, {13, 0, 0}, RenderLayer::Default},
        {"an ancestor's turn", [&] { middle->SetLocalRotation(halfTurn); }, {7, 0, 0}, RenderLayer::Default},
        {"the top's position", [&] { top->SetLocalPosition({20, 0, 0}); }, {17, 0, 0}, RenderLayer::Default},
        {"an ancestor's layer",
         [&] { top->SetLayer(RenderLayer::IgnoreRaycast); },
         {17, 0, 0},
         RenderLayer::IgnoreRaycast},
        {"a plain item above moved",
         [&] { root->FindDescendant("Plain")->Item()->setParentItem(other->Item()); },
         {-3, 100, 0},
         RenderLayer::Foreground},
        {"a transform given to an item above",
         [&] { Transform::Of(bare)->SetLocalPosition({0, 0, 5}); },
         {-3, 100, -15},
         RenderLayer::Foreground},
        {"a new parent", [&] { child->Object()->SetParent(other); }, {1, 100, 0}, RenderLayer::Foreground},
    };
    // The changes pile up, so their order matters: each expected point builds on those before it.
    // After the first, x is 10 + 2 + 1 = 13; the child's half turn makes it 10 + 2 - 1 = 11; the
    // middle's scale of 3 makes it 10 + 3 * 1 = 13. Bare's z of 5 later becomes -15 through that
    // scale and the middle's half turn. Under its last parent the child keeps its local place and
    // turn: 2 - 1 = 1.
    for (const auto& change : changes) {
        (void)child->TransformPoint({1, 0, 0});
        (void)child->Layer();
        change.make();
        EXPECT_THAT(child->TransformPoint({1, 0, 0}), IsAt(change.point.x, change.point.y, change.point.z))
            << change.change;
        EXPECT_EQ(child->Layer(), change.layer) << change.change;
        // The layer is also asked for by item, which must agree with the answer through the
        // transform.
        EXPECT_EQ(Transform::PlacingOf(child->Item()).layer, change.layer) << change.change;
    }
}

TEST_F(TransformTest, RaysReportPointNormalAndTexturePlaceNearestFirst) {
    const Ref<SceneObject> root = Instantiate(R"(Item {
        SpaceObject { objectName: "Box"; BoxCollider { center: Qt.vector3d(0, 0, 10); size: Qt.vector3d(4, 4, 2) } }
        MeshObject {
            objectName: "Quad"; size: Qt.vector3d(4, 2, 0); localEulerAngles: Qt.vector3d(0, 60, 0)
            MeshCollider {}
        }
        SpaceObject { renderLayer: RenderLayer.IgnoreRaycast; BoxCollider { size: Qt.vector3d(3, 3, 3) } }
    })");
    // Off the quad's middle on both axes, so that a swapped or mirrored texture axis would have a
    // chance to show.
    const Ray ray{{0.5, 0.5, -5}, Vector3::Forward()};

    const QList<RaycastHit> hits = Physics::RaycastAll(ray);

    // The third box surrounds the origin and would be met first, at z = -1.5, but its layer keeps
    // it out.
    ASSERT_EQ(hits.size(), 2);
    // Turned by 60 degrees, the quad's x axis points along (0.5, 0, -0.866). The ray's x of 0.5 is
    // thus 1 along the quad, at z = -0.866. In the texture that is 1 / 4 + 0.5 = 0.75 across, and
    // 0.5 / 2 + 0.5 = 0.75 up.
    EXPECT_THAT(hits[0].point, IsAt(0.5, 0.5, -0.866));
    EXPECT_THAT(hits[0].normal, IsAt(-0.866, 0, -0.5));
    EXPECT_THAT(Vector3(hits[0].textureCoord), IsAt(0.75, 0.75, 0));
    // The box's front is at z = 10 - 1 = 9, and the ray starts at -5.
    EXPECT_FLOAT_EQ(hits[1].distance, 14);

    // The half turn shows the ray the quad's back, which a mesh collider doesn't report. The box
    // has to go too, or the ray would still meet it.
    Transform::Of(root->Find("Quad"))->Rotate({0, 180, 0});
    root->Find("Box")->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(TransformTest, ARayMeetsATurnedStretchedShapeUpToItsEdgesAndNoFurther) {
    const Ref<SceneObject> root = Instantiate(R"(SpaceObject {
        localPosition: Qt.vector3d(3, -1, 20); localEulerAngles: Qt.vector3d(20, 130, 10)
        localScale: Qt.vector3d(1.5, 0.5, 3)
        MeshObject { objectName: "Quad"; size: Qt.vector3d(4, 2, 0); MeshCollider {} }
    })");
    const Ref<Transform> quad = Transform::Of(root->Find("Quad"));
    // Seen from in front of the quad, off its middle, so that every ray meets it at a slant.
    const Vector3 eye = quad->TransformPoint({0.7, -0.4, -6});
    // Half the quad's size is 2 by 1, so these are its corners, and the last is the middle of its
    // top edge, where only the height can decide.
    for (const Vector2 corner :
         {Vector2(2, 1), Vector2(-2, 1), Vector2(2, -1), Vector2(-2, -1), Vector2(0, 1)}) {
        for (const auto& [share, meets] : {std::pair(0.999F, true), std::pair(1.01F, false)}) {
            // Scaled in the quad's own space, where its edges are straight bounds: 1.01 of the
            // first corner is (2.02, 1.01), just outside whatever the turn and stretch above.
            const Vector3 target = quad->TransformPoint(Vector3(corner * share, 0));
            const Ray ray{eye, (target - eye).Normalized()};
            EXPECT_EQ(Physics::Raycast(ray).has_value(), meets)
                << corner.x << ", " << corner.y << " at " << share;
        }
    }
}

TEST_F(TransformTest, APhysicsRaycasterHitsWhatBothMasksAndTheWorldOfWhicheverCameraItHasLetThrough) {
    // Boxes one behind the other on the camera's axis. A layer comes from the nearest transform above that
    // has one of its own.
    const Ref<SceneObject> root = Instantiate(R"(Item {
        SpaceObject {
            objectName: "Eye"; localPosition: Qt.vector3d(0, 0, -10)
            Camera { cullingMask: ~(1 << RenderLayer.Background); world: seen }
            PhysicsRaycaster { eventMask: ~(1 << RenderLayer.Foreground) }
        }
        SpaceObject { objectName: "Elsewhere"; localPosition: Qt.vector3d(0, 0, -4); BoxCollider {} }
        SpaceObject {
            id: seen
            SpaceObject { objectName: "Near"; localPosition: Qt.vector3d(0, 0, -2); BoxCollider {} }
            SpaceObject {
                renderLayer: RenderLayer.Foreground
                SpaceObject { objectName: "Ahead"; BoxCollider {} }
                SpaceObject {
                    renderLayer: RenderLayer.Default
                    SpaceObject { objectName: "Middle"; localPosition: Qt.vector3d(0, 0, 2); BoxCollider {} }
                }
            }
            SpaceObject {
                renderLayer: RenderLayer.Background
                SpaceObject { objectName: "Behind"; localPosition: Qt.vector3d(0, 0, 4); BoxCollider {} }
            }
            SpaceObject { objectName: "Far"; localPosition: Qt.vector3d(0, 0, 6); BoxCollider {} }
        }
    })");
    const Ref<SceneObject> eye = root->Find("Eye");
    const Ref<PhysicsRaycaster> raycaster = eye->GetComponent<PhysicsRaycaster>();
    // Worked out while the first camera still exists. The origin lies on the axis of the eye, so
    // the point also serves the camera added later to the same object.
    const Vector2 middle = raycaster->EventCamera()->WorldToScreenPoint({}).XY();
    const auto hits = [&] {
        PointerEventData event{.position = middle};
        RaycastResults results;
        raycaster->Raycast(event, results);
        QStringList names;
        for (const RaycastResult& result : results) {
            names << result.object->Name();
        }
        return names;
    };

    // Elsewhere is outside the camera's world, Ahead is on the layer that the event mask leaves
    // out, and Behind is on the one that the culling mask leaves out. Middle passes because its
    // own parent's Default layer overrides Foreground further up.
    EXPECT_EQ(hits(), QStringList({"Near", "Middle", "Far"}));

    // The raycaster asks whichever camera its object has now.
    Destroy(raycaster->EventCamera());
    StepFrames();
    EXPECT_EQ(hits(), QStringList());
    eye->AddComponent<Camera>();
    // The new camera has neither the mask nor the world of the first, so Elsewhere and Behind are
    // hit. Ahead stays out, as the event mask belongs to the raycaster.
    EXPECT_EQ(hits(), QStringList({"Elsewhere", "Near", "Middle", "Behind", "Far"}));
}

} // namespace
} // namespace Vexlin::Testing
