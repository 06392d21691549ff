/*
 * Drives the popup manager in a bare app and checks what the player sees and which callback ran.
 * Open() has to come first in a test, because it loads the scene and sets the shared manager.
 * Callbacks made with Note() append a word to one list, and Heard() joins that list with spaces
 * and empties it, so a check covers what ran since the last one. Popups are answered by tap,
 * click, back key or elapsed time, and frames must be stepped or waited for before the screen is
 * read.
 */
#include "core/startup/StartupPorts.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "platform/device/Device.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/PopupPanel.h"
#include "ui/widgets/text/LinkOpener.h"

namespace Vexlin::Testing {
namespace {

using PopupManagerTest = PopupsTest;

TEST_F(PopupManagerTest, AskingWithACancelCallbackOffersBothAnswersAndBackCancels) {
    Open();
    manager->Instantiate("Trade these three cards?", QString("Confirm trade"), {}, {}, Note("confirmed"),
                         Note("cancelled"));
    WaitFor("Confirm trade");
    // The call passes no button labels, so both buttons are expected to fall back to the common
    // terms.
    EXPECT_TRUE(Sees(Locator::Term("Common/Ok")));
    EXPECT_TRUE(Sees(Locator::Term("Common/Cancel")));
    EXPECT_TRUE(manager->PopupsAreNowShown());
    Screenshot("popups/generic");

    PressBack();
    WaitUntilGone("Confirm trade");
    // An exact match also shows that the confirm callback stayed silent, since both callbacks
    // write to the same list.
    EXPECT_EQ(Heard(), "cancelled");
    EXPECT_FALSE(manager->PopupsAreNowShown());
}

TEST_F(PopupManagerTest, WithoutACancelButtonTheBackKeyConfirmsAndOnlyOnce) {
    Open();
    PopupData data;
    data.message = "Saved";
    data.confirmCallback = Note("confirmed");
    manager->Instantiate(data);
    WaitFor("Saved");
    // Neither a cancel text nor a cancel callback was given, which leaves the popup with its
    // confirm button alone.
    EXPECT_FALSE(Sees(Locator::Term("Common/Cancel")));

    const auto confirm = Find<Button>(Locator::Term("Common/Ok"));
    // Three answers come in a row: two clicks and the back key. A callback that ran more than once
    // would make Heard() return "confirmed confirmed".
    confirm->Click();
    confirm->Click();
    PressBack();
    WaitUntilGone("Saved");
    EXPECT_EQ(Heard(), "confirmed");
}

TEST_F(PopupManagerTest, ACancelTextThatIgnoresTheBackKeyLeavesItToConfirm) {
    Open();
    PopupData data;
    data.message = "Leave the lineup?";
    data.cancelText = "Stay";
    // The cancel button is on screen but opts out of the back key, so the key must fall through to
    // the confirm button and its callback.
    data.cancelButtonReactsOnEscape = false;
    data.confirmCallback = Note("confirmed");
    data.cancelCallback = Note("cancelled");
    manager->Instantiate(data);
    WaitFor("Stay");
    PressBack();
    WaitUntilGone("Stay");
    EXPECT_EQ(Heard(), "confirmed");
}

TEST_F(PopupManagerTest, APassiveNoticeHasNoButtonsAndClosesByItself) {
    Open();
    manager->ShowPassive("Copied to the clipboard", PopupManager::PASSIVE_POPUP_DEFAULT_DURATION, {},
                         Note("tapped"), Note("timed out"));
    WaitFor("Copied to the clipboard");
    EXPECT_FALSE(Sees(Locator::Term("Common/Ok")));
    EXPECT_FALSE(Sees(Locator::Term("Common/Cancel")));
    Screenshot("popups/passive");
    // The two steps bracket the default duration: the notice is still up after 1.3 s and gone
    // after 1.7 s in all, counted from the moment it was first seen.
    StepTime(1.3s);
    EXPECT_TRUE(Sees("Copied to the clipboard"));
    StepTime(0.4s);
    EXPECT_FALSE(Sees("Copied to the clipboard"));
    EXPECT_EQ(Heard(), "timed out");

    manager->ShowPassive("Link copied", 5, {}, Note("tapped"), Note("timed out"));
    Tap("Link copied");
    WaitUntilGone("Link copied");
    // Six seconds outlast the notice's five, so a timer left running after the tap would add
    // "timed out" to the record.
    StepTime(6s);
    EXPECT_EQ(Heard(), "tapped");
}

TEST_F(PopupManagerTest, AMailAddressInTheMessageGoesToTheHandlersAndThenToTheMailProgram) {
    Open();
    QStringList opened;
    // Stands in for the system's link opening and writes to a local list, so the override has to
    // be removed before the test returns.
    Device::Override().openUrl = [&](const QString& url) { opened << url; };
    PopupData data;
    data.message = "Write to help@vexlin.test or fan@vexlin.test";
    // The return value says whether the handler has dealt with the address. Both addresses are
    // heard, but only the help one gives true; the fan one gives false and goes on to the mail
    // program.
    data.sendEmailCallbacks = {{Lifetime::Forever(), [this](const QString& address) {
                                    heard << address;
                                    return address.startsWith("help@");
                                }}};
    manager->Instantiate(data);

    // The message's own text finds its link component, and the links are opened directly instead
    // of by tapping on a word.
    const auto links = Find<LinkOpener>(*data.message);
    links->Open("help@vexlin.test");
    links->Open("fan@vexlin.test");
    EXPECT_EQ(Heard(), "help@vexlin.test fan@vexlin.test");
    EXPECT_EQ(opened, QStringList({"mailto:fan@vexlin.test?subject=&body="}));
    Device::Override().openUrl = nullptr;
}

TEST_F(PopupManagerTest, NothingOpensWhileTheMaintenanceScreenIsUp) {
    Open();
    std::optional<bool> maintenance;
    StartupPorts::ShowingMaintenanceMode = [&] { return maintenance; };
    // The port's lambda refers to the local above. The guard is declared after that local and so
    // runs before it is destroyed, even if the test returns early.
    const auto restore = qScopeGuard([] { StartupPorts::ShowingMaintenanceMode = nullptr; });

    // An optional without a value must refuse popups just as true does; only an explicit false
    // lets them through.
    for (const std::optional<bool> state : {std::optional<bool>(), std::optional(true)}) {
        maintenance = state;
        manager->Instantiate("Refused");
        manager->ShowPassive("Refused too");
        manager->DisplayServerErrorPopup(Note("dropped"));
        StepFrames(2);
        EXPECT_FALSE(manager->PopupsAreNowShown());
    }
    maintenance = false;
    manager->Instantiate("Allowed");
    WaitFor("Allowed");
    // None of the refused server errors may keep its callback for later, so "dropped" must be
    // missing even after a popup was allowed.
    EXPECT_EQ(Heard(), "");
}

TEST_F(PopupManagerTest, ClearingClosesEveryOpenPopup) {
    Open();
    manager->Instantiate("First");
    manager->Instantiate("Second");
    WaitFor("Second");
    // One call has to close both popups, not just the one opened last.
    manager->ClearAllPopups();
    StepFrames();
    EXPECT_FALSE(Sees("First"));
    EXPECT_FALSE(Sees("Second"));
    EXPECT_FALSE(manager->PopupsAreNowShown());
}

TEST_F(PopupManagerTest, AnEmptyConfirmTextIsReportedAndKeepsTheTemplatesLabel) {
    Open();
    // Announced before the call that raises it. An explicitly empty confirm text is the reported
    // case; the tests above leave the field alone and get the default label.
    ExpectProblem("You must set confirm text if popup is not passive!");
    PopupData data;
    data.message = "No label";
    data.confirmText = "";
    manager->Instantiate(data);
    WaitFor("No label");
    EXPECT_TRUE(Sees(Locator::Term("Common/Ok")));
}

TEST_F(PopupManagerTest, TradesAreLockedOnlyWhileTradingIsOff) {
    // This setting turns trading off, which is what makes the call below return true and show its
    // notice.
    Open({.settings = "[FeatureStates]\nTrade = TempOff"});
    ASSERT_TRUE(PopupManager::TradesLockedPopup());
    WaitFor(Locator::Term("Common/Coming Soon"));
}

TEST_F(PopupManagerTest, SocialNoticesShowOtherUsersNamesAsWritten) {
    Open();
    // The name carries markup on purpose. The expected text still has the tags in it, so a user's
    // name cannot style the message.
    manager->DisplayFollowSuccessPopup("<b>Ana</b>");
    WaitFor("You now follow <b>Ana</b>.");
    StepTime(2.1s);
    EXPECT_FALSE(manager->PopupsAreNowShown());
}

} // namespace
} // namespace Vexlin::Testing
