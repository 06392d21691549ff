/*
 * Tests four small behaviours that share no code with each other: surfaces shown in turn, a fade
 * through tints, a raycast toggle and a tilt that follows the gyroscope. Most checks change one
 * input, step time or toggle an object, and read the visible result. Where a component lacks
 * something it needs, the expected problem is announced with ExpectProblem before the code that
 * reports it runs.
 */
#include "core/motion/GyroscopeManager.h"
#include "engine/controls/RawImage.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/FakeGyroscope.h"
#include "ui/widgets/art/CanvasSpamBlocker.h"
#include "ui/widgets/art/FadeAnimation.h"
#include "ui/widgets/art/GyroRotation.h"
#include "ui/widgets/art/SurfaceEffectsRandomizer.h"

namespace Vexlin::Testing {
namespace {

using SmallArtBehaviours = EngineTest;

// Joins the names of the active surfaces, so two showing at once would give "AB" and fail the
// comparison. A missing surface is skipped, since the card "Two" has no C.
QString Shown(const Ref<SceneObject>& card) {
    QString shown;
    for (const QString& name : {"A", "B", "C"}) {
        const Ref<SceneObject> surface = card->Find(name);
        if (surface && surface->IsActive()) {
            shown += name;
        }
    }
    return shown;
}

// The instances share one turn. A shorter list wraps it instead of reading past its end.
TEST_F(SmallArtBehaviours, SuccessiveSurfaceRandomizersShowSuccessiveSurfaces) {
    // Both cards start hidden, so no randomizer takes a turn before the loop enables it.
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SceneObject { objectName: "One"; visible: false
            Item { id: a1; objectName: "A"; visible: false } Item { id: b1; objectName: "B"; visible: false }
            Item { id: c1; objectName: "C"; visible: false }
            SurfaceEffectsRandomizer { surfaces: [a1, b1, c1] } }
        SceneObject { objectName: "Two"; visible: false
            Item { id: a2; objectName: "A"; visible: false } Item { id: b2; objectName: "B"; visible: false }
            SurfaceEffectsRandomizer { surfaces: [a2, b2] } }
    })");
    const Ref<SceneObject> one = root->Find("One");
    const Ref<SceneObject> two = root->Find("Two");
    QStringList seen;
    // The wrapped turn is what carries on. One shows A and B, then Two has no third surface and
    // wraps to A. One follows with B, not C or A, and Two wraps to A again before showing B.
    for (const Ref<SceneObject>& card : {one, one, two, one, two, two}) {
        card->SetActive(true);
        seen.append(Shown(card));
        card->SetActive(false);
        EXPECT_EQ(Shown(card), "") << "a disabled randomizer hides its whole list";
    }
    EXPECT_EQ(seen, QStringList({"A", "B", "A", "B", "A", "B"}));
}

TEST_F(SmallArtBehaviours, AFadeCyclesThroughItsTintsAndNeedsOne) {
    const Ref<RawImage> image = Instantiate<RawImage>(R"(RawImage {
        color: "white"; FadeAnimation { tints: ["#ff0000", "#0000ff"]; duration: 1 } })");
    const auto colour = [&] { return image->Tint().ToQColor().name(); };
    // With a duration of 1 the first tint is reached after about one second, and the next ones
    // follow two seconds apart. The extra 0.05 keeps the check just past the turning point.
    StepTime(1.05s);
    EXPECT_EQ(colour(), "#ff0000");
    StepTime(2s);
    EXPECT_EQ(colour(), "#0000ff");
    StepTime(2s);
    EXPECT_EQ(colour(), "#ff0000") << "after the last tint it starts again";

    ExpectProblem("The blink animation must have at least one tint!");
    const Ref<RawImage> bare = Instantiate<RawImage>("RawImage { FadeAnimation { tints: [] } }");
    StepFrames(2);
    // With an empty list the component does not stay on the object: after two frames it can no
    // longer be found.
    EXPECT_FALSE(bare->GetComponent<FadeAnimation>());
}

TEST_F(SmallArtBehaviours, TheSpamBlockerTogglesTouchesOrSaysWhatIsMissing) {
    const Ref<SceneObject> root = Instantiate("SceneObject { CanvasGroup {} CanvasSpamBlocker {} }");
    const Ref<CanvasSpamBlocker> blocker = root->GetComponent<CanvasSpamBlocker>();
    // Preventing spam means switching the group's raycast blocking off, and passing false switches
    // it on again.
    blocker->PreventSpam(true);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->BlocksRaycasts());
    blocker->PreventSpam(false);
    EXPECT_TRUE(root->GetComponent<CanvasGroup>()->BlocksRaycasts());

    ExpectProblem("CanvasGroup not found on CanvasSpamBlocker!");
    Instantiate("SceneObject { CanvasSpamBlocker {} }")->GetComponent<CanvasSpamBlocker>()->PreventSpam(true);
}

// Each enabled tilt follows the sensor through the manager; a zero weight keeps the first rotation.
TEST_F(SmallArtBehaviours, ATiltFollowsTheGyroscopeOnlyOnWeightedAxesAndOnlyWhileEnabled) {
    FakeGyroscope& sensor = FakeGyroscope::Attach();
    // The sensor already reads 5 degrees when the tilts start. That first reading serves as their
    // reference, not zero.
    sensor.reading = {Quaternion::Euler(5, 0, 0), {0, -0.9F, -0.3F}, {}, {0.2F, 0, 0}, {0.2F, 0, 0}};
    const Ref<GyroscopeManager> manager = SceneObject::Create("Gyroscope")->AddComponent<GyroscopeManager>();
    ASSERT_TRUE(Await(manager->StartupAsync()));
    const Ref<SceneObject> root = Instantiate(R"(SceneObject {
        SpaceObject { objectName: "Free"; localEulerAngles: Qt.vector3d(0, 30, 0); GyroRotation {} }
        SpaceObject { objectName: "Fixed"; localEulerAngles: Qt.vector3d(0, 30, 0)
            GyroRotation { axisWeight: Qt.vector3d(0, 0, 0) } }
    })");
    const Ref<Transform> free = Transform::Of(root->Find("Free"));
    const Ref<Transform> fixed = Transform::Of(root->Find("Fixed"));
    const Quaternion start = Quaternion::Euler(0, 30, 0);
    StepFrames(2);

    sensor.reading.attitude = Quaternion::Euler(25, 0, 0);
    StepFrames(2);
    // Going from 5 to 25 degrees must turn the object by 20, within half a degree. A tilt measured
    // from zero would give 25.
    EXPECT_LT(Quaternion::Angle(free->LocalRotation(), start) - 20, 0.5F);
    EXPECT_GT(Quaternion::Angle(free->LocalRotation(), start), 19.5F);
    EXPECT_LT(Quaternion::Angle(fixed->LocalRotation(), start), 0.01F);

    root->Find("Free")->SetActive(false);
    // Read after disabling, so the check covers what happens from then on: another 20 degrees on
    // the sensor must not move it.
    const Quaternion left = free->LocalRotation();
    sensor.reading.attitude = Quaternion::Euler(45, 0, 0);
    StepFrames(2);
    EXPECT_LT(Quaternion::Angle(free->LocalRotation(), left), 0.01F);
}

} // namespace
} // namespace Vexlin::Testing
