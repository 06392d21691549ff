/*
 * Pushes pages onto a navigator's stack and pops them again, checking where each page lives,
 * whether it is active and when the blocker stands in the way. The pages start under Pages, are
 * moved into containers below Stack and must return to Pages when popped or released. Push waits
 * for the navigation to end and passes on its result.
 */
#include "ui/layout/hosting/PrefabsNavigator.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/navigation/BackButtonManager.h"

namespace Vexlin::Testing {
namespace {

struct PopupPages : ToolkitTest {
    PopupPages() {
        // The pages are only 10 by 10 and have a home outside the stack, so both the stretching
        // and the return can be told from the starting state.
        Show(R"(Item { width: 900; height: 1200
            PrefabsNavigator {
                root: stack; interactionBlocker: blocker
                containerTemplate: PrefabContainerTemplate {} }
            Item { id: stack; objectName: "Stack"; anchors.fill: parent }
            Item { objectName: "Pages"
                Item { objectName: "First"; width: 10; height: 10 }
                Item { objectName: "Second"; width: 10; height: 10 } }
            Item { id: blocker; objectName: "Blocker" } })");
        navigator = root->GetComponentInChildren<PrefabsNavigator>();
    }

    bool Push(const QString& page) { return Await(navigator->NavigateTo(RectTransform::Of(Named(page)))); }
    // Checks for an ancestor and not the direct parent, because a pushed page sits inside a
    // container made for it. A page with no parent item counts as being nowhere.
    bool IsIn(const QString& page, const QString& parent) const {
        return Named(page)->Item()->parentItem() && Named(parent)->Item()->isAncestorOf(Named(page)->Item());
    }

    Ref<PrefabsNavigator> navigator;
};

TEST_F(PopupPages, PushingCoversThePageBelowAndPoppingHandsThePageBack) {
    EXPECT_TRUE(Push("First"));
    EXPECT_TRUE(IsIn("First", "Stack"));
    // The page takes the full size of the stack in place of its own 10 by 10.
    EXPECT_EQ(RectTransform::Of(Named("First"))->Size(), Vector2(900, 1200));
    EXPECT_FALSE(Named("Blocker")->IsActive());

    EXPECT_TRUE(Push("Second"));
    // Leaves time for the covering transition before the page below has to be inactive.
    StepTime(1s);
    EXPECT_FALSE(Named("First")->IsActive());
    EXPECT_TRUE(Named("Second")->IsActive());

    EXPECT_TRUE(Await(navigator->NavigateBack()));
    EXPECT_TRUE(IsIn("Second", "Pages"));
    EXPECT_FALSE(Named("Second")->IsActive());
    EXPECT_TRUE(Named("First")->IsActive());
    EXPECT_EQ(navigator->Depth(), 1);

    // The last page is released, and the pages stay untouchable until the next push.
    EXPECT_TRUE(Await(navigator->NavigateBack()));
    EXPECT_TRUE(IsIn("First", "Pages"));
    EXPECT_TRUE(Named("Blocker")->IsActive());
    // With no page left there is nothing to go back to, which is answered with false.
    EXPECT_FALSE(Await(navigator->NavigateBack()));
}

TEST_F(PopupPages, APopWithNoTransitionToPlayStillEnds) {
    navigator->backOutAnimationName = "Out_No_Animation";
    Push("First");
    Push("Second");
    // A pop that waited for the end of a transition that never plays would not complete here.
    EXPECT_TRUE(Await(navigator->NavigateBack()));
    EXPECT_FALSE(Named("Second")->IsActive());
    EXPECT_TRUE(Named("First")->IsActive());
}

TEST_F(PopupPages, ReleasingHandsEveryPageBackAndTheBlockerFollowsTheBackKey) {
    Push("First");
    Push("Second");
    navigator->Release();
    EXPECT_TRUE(IsIn("First", "Pages") && IsIn("Second", "Pages"));
    // Unlike popping the last page, which leaves the blocker up, releasing everything takes it
    // down.
    EXPECT_FALSE(Named("Blocker")->IsActive());

    BackButtonManager::SetEnabled(false);
    EXPECT_TRUE(Named("Blocker")->IsActive());
    // The switch is static, so turning it back on also keeps later tests from starting with a
    // disabled back key.
    BackButtonManager::SetEnabled(true);
    EXPECT_FALSE(Named("Blocker")->IsActive());
    EXPECT_FALSE(Await(navigator->NavigateTo(nullptr)));
}

// A navigator without a blocker, whose containers have no transitions: pages come and go at once.
TEST_F(PopupPages, WithoutABlockerOrTransitionsPagesStillComeAndGo) {
    // Both properties are left out of the tree below on purpose, and the complaints come as it is
    // created, so they are allowed first.
    AllowProblem("has invalid 'interactionBlocker' value");
    AllowProblem("has invalid 'layoutContainer' value");
    Show(R"(Item { width: 900; height: 1200
        PrefabsNavigator {
            root: stack
            containerTemplate: Item {
                id: plain
                anchors.fill: parent
                PrefabContainer { root: plain; layoutGroup: column }
                VerticalLayoutGroup { id: column; anchors.fill: parent }
            } }
        Item { id: stack; objectName: "Stack"; anchors.fill: parent }
        Item { objectName: "Pages"
            Item { objectName: "First"; width: 10; height: 10 }
            Item { objectName: "Second"; width: 10; height: 10 } } })");
    // Show has put a new tree in place, and the navigator found by the fixture belonged to the
    // former one.
    navigator = root->GetComponentInChildren<PrefabsNavigator>();
    ASSERT_TRUE(Push("First") && Push("Second"));
    EXPECT_TRUE(IsIn("Second", "Stack"));
    // No time is stepped after the pushes: without transitions the covered page is inactive as
    // soon as the push completes.
    EXPECT_FALSE(Named("First")->IsActive());
    EXPECT_TRUE(Await(navigator->NavigateBack()));
    EXPECT_TRUE(Named("First")->IsActive());
    EXPECT_TRUE(IsIn("Second", "Pages"));
}

} // namespace
} // namespace Vexlin::Testing
