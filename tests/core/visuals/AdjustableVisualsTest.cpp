/*
 * Checks that the switches for optional visuals are stored, announced and tracked, and that a
 * controller in a scene carries them out. The first test works on the manager alone: it sets
 * values, then reads them back through the change event, the tracked events and a second manager.
 * The second builds a scene whose controller runs an element's activate or deactivate actions as
 * the Ambient switch changes. Both get their manager from Start(), which waits for its startup
 * before a value is read or set.
 */
#include "core/visuals/AdjustableVisualElements.h"
#include "core/visuals/AdjustableVisualManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using KeyType = AdjustableVisuals::KeyType;

class AdjustableVisualsTest : public EngineTest {
protected:
    // Calling this again within a test plays the part of a restart, as the new manager has only
    // stored values to go by. The check is an EXPECT because an ASSERT returns without a value and
    // would not compile here.
    SingletonRef<AdjustableVisualManager> Start() {
        const SingletonRef<AdjustableVisualManager> manager = AdjustableVisualManager::Create();
        EXPECT_TRUE(Await(manager->StartupAsync()));
        return manager;
    }
};

TEST_F(AdjustableVisualsTest, ASwitchIsStoredReportedAndAnnouncedOnceAndSurvivesARestart) {
    const SingletonRef<AdjustableVisualManager> manager = Start();
    EXPECT_TRUE(manager->GetValue(KeyType::Ambient));
    EXPECT_TRUE(manager->GetValue(KeyType::CollectibleRedemptionFX));
    // None is no real switch: it reads false even by default, while the others read true with
    // nothing stored.
    EXPECT_FALSE(manager->GetValue(KeyType::None));
    EXPECT_FALSE(manager->GetDefaultValue(KeyType::None));
    EXPECT_EQ(AdjustableVisualManager::GetPlayerPrefKey(KeyType::CollectibleRedemptionFX),
              "AdjustableVisualEnabled_CollectibleRedemptionFX");

    QList<std::pair<KeyType, bool>> changes;
    manager->OnValueChanged.Add(manager.Get(),
                                [&](KeyType type, bool value) { changes.append({type, value}); });
    // Of these three calls only the first changes anything. The second repeats the value and the
    // third names no switch, so one change and one tracked event are expected.
    manager->SetValue(KeyType::Ambient, false);
    manager->SetValue(KeyType::Ambient, false);
    manager->SetValue(KeyType::None, false);
    EXPECT_EQ(changes, (QList<std::pair<KeyType, bool>>{{KeyType::Ambient, false}}));
    EXPECT_EQ(TrackedEvents().Count("settings.changed_setting"), 1);
    EXPECT_EQ(TrackedEvents().Metadata("settings.changed_setting"),
              "{'setting_name':'visuals.Ambient','active':'False'}");

    // Ambient began as true, so false here can only come from what the first manager stored. The
    // switch that was never touched must still read true.
    EXPECT_FALSE(Start()->GetValue(KeyType::Ambient));
    EXPECT_TRUE(AdjustableVisualManager::Instance()->GetValue(KeyType::CollectibleRedemptionFX));
}

TEST_F(AdjustableVisualsTest, AControllerAppliesTheSwitchAtOnceAndFollowsIt) {
    const SingletonRef<AdjustableVisualManager> manager = Start();
    // Switched off before the scene exists, so the controller has to apply the present value by
    // itself, with no change to react to.
    manager->SetValue(KeyType::Ambient, false);
    const Ref<SceneObject> scene = Instantiate(R"(SceneObject {
        SceneObject { id: glow; objectName: "Glow" }
        SceneObject { id: rays; objectName: "Rays"; ParticleImage { id: sparks; rate: 20 } }
        SceneObject { id: spinner; objectName: "Spinner"; Animator { id: spin } }
        AdjustableVisualController { type: AdjustableVisuals.Ambient; activationGroups: [element] }
        AdjustableVisualElement {
            id: element
            activateActions: [
                AdjustableObjectToggleAction { targets: [glow] },
                AdjustableComponentToggleAction { targets: [spin] },
                AdjustableParticlesAction { targets: [sparks]; time: 1.5 }
            ]
            deactivateActions: [
                AdjustableObjectToggleAction { action: AdjustableObjectToggleAction.Hide; targets: [glow] },
                AdjustableComponentToggleAction { action: AdjustableComponentToggleAction.Disable; targets: [spin] },
                AdjustableParticlesAction { action: AdjustableParticlesAction.Stop; targets: [sparks] }
            ]
        } })");
    const Ref<SceneObject> glow = scene->Find("Glow");
    const Ref<Behaviour> spin = scene->Find("Spinner")->GetComponent<Animator>();
    const Ref<ParticleSystem> sparks = scene->Find("Rays")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(glow->IsActive());
    EXPECT_FALSE(spin->IsEnabled());

    manager->SetValue(KeyType::Ambient, true);
    EXPECT_TRUE(glow->IsActive());
    EXPECT_TRUE(spin->IsEnabled());
    EXPECT_TRUE(sparks->IsPlaying());
    // No frame is stepped after the switch, so the particles come from the action's time alone: 20
    // a second for 1.5 seconds makes about 30.
    EXPECT_GT(sparks->ParticleCount(), 10) << "as if it had run for a second and a half";
}

} // namespace
} // namespace Vexlin::Testing
