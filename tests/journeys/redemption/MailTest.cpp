/*
 * Plays the inbox as a user would: opening mails, claiming their rewards and the unopened packs,
 * and tapping through the celebrations that follow. The shared fixture signs in, opens the inbox
 * and finds a row's own button; the parameterised fixtures build on it for claims whose answer is
 * lost, refused or held back. Those tests make the sandbox misbehave just before the claim is
 * tapped, then compare what the app shows and counts with what the server has done. Counts of
 * requests to the sandbox show that a claim is sent once.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "features/activity/business/ActivityManager.h"
#include "features/mail/business/MailManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Testing {
namespace {

class MailJourney : public CelebrationTaps {
protected:
    // Launches and signs in by itself, so a test calls it once and first. The wait for the first
    // mail's title makes sure that the list has arrived before any row is looked for.
    void OpenInbox() {
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
        Tap(Term("Profiles/MAIL"));
        Tap(Term("NavMenu/NOTIFICATIONS"));
        WaitFor("A gift for the new season");
    }

    /// Opens the mail of the first milestone, further down the inbox, as far as its claim button.
    void OpenMilestone() {
        // Drags at most four times and stops as soon as the milestone's text is on screen. If it
        // does not come, View below fails with the title it looked for.
        for (int drags = 0; drags < 4 && !Sees(Locator::Containing("Two new portraits")); ++drags) {
            Drag(Locator::Containing("A gift for the new season"), {0, 900});
            StepTime(1s);
        }
        View("Your first milestone");
        WaitFor(Term("Common/Claim"));
    }

    /// Taps the row's own button: that of the cell that holds the title.
    void View(const QString& title) {
        // Every mail has a button with the same label, so the title alone decides which one is
        // meant. The walk goes from the title's item up through its parents to the enclosing cell,
        // and the button is then searched inside that cell only. Without a match value(0) gives
        // null, the loop is skipped and the assertion reports the title.
        QQuickItem* cell = Locator::Containing(title).Matches().value(0);
        while (cell && !cell->inherits("Vexlin::AutoScrollCell")) {
            cell = cell->parentItem();
        }
        ASSERT_TRUE(cell) << qPrintable(title);
        Tap(Locator(Term("Common/VIEW")).In(SceneObject::Of(cell)));
    }
};

TEST_F(MailJourney, TheInboxListsTheUnopenedPacksFirstThenTheMailsWithTheUsersValues) {
    OpenInbox();
    Screenshot("redemption/inbox");
    EXPECT_TRUE(Sees(I2Loc::GetPlural("Claim/UNCLAIMED_PACKS", 2)));
    EXPECT_TRUE(Sees(Locator::Containing("Hi DemoCollector, your binder is ready")));
    EXPECT_TRUE(Sees(Locator::Containing("You added 18 cards this week")));
    EXPECT_EQ(Mail::MailManager::Instance()->CountUnreadItems(), 3);
}

TEST_F(MailJourney, ClaimingAGiftCelebratesItAndTakesTheMailAway) {
    OpenInbox();
    // Nth counts from zero, so this is the third such button in the inbox, the gift's.
    Tap(Locator(Term("Common/VIEW")).Nth(2));
    WaitFor(Term("Common/Claim"));
    Screenshot("redemption/mail-popup");
    Tap(Term("Common/Claim"));
    WaitFor("CoinStep");
    // Ends as soon as no celebration shows, and TapsToEnd limits it if one hangs. The mail can
    // only be seen to vanish once the celebration no longer covers the inbox.
    for (int taps = 0; taps < TapsToEnd && CelebrationShows(); ++taps) {
        TapCelebration();
        StepTime(1s);
    }
    WaitUntilGone("A gift for the new season");
    EXPECT_EQ(Requests("mail://mail_instances/claim").size(), 1u);
    EXPECT_EQ(Analytics().Count("Mail.Claim"), 1);
    EXPECT_TRUE(Sees(Locator::Containing("Your week in cards")));
}

TEST_F(MailJourney, AMailsLinkIsAButtonThatLeadsThereAndTheMailStepsAsideWhileARewardIsCelebrated) {
    OpenInbox();
    View("Welcome to Vexlin");
    WaitFor("MailItemPopup");
    WaitFor("Links");
    Screenshot("redemption/mail-links");

    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    // Both events are sent by hand, without a real celebration, so only the popup's reaction to
    // them is under test. A step of frames after each lets that reaction reach the screen.
    bus.Dispatch(Redemption::RedemptionCelebrationStartedEvent{});
    StepFrames();
    EXPECT_FALSE(Sees("MailItemPopup"));
    bus.Dispatch(Redemption::RedemptionCelebrationCompletedEvent{});
    StepFrames();
    // Fatal, because the tap on the link that follows needs the popup to be back.
    ASSERT_TRUE(Sees("MailItemPopup"));

    Tap(Locator("Visit the store").In(Locator("Links")));
    WaitUntilGone("MailItemPopup");
    WaitUntilTrue("the store opens", [this] { return Analytics().Count("store.view_store_front") > 0; });
    EXPECT_EQ(Analytics().Count("Mail.link_clicked"), 1);
}

TEST_F(MailJourney, AMilestoneCelebratesEachPortraitAndItsTrophyOnTheirOwnStages) {
    OpenInbox();
    OpenMilestone();
    Tap(Term("Common/Claim"));
    WaitFor("AvatarStep");
    QStringList names;
    for (int taps = 0; taps < TapsToEnd && CelebrationShows(); ++taps) {
        // Looks for a name before each tap and keeps it only if it is new, so a stage that stays
        // up for several taps counts once. The number in the picture's name is the size of the
        // list after adding: the first portrait gives milestone-AvatarName1.
        for (const char* name : {"AvatarName", "TrophyName"}) {
            if (Sees(name) && !names.contains(TextOf(name))) {
                names << TextOf(name);
                StepTime(1s);
                Screenshot(QString("redemption/milestone-") + name + QString::number(names.size()));
            }
        }
        TapCelebration();
        StepTime(1s);
    }
    WaitUntilGone("Your first milestone");
    // Two portraits and one trophy make three names; fewer would mean that two rewards shared a
    // stage or one was tapped past.
    EXPECT_EQ(names.size(), 3) << qPrintable(names.join(", "));
    EXPECT_TRUE(names.contains("Rising Star"));
}

TEST_F(MailJourney, TheCloseButtonEndsACelebrationWhileAStepWaitsForItsPicture) {
    OpenInbox();
    OpenMilestone();
    // Placed before the claim so that the trophy's picture is caught whenever the app first asks
    // for it. The trophy step then stays behind the loading screen until the test acts.
    sandbox.HoldNext("assets://images/awards/trophy-rising-star-l@2x.png");
    Tap(Term("Common/Claim"));
    WaitFor("AvatarStep");
    for (int taps = 0; taps < TapsToEnd && !Sees("TrophyStep"); ++taps) {
        TapCelebration();
        StepTime(1s);
    }
    WaitUntilTrue("the trophy waits for its picture",
                  [] { return LoadingManager::IsFullScreenLoadingScreenDisplayed(); });
    Screenshot("redemption/exit-while-loading");
    Tap("Exit");
    WaitUntilGone("TrophyStep");
    // Leaving the step has to take the loading screen with it, although the picture it waited for
    // is still held back at this point.
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_FALSE(Sees("Exit"));
    EXPECT_EQ(Requests("mail://mail_instances/claim").size(), 1u) << "what was claimed stays claimed";
    sandbox.ReleaseAnswers();
}

TEST_F(MailJourney, ReadingAMailTwiceLowersTheBadgeOnce) {
    OpenInbox();
    // A missing count becomes -1, which fails the check for a positive start instead of passing
    // for an empty badge.
    const auto badge = [this] {
        return Await(Activity::ActivityManager::Instance()->GetRoosterCount(ActivityType::Mail, false, {}))
            .value_or(-1);
    };
    const int unread = badge();
    ASSERT_GT(unread, 0);
    // The same mail is opened and closed twice. Only the first reading may change anything: the
    // badge drops by one in all, and the unread mails go from the inbox's three to two.
    for (int reading = 0; reading < 2; ++reading) {
        Tap(Locator(Term("Common/VIEW")).Nth(2));
        WaitFor("MailItemPopup");
        PressBack();
        WaitUntilGone("MailItemPopup");
        StepTime(1s);
    }
    EXPECT_EQ(badge(), unread - 1);
    EXPECT_EQ(Mail::MailManager::Instance()->CountUnreadItems(), 2);
}

TEST_F(MailJourney, TheUnopenedPacksEntryOpensEveryPackAtOnce) {
    OpenInbox();
    // The entry for the packs stands at the top of the inbox, so its claim button is the first
    // one.
    Tap(Locator(Term("Common/Claim")).Nth(0));
    WaitFor("PackStep");
    StepTime(1s);
    Screenshot("redemption/limbo-pack");
    for (int taps = 0; taps < TapsToEnd && CelebrationShows(); ++taps) {
        TapCelebration();
        StepTime(1s);
    }
    WaitUntilGone(I2Loc::GetPlural("Claim/UNCLAIMED_PACKS", 2));
    // The entry announces two packs, yet a single request opens them both.
    ASSERT_EQ(Requests("packs://pack_instances/open").size(), 1u);
    EXPECT_FALSE(Mail::MailManager::Instance()->HasLimboPacks());
}

/// A failed claim of the unopened packs: the server may have opened them all the same.
struct LostLimboClaim {
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of letters and digits only.
    const char* name;
    bool serverOpened; ///< The answer was lost after the opening; otherwise the opening was refused.
};

class LostLimboClaimJourney : public MailJourney, public testing::WithParamInterface<LostLimboClaim> {};

// The inbox asks the server again at once, without being opened anew: the entry stays only for packs that
// are still unopened, so that it never offers a claim that can only fail.
TEST_P(LostLimboClaimJourney, TheEntryStaysOnlyWhileThePacksAreUnopened) {
    const LostLimboClaim& story = GetParam();
    AllowErrorLines();
    OpenInbox();
    const QString entry = I2Loc::GetPlural("Claim/UNCLAIMED_PACKS", 2);
    const char* opening = "packs://pack_instances/open";
    // A garbled answer leaves the packs opened on the server while the app cannot read the result;
    // a failed one leaves them unopened. To the user both look like the same error.
    if (story.serverOpened) {
        sandbox.GarbleNext(opening);
    } else {
        sandbox.FailNext(opening);
    }
    // Counted after the inbox is open, because opening it may ask for the packs too. Only a
    // request made after the failed claim can exceed this number.
    const size_t finds = Requests("packs://pack_instances/find").size();
    Tap(Locator(Term("Common/Claim")).Nth(0));
    WaitFor("OK");
    WaitUntilTrue("the packs are asked for again",
                  [&] { return Requests("packs://pack_instances/find").size() > finds; });
    // Closes up to three error popups, one after another, and stops when none is left.
    for (int taps = 0; taps < 3 && Sees("OK"); ++taps) {
        Tap("OK");
        StepTime(1s);
    }
    StepTime(1s);

    // If the server opened the packs, entry and limbo packs must both be gone; if it refused, both
    // must remain. The single opening request below shows that the claim is not repeated on its
    // own.
    EXPECT_EQ(Sees(entry), !story.serverOpened);
    EXPECT_EQ(Mail::MailManager::Instance()->HasLimboPacks(), !story.serverOpened);
    EXPECT_TRUE(Sees(Locator::Containing("A gift for the new season")));
    EXPECT_EQ(Requests(opening).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Claims, LostLimboClaimJourney,
                         testing::Values(LostLimboClaim{"AnswerLostAfterTheOpening", true},
                                         LostLimboClaim{"OpeningRefused", false}),
                         [](const testing::TestParamInfo<LostLimboClaim>& info) {
                             return std::string(info.param.name);
                         });

/// A claim whose packs the server opened while the app could not learn of it.
struct UnheardOpening {
    const char* name;
    bool gift;        ///< The gift mail's pack; else the unopened packs at the top of the inbox.
    bool maintenance; ///< Maintenance begins as they open, and the user leaves; else their answer is garbled.
};

class UnheardOpeningJourney : public MailJourney, public testing::WithParamInterface<UnheardOpening> {
protected:
    // Asks the server through a client of its own with a separate sign-in, so the number does not
    // depend on what the app has loaded. It looks up the app's current profile by id.
    int ServerCards() {
        SandboxClient client = sandbox.NewClient();
        client.SignIn("FoilFinder");
        const QString id = Profile::ProfileManager::CurrentProfile()->Id();
        const SandboxAnswer answer = client.Post("users://profiles/find_one", {{"id", id.toStdString()}});
        return int(answer.At("/data/profile/collectible_instance_count").to_number<double>());
    }

    static int AppCards() {
        return Profile::ProfileManager::CurrentProfile()->TotalInstanceCollectibleCount();
    }

    /// Taps through what is left of a celebration, and closes the error popup.
    void EndWhatShows() {
        // Runs its full number of rounds without stopping early, since an error popup may appear
        // only after a pause with nothing on screen. Each round does one thing at most, and the
        // celebration goes before the popup.
        for (int taps = 0; taps < TapsToEnd; ++taps) {
            if (Sees("Continue") || Sees("SummaryContinue") || Sees("RevealStage")) {
                TapCelebration();
            } else if (Sees("OK")) {
                Tap("OK");
            }
            StepTime(1s);
        }
    }
};

TEST_P(UnheardOpeningJourney, TheCardCountCatchesUpWithTheServerAfterwards) {
    const UnheardOpening& story = GetParam();
    AllowErrorLines(); // the failures are reported where they happen
    OpenInbox();
    const int before = ServerCards();
    // App and server have to agree at the start; otherwise the agreement at the end would prove
    // nothing about catching up.
    ASSERT_EQ(AppCards(), before);
    const char* opening = "packs://pack_instances/open";
    if (story.maintenance) {
        sandbox.HoldNext(opening);
    } else {
        sandbox.GarbleNext(opening);
    }
    if (story.gift) {
        Tap(Locator(Term("Common/VIEW")).Nth(2));
        WaitFor("MailItemPopup");
        Tap(Locator(Term("Common/Claim")).In("MailItemPopup"));
    } else {
        Tap(Locator(Term("Common/Claim")).Nth(0));
    }
    // The opening must have reached the server before maintenance begins. Its held answer is
    // released only after that, so the app meets the maintenance while its claim is still under
    // way.
    WaitUntilTrue("the packs are opened", [&] { return !Requests(opening).empty(); });
    if (story.maintenance) {
        sandbox.SetMaintenance(true);
        sandbox.ReleaseAnswers();
        WaitFor(Term("Common/MAINTENANCE_TITLE"));
        for (int presses = 0; presses < 3; ++presses) {
            PressBack();
            StepTime(1s);
        }
        sandbox.SetMaintenance(false);
        StepTime(31s);
        WaitUntilGone(Term("Common/MAINTENANCE_TITLE"));
    }
    EndWhatShows();

    const int after = ServerCards();
    // Makes sure that the server's count really grew, so the final wait cannot be met by an app
    // that still shows the old number.
    ASSERT_GT(after, before) << "the server opened the packs";
    // The app is given no further input here: its count has to reach the server's by itself within
    // the 40 seconds.
    WaitUntilTrue("the app counts the server's cards", [&] { return AppCards() == after; }, 40s);
}

// The two maintenance stories differ in where the packs come from, the gift mail or the entry at
// the top; the third keeps the entry and garbles the answer instead.
INSTANTIATE_TEST_SUITE_P(Claims, UnheardOpeningJourney,
                         testing::Values(UnheardOpening{"GiftLeftInMaintenance", true, true},
                                         UnheardOpening{"UnopenedPacksLeftInMaintenance", false, true},
                                         UnheardOpening{"UnopenedPacksWithAGarbledAnswer", false, false}),
                         [](const testing::TestParamInfo<UnheardOpening>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace Vexlin::Testing
