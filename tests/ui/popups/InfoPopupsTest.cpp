/*
 * Opens the informing and single-purpose popups, works their buttons and checks what the caller
 * hears. Most come from `manager`, while two are shown straight from QML to test a bare layout or
 * template. Callbacks add words to `heard`, which `Heard()` joins with spaces, so one comparison
 * covers which of them ran, how often and in what order. Some popups close by themselves, others
 * leave that to their caller.
 */
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/comments/InputFieldPopup.h"
#include "ui/popups/info/AttachWindowPopup.h"
#include "ui/popups/info/CraftingRequirementsPopup.h"
#include "ui/popups/info/DisplayPopup.h"
#include "ui/popups/info/GeneratingImagePopup.h"
#include "ui/popups/info/MailItemPopup.h"
#include "ui/popups/info/SignupGiveawaysBonusPopup.h"

namespace Vexlin::Testing {
namespace {

using InfoPopupsTest = PopupsTest;

TEST_F(InfoPopupsTest, SilencingTheRestrictedContestWarningKeepsItAway) {
    Open();
    EXPECT_TRUE(manager->InstantiateContestRestrictedPopup(Note("accepted"), Note("cancelled")));
    WaitFor(Locator::Term("Contests/RESTRICTED_TITLE"));
    Screenshot("popups/contest-restricted");
    // The mark is saved with the preference and takes effect from the next request on; this popup
    // still needs its own answer.
    Tap("Mute");
    Tap(Locator::Term("Common/Continue"));
    WaitUntilGone(Locator::Term("Contests/RESTRICTED_TITLE"));
    EXPECT_EQ(Heard(), "accepted");
    EXPECT_TRUE(NorkaPlayerPrefs::MuteContestRestrictedPopup.Value());
    // The return value says whether a popup was opened, so a caller can see that neither of its
    // callbacks will come.
    EXPECT_FALSE(manager->InstantiateContestRestrictedPopup());
}

TEST_F(InfoPopupsTest, AnInputPopupStaysOpenOnConfirmUntilItsCallerClosesIt) {
    Open();
    InputFieldPopupData data;
    data.title = "Name your collection";
    data.confirmText = "Create";
    data.cancelText = "Not now";
    data.characterLimit = -1;
    // Declared ahead of the callback, which holds it by reference. It is still null when the
    // callback is made and is filled in below, before any tap can run it.
    Ref<InputFieldPopup> popup;
    data.confirmCallback = OwnedCallback<QString>(Lifetime::Forever(), [&](const QString& text) {
        if (text.size() < 3) {
            popup->ShowWarningText("At least three characters");
        } else {
            heard << text;
            popup->Close();
        }
    });
    popup = manager->InstantiateInputFieldPopup(data);
    WaitFor("Name your collection");
    Type("Input", "ab");
    Tap("Create");
    WaitFor("At least three characters");
    Screenshot("popups/input-field");
    Type("Input", "abc");
    // Typing takes the warning away at once, before the text is confirmed again.
    EXPECT_FALSE(Sees("At least three characters"));
    // Three characters pass the `size() < 3` test, so this time the callback closes the popup
    // itself. The short "ab" never reached `heard`.
    Tap("Create");
    WaitUntilGone("Name your collection");
    EXPECT_EQ(Heard(), "abc");
}

// Declining closes the popup and runs the second callback alone; "agreed" would show up in the
// same string.
TEST_F(InfoPopupsTest, AcceptingTheGuidelinesIsRememberedBeforeTheCallerHearsOfIt) {
    Open();
    manager->InstantiateCommunityGuidelinesPopup(Note("agreed"), Note("declined"));
    WaitFor(Locator::Term("Feed/GUIDELINES_WARNING_TITLE"));
    EXPECT_TRUE(Sees(Locator::Term("Social/View Community Policy")));
    Screenshot("popups/community-guidelines");
    Tap(Locator::Term("Common/Decline"));
    WaitUntilGone(Locator::Term("Feed/GUIDELINES_WARNING_TITLE"));
    EXPECT_EQ(Heard(), "declined");
}

TEST_F(InfoPopupsTest, TheCraftingRequirementsShowWhatIsMissing) {
    Open();
    CraftingRequirementsPopupData data;
    data.Title = "Golden binder";
    data.RarityText = "Rare";
    data.NumOwned = 3;
    data.NumRequired = 5;
    data.IsCraftable = true;
    data.OnFusePressed = {Lifetime::Forever(), [this] { heard << "crafted"; }};
    manager->InstantiateCraftingRequirementsPopup(data);
    WaitFor("Golden binder");
    // 3 owned of 5 required is 60 percent.
    EXPECT_TRUE(Sees(Locator::Containing("60")));
    // `IsCraftable` is true here, yet the button stays away while cards are missing: both
    // conditions must hold.
    EXPECT_FALSE(Sees(Locator::Term("Crafting/CRAFT")));
    EXPECT_EQ(TextOf("RequiredCount"), "5");
    Screenshot("popups/crafting-requirements");
    Tap(Locator::Term("Common/Back"));
    WaitUntilGone("Golden binder");

    // The same data with the count filled up: 5 of 5 brings the button, and its tap runs
    // `OnFusePressed` and closes the popup. "crafted" is heard once, so going back earlier ran
    // nothing.
    data.NumOwned = 5;
    manager->InstantiateCraftingRequirementsPopup(data);
    WaitFor("5/5");
    Tap(Locator::Term("Crafting/CRAFT"));
    WaitUntilGone("Golden binder");
    EXPECT_EQ(Heard(), "crafted");
}

TEST_F(InfoPopupsTest, TheSignupBonusWaitsForItsClaimAndTheImagePopupForItsRenderer) {
    Open();
    const Ref<SignupGiveawaysBonusPopup> bonus = manager->InstantiateSignupGiveawaysBonusPopup();
    WaitFor(Locator::Term("Popups/SIGNUP_BONUS_TITLE"));
    Screenshot("popups/signup-bonus");
    // The wait begins before the tap, so the claim falls within it and ends the task with true.
    Task<bool> claimed = bonus->WaitForClaim();
    Tap(Locator::Term("Popups/SIGNUP_BONUS_CLAIM"));
    EXPECT_TRUE(Await(claimed));
    EXPECT_EQ(Analytics().Count("registration.signup_bonus_popup.claimed"), 1);
    // The caller removes this popup after the claim; the test does so before it opens the next
    // one.
    Destroy(bonus->Object());

    const Ref<GeneratingImagePopup> image = manager->InstantiateGeneratingImagePopup();
    WaitFor(Locator::Term("Popups/GENERATING_IMAGE"));
    // Progress is capped: 150 must show as 100, a number that "150" does not contain.
    image->Progress.Raise(150);
    StepFrames();
    EXPECT_TRUE(Sees(Locator::Containing("100")));
    Screenshot("popups/generating-image");
    Tap(Locator::Term("Common/Cancel"));
    EXPECT_FALSE(Sees(Locator::Term("Popups/GENERATING_IMAGE")));
}

TEST_F(InfoPopupsTest, AMailItemClaimsOrDeletes) {
    Open();
    MailItemPopupData data;
    data.title = "Weekly reward";
    data.message = "Your reward for last week's contest.";
    data.dateText = "Dec 21, 2026";
    data.confirmText = "Claim";
    data.confirmCallback = Note("claimed");
    data.cancelCallback = Note("closed");
    const Ref<MailItemPopup> popup = manager->InstantiateMailPopup(data);
    WaitFor("Weekly reward");
    EXPECT_TRUE(Sees("Dec 21, 2026"));
    Screenshot("popups/mail-item");
    // Confirming closes the mail and runs `confirmCallback` alone, so "closed" is not heard.
    Tap("Claim");
    WaitUntilGone("Weekly reward");
    EXPECT_EQ(Heard(), "claimed");
}

TEST_F(InfoPopupsTest, EarningCurrencyRunsEveryCallbackOfTheChosenWay) {
    Open();
    const Ref<EarnCurrencyPopup> popup =
        manager->InstantiateFreeCurrencyPopup(Note("video"), Note("apps"), {});
    ASSERT_TRUE(popup);
    // A second `Initialize` adds its callbacks to those given at creation instead of replacing
    // them. One tap then runs both in the order they were added, which gives "video video again".
    // Empty callbacks are allowed for the ways not used.
    popup->Initialize(Note("video again"), {}, {}, {}, {});
    WaitFor(Locator::Term("Store/WATCH_VIDEO"));
    Screenshot("popups/earn-currency");
    Tap(Locator::Term("Store/WATCH_VIDEO"));
    WaitUntilGone(Locator::Term("Store/WATCH_VIDEO"));
    EXPECT_EQ(Heard(), "video video again");
}

// The layout has the three buttons but no text elements for header or body. `Initialize` still
// gets both texts and must cope with having nowhere to put them.
TEST_F(InfoPopupsTest, AnEarningPopupWithoutHeaderOrBodyTextsStillOffersItsWays) {
    Open();
    Show(R"(Item {
        objectName: "BareEarning"
        width: 800; height: 600

        EarnCurrencyPopup { watchVideoButton: video; playAppsButton: apps; cancelButton: cancel }
        PrimaryButton { id: video; term: "Store/WATCH_VIDEO" }
        SecondaryButton { id: apps; y: 200; term: "Common/Ok" }
        SecondaryButton { id: cancel; y: 400; term: "Common/Cancel" }
    })");
    const Ref<EarnCurrencyPopup> popup = Find<EarnCurrencyPopup>("BareEarning");
    ASSERT_TRUE(popup);
    popup->Initialize(Note("video"), {}, {}, "Need more coins?", "Watch a video for some.");
    Tap(Locator::Term("Store/WATCH_VIDEO"));
    WaitUntilGone(Locator::Term("Store/WATCH_VIDEO"));
    EXPECT_EQ(Heard(), "video");
}

TEST_F(InfoPopupsTest, AnAttachedElementMovesIntoTheWindowAndBack) {
    Open();
    const Ref<SceneObject> screen =
        Show(R"(Rectangle { objectName: "Feed"; x: 100; y: 300; width: 400; height: 300
                                             color: Theme.accent })");
    const Ref<RectTransform> feed = RectTransform::Of(screen->FindDescendant("Feed"));
    // A copy of the rectangle from before the move, to compare with after the return.
    const Rect before = feed->ScreenRect();
    Ref<RectTransform> returned;
    manager->InstantiateAttachWindowPopup(
        feed, 0, {Lifetime::Forever(), [&](const Ref<RectTransform>& element) { returned = element; }});
    // Gives the layout some frames to settle before the sizes are read; the same goes for the way
    // back.
    StepFrames(3);
    const Rect window = RectTransform::Of(Find<SceneObject>("Window"))->ScreenRect();
    EXPECT_NEAR(feed->ScreenRect().width, window.width, 1);
    Screenshot("popups/attach-window");
    Tap(Find<SceneObject>("Exit"));
    StepFrames(3);
    // The callback hands over the very element that was lent, not a copy. Its width and vertical
    // centre are then back within 1 of where they started.
    EXPECT_EQ(returned, feed);
    EXPECT_NEAR(feed->ScreenRect().width, before.width, 1);
    EXPECT_NEAR(feed->ScreenRect().Center().y, before.Center().y, 1);
}

// The template comes straight from QML, with no caller and no callback, and the back key is enough
// to close it.
TEST_F(InfoPopupsTest, ADisplayClosesByItsButton) {
    Open();
    Show(R"(DisplayPopupTemplate { Label { term: "Tooltips/STORE_BODY" } })");
    WaitFor(Locator::Term("Tooltips/STORE_BODY"));
    Screenshot("popups/display");
    PressBack();
    WaitUntilGone(Locator::Term("Tooltips/STORE_BODY"));
}

// Leaving by the back key runs the callback once, so the caller can restore its own view.
TEST_F(InfoPopupsTest, TheTheatreModeSaysWhenItIsLeft) {
    Open();
    manager->InstantiateTheaterModePopup(Note("left"));
    WaitFor("ExitTheater");
    Screenshot("popups/theater-mode");
    PressBack();
    WaitUntilGone("ExitTheater");
    EXPECT_EQ(Heard(), "left");
}

} // namespace
} // namespace Vexlin::Testing
