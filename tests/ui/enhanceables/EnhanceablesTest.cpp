/*
 * Checks enhanceables, components that show a level, mostly between 0 and 1, on some property of
 * an item. A leader passes its level on to the followers that name it as synchronizer, either at
 * once or eased over time, and each follower maps it onto its own range. The tests set a level on
 * the leader or on a junction and read the result from the images, texts and layouts, and not just
 * from the components. They also cover followers and leaders that are inactive or destroyed.
 */
#include "engine/controls/Image.h"
#include "engine/geometry/HorizontalLayoutGroup.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/enhanceables/EnhanceableJunction.h"
#include "ui/enhanceables/TransitionEnhanceable.h"

namespace Vexlin::Testing {
namespace {

class EnhanceablesTest : public ToolkitTest {
protected:
    /// A linear leader of two seconds for a full change, and a fade from 0.2 to 1 that follows it.
    void ShowLeaderAndFade() {
        Show(R"(Item {
            Item { objectName: "leader"
                TransitionEnhanceable { id: leader; transitionTime: 2; ease: Ease.Linear } }
            Image { id: fade; objectName: "fade"; width: 10; height: 10
                AlphaEnhanceable { synchronizer: leader; maskableGraphic: fade
                    EnhanceableValue { minValue: 0.2; maxValue: 1 } } } })");
        leader = Named("leader")->GetComponent<TransitionEnhanceable>();
    }

    // The follower writes its value into the colour's alpha, which is 0.2 + 0.8 * level for this
    // range.
    float FadeAlpha() const { return Named<Image>("fade")->GetColor().a; }

    Ref<TransitionEnhanceable> leader;
};

TEST_F(EnhanceablesTest, ALeaderEasesItsFollowersAndCompletesOnlyTheLatestRequest) {
    ShowLeaderAndFade();
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.2F);

    // The second argument applies the level at once, without easing. Level 0.5 gives an alpha of
    // 0.2 + 0.8 * 0.5 = 0.6.
    leader->Enhance(0.5F, true);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.6F);

    // Half a change of two seconds takes one, and a second request replaces the first one's callback.
    QStringList done;
    leader->Minimize({Lifetime::Forever(), [&] { done << "minimized"; }});
    leader->Maximize({Lifetime::Forever(), [&] { done << "maximized"; }});
    // The change is linear, so 0.5 s of the 2 s for a full change adds 0.25 to the level of 0.5.
    // At 0.75 the alpha is 0.2 + 0.8 * 0.75 = 0.8.
    StepTime(0.5s);
    EXPECT_NEAR(leader->Level(), 0.75F, 0.02F);
    EXPECT_NEAR(FadeAlpha(), 0.8F, 0.02F);
    EXPECT_TRUE(done.isEmpty());
    // That makes 1.1 s in all, a little more than the 1 s needed from 0.5 to 1. The callback of
    // the replaced request stays out of the list even now.
    StepTime(0.6s);
    EXPECT_FLOAT_EQ(leader->Level(), 1);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    EXPECT_EQ(done, QStringList({"maximized"}));

    // Already there, it completes within the call.
    leader->Maximize({Lifetime::Forever(), [&] { done << "again"; }});
    EXPECT_EQ(done.last(), "again");
}

TEST_F(EnhanceablesTest, AnInactiveFollowerStoresLevelsAndShowsThemOnlyOnceActiveAgain) {
    ShowLeaderAndFade();
    const Ref<Enhanceable> fade = Named("fade")->GetComponent<Enhanceable>();
    // Just the follower is switched off. The leader still reaches it, so its level becomes 1 while
    // the image keeps the alpha of level 0.
    fade->SetActive(false);
    leader->Enhance(1, true);
    EXPECT_FLOAT_EQ(fade->Level(), 1);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.2F);

    fade->SetActive(true);
    // Sync applies the stored level to the image without a new request to the leader.
    fade->Sync();
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
}

TEST_F(EnhanceablesTest, NeitherAGoneFollowerNorAGoneLeaderIsTouchedAgain) {
    ShowLeaderAndFade();
    // A follower added by code and destroyed without leaving.
    const Ref<SceneObject> extra = Instantiate(R"(Image { id: dot
        AlphaEnhanceable { maskableGraphic: dot; EnhanceableValue { minValue: 0; maxValue: 1 } } })",
                                               root);
    // This follower joins by a call instead of naming a synchronizer, and it is destroyed while
    // still on the leader's list. The frames that follow let it really go, so the next change of
    // level meets a follower that no longer exists.
    leader->AddSynchrony(extra->GetComponent<Enhanceable>());
    Destroy(extra);
    StepFrames();
    leader->Enhance(1, true);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);

    // A leader destroyed in the middle of a transition neither moves its follower nor completes.
    bool completed = false;
    leader->Minimize({Lifetime::Forever(), [&] { completed = true; }});
    // A quarter of the 2 s transition has passed, so it is still running when its leader goes.
    StepTime(0.5s);
    Destroy(Named("leader"));
    // Gone at the end of the frame.
    StepFrames();
    // The alpha is read after the leader has gone, because the transition may still move it during
    // the last frame. The 3 s that follow would be more than enough for the transition to end.
    const float shown = FadeAlpha();
    StepTime(3s);
    EXPECT_FLOAT_EQ(FadeAlpha(), shown);
    EXPECT_FALSE(completed);
}

