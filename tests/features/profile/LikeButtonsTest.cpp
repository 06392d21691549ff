/*
 * Checks the two like controls: the wording of the summary, when taps are reported and what the
 * read-only state hides. The constructor loads the signed-in profile first, because its id is what
 * tells "you" from another liker, and then builds both controls in one scene. Tests push a state
 * in with Show and read it back from the scene objects or from the click events.
 */
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/likes/LikeButton.h"
#include "tests/core/session/SessionTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;
using State = ExtendedLikeButtonState;

class LikeButtonsTest : public ServerTest {
protected:
    LikeButtonsTest() {
        SessionPorts::Popups = around;
        SignInAs("DemoCollector");
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        EXPECT_TRUE(Await(customizations->StartupAsync()));
        own = profiles->ProfileId();
        root = Instantiate(R"(Column {
            LikeButtonTemplate { objectName: "Plain" }
            ExtendedLikeButtonTemplate { objectName: "Extended"; width: 900 }
        })");
        StepFrames();
        plain = root->FindDescendant("Plain")->GetComponent<LikeButton>();
        extended = root->FindDescendant("Extended")->GetComponent<ExtendedLikeButton>();
    }

    // Searches inside the holder because both controls contain an object named "Like"; a search
    // from the root could not tell them apart.
    Ref<Button> ButtonOf(const QString& holder, const QString& name) const {
        return root->FindDescendant(holder)->FindDescendant(name)->GetComponent<Button>();
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<ProfileManager> profiles = ProfileManager::Create();
    SingletonRef<Customization::CustomizationManager> customizations =
        Customization::CustomizationManager::Create();
    QString own;
    Ref<SceneObject> root;
    Ref<LikeButton> plain;
    Ref<ExtendedLikeButton> extended;
};

TEST_F(LikeButtonsTest, TheSummarySaysWhoLiked) {
    const struct {
        bool liked;
        // Counts everybody, the viewer and the named liker included. Liked by the viewer with 5
        // leaves 5 - 1 = 4 others; with Sam named as well, 3 leaves 3 - 2 = 1, in the singular.
        // Zero gives an empty text even with Sam named, and so does a missing count.
        std::optional<int> count;
        // When this is the viewer's own id, nobody is named beside "you". A stranger without a
        // name cannot be named either, so the text falls back to the bare number of collectors.
        QString likerId;
        QString likerName;
        QString text;
    } cases[] = {
        {true, 1, own, "", "Liked by you"},
        {true, 5, own, "", "Liked by you and 4 others"},
        {true, 3, "sam-1", "Sam", "Liked by you, Sam and 1 other"},
        {true, 2, "sam-1", "Sam", "Liked by you and Sam"},
        {false, 1, "sam-1", "Sam", "Liked by Sam"},
        {false, 4, "sam-1", "Sam", "Liked by Sam and 3 others"},
        {false, 2, "anon-1", "", "Liked by 2 collectors"},
        {false, 0, "sam-1", "Sam", ""},
        {false, std::nullopt, "", "", ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(extended->Summary(test.liked, test.count, test.likerId, test.likerName), test.text)
            << test.text.toStdString();
    }
}

TEST_F(LikeButtonsTest, TapsReportTheShownStateOnlyWhileInteractable) {
    QList<bool> taps;
    int counterTaps = 0;
    plain->Clicked.Add(Lifetime::Forever(), [&](auto, bool liked) { taps.append(liked); });
    plain->CounterClicked.Add(Lifetime::Forever(), [&](auto) { ++counterTaps; });
    plain->Show(true, std::nullopt, true);
    // Inactive items have to be included, because the Show above, having no count, has just hidden
    // this text. A count of 0 is something else and is shown as "0".
    const Ref<TextItem> count = root->FindDescendant("Plain")
                                    ->FindDescendant("LikeCount")
                                    ->GetComponentInChildren<TextItem>(Inactive::Include);
    EXPECT_FALSE(count->IsActive());
    // The last argument makes the control not interactable, so neither of the two clicks below may
    // be reported.
    plain->Show(false, 0, false);
    EXPECT_EQ(count->Text(), "0");
    ButtonOf("Plain", "Like")->Click();
    ButtonOf("Plain", "LikeCount")->Click();
    EXPECT_EQ(taps, QList<bool>{});
    EXPECT_EQ(counterTaps, 0);
    plain->Show(true, 3, true);
    ButtonOf("Plain", "Like")->Click();
    ButtonOf("Plain", "LikeCount")->Click();
    // The event carries the state shown at the moment of the tap, not the one the tap asks for; a
    // flipped value would give false here.
    EXPECT_EQ(taps, QList{true});
    EXPECT_EQ(counterTaps, 1);
    EXPECT_TRUE(plain->Liked()) << "the owner decides; the button shows what it is told";
}

TEST_F(LikeButtonsTest, AReadOnlyButtonShowsOnlyTheSummary) {
    // The summary is worked out as in the table above: 4 likes less Sam's leave 3 others.
    extended->Show(false, 4, State::READ_ONLY, "sam-1", "Sam", "");
    StepFrames();
    EXPECT_FALSE(root->FindDescendant("Extended")->FindDescendant("Like")->IsActive());
    EXPECT_EQ(root->FindDescendant("Extended")
                  ->FindDescendant("LikedBy")
                  ->GetComponentInChildren<TextItem>()
                  ->Text(),
              "Liked by Sam and 3 others");
    // Showing the same control again as regular proves that the read-only state hid the button
    // without removing it.
    extended->Show(true, 1, State::REGULAR, own, "", "");
    Screenshot("profile/likes");
    EXPECT_TRUE(root->FindDescendant("Extended")->FindDescendant("Like")->IsActive());
}

} // namespace
} // namespace Vexlin::Testing