TEST_F(EnhanceablesTest, AJunctionShowsTheLevelOnlyOnItsChosenState) {
    Show(R"(Item {
        Item { objectName: "junction"; EnhanceableJunction { stateEnhanceables: [plain, bold] } }
        Image { id: a; objectName: "a"
            AlphaEnhanceable { id: plain; maskableGraphic: a; EnhanceableValue { minValue: 0; maxValue: 1 } } }
        Image { id: b; objectName: "b"
            AlphaEnhanceable { id: bold; maskableGraphic: b; EnhanceableValue { minValue: 0; maxValue: 1 } } } })");
    const Ref<EnhanceableJunction> junction = Named("junction")->GetComponent<EnhanceableJunction>();
    // The image's starting alpha is remembered, so the checks compare against what it was before
    // the junction acted.
    const float untouched = Named<Image>("a")->GetColor().a;
    junction->SetState(1);
    // State 1 is the second entry, so the level goes to "bold" on image b and passes image a by.
    junction->SetLevel(0.5F);
    EXPECT_FLOAT_EQ(Named<Image>("b")->GetColor().a, 0.5F);
    EXPECT_FLOAT_EQ(Named<Image>("a")->GetColor().a, untouched);

    ExpectProblem("Could not find junction @ 2");
    // Two entries make 0 and 1 the valid states. After the invalid one the junction drives neither
    // image: b stays at 0.5 although the level is now 0, so the former state is not kept in use.
    junction->SetState(2);
    junction->SetLevel(0);
    EXPECT_FLOAT_EQ(Named<Image>("b")->GetColor().a, 0.5F);
    EXPECT_FLOAT_EQ(Named<Image>("a")->GetColor().a, untouched);
}

TEST_F(EnhanceablesTest, EachKindShowsTheLevelOnItsOwnProperty) {
    // One leader drives a follower of each kind. The four toggles differ in two flags:
    // enabledAtMin turns the sense round, so that the target is on at the low end, and
    // enabledAtExactValue demands the very end of the range instead of anything beyond the other
    // end.
    Show(R"(Item {
        Item { objectName: "kinds"
            Enhanceable { id: leader }
            EnableToggleEnhanceable { synchronizer: leader; component: above }
            EnableToggleEnhanceable { synchronizer: leader; component: exactlyOne; enabledAtExactValue: true }
            EnableToggleEnhanceable { synchronizer: leader; component: belowOne; enabledAtMin: true }
            EnableToggleEnhanceable { synchronizer: leader; component: exactlyNought; enabledAtMin: true
                enabledAtExactValue: true }
            ActiveToggleEnhanceable { synchronizer: leader; toggleObject: atRest; activeAtMin: true }
            TextEnhanceable { synchronizer: leader; text: caption; minTerm: "Common/Confirm"; maxTerm: "Tips/NEXT" }
            LayoutGroupEnhanceable { synchronizer: leader; layoutElement: row
                LayoutGroupEnhanceableData { property: LayoutGroupEnhanceableData.Spacing; maxValue: 7.9 }
                LayoutGroupEnhanceableData { property: LayoutGroupEnhanceableData.PaddingLeft; maxValue: -2.5 } }
            ColorEnhanceable { synchronizer: leader; maskableGraphic: tinted
                minColor: "black"; maxColor: "white" }
            AlphaEnhanceable { synchronizer: leader; maskableGraphic: faded
                EnhanceableValue { minValue: 0.2; maxValue: 0.6 } }
        }
        // Components that are only switched on and off.
        Item { objectName: "switched"
            Enhanceable { id: above }
            Enhanceable { id: exactlyOne }
            Enhanceable { id: belowOne }
            Enhanceable { id: exactlyNought } }
        Item { id: atRest; objectName: "atRest" }
        Text { id: caption; objectName: "caption" }
        HorizontalLayoutGroup { id: row; objectName: "row" }
        Image { id: tinted; objectName: "tinted" }
        Image { id: faded; objectName: "faded" } })");
    const Ref<SceneObject> kinds = Named("kinds");
    // The followers on this object are enhanceables too. The lookup relies on the leader being
    // declared ahead of them.
    const Ref<Enhanceable> leader = kinds->GetComponent<Enhanceable>();
    const auto enabled = [&] {
        QList<bool> flags;
        // The flags come in the order in which the targets are declared, which is also the order
        // of the columns in the table below.
        for (const Ref<Enhanceable>& target : Named("switched")->GetComponents<Enhanceable>()) {
            flags << target->IsEnabled();
        }
        return flags;
    };

    // Above, exactly one, below one, exactly nought.
    const QList<std::pair<float, QList<bool>>> levels = {
        {0, {false, false, true, true}},
        {0.999F, {true, false, true, false}},
        {1, {true, true, false, false}},
    };
    for (const auto& [level, flags] : levels) {
        leader->SetLevel(level);
        EXPECT_EQ(enabled(), flags) << level;
        EXPECT_EQ(Named("atRest")->IsActive(), level == 0) << level;
        // The text does not wait for the top: any level above 0 shows the second term, as at
        // 0.999.
        EXPECT_EQ(Named<TextItem>("caption")->Text(), level > 0 ? "Next tip" : "Confirm") << level;
    }
    // The loop ended at level 1, so the row shows its maximum values. They are cut towards zero to
    // whole numbers: 7.9 gives 7 and not 8, and -2.5 gives -2 and not -3.
    EXPECT_FLOAT_EQ(Named<HorizontalLayoutGroup>("row")->Spacing(), 7);
    EXPECT_FLOAT_EQ(Named<HorizontalLayoutGroup>("row")->LeftPadding(), -2);

    // Overshot, a colour stays between its ends and an opacity does not.
    leader->SetLevel(1.5F);
    EXPECT_EQ(Named<Image>("tinted")->GetColor(), Color(1, 1, 1, 1));
    // The opacity goes on past its end in the same proportion: 0.2 + 1.5 * 0.4 = 0.8, above the
    // maximum of 0.6.
    EXPECT_FLOAT_EQ(Named<Image>("faded")->GetColor().a, 0.8F);
}

} // namespace
} // namespace Vexlin::Testing
