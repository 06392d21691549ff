/*
 * Runs MailManager against a sandbox server and checks its mailbox, unread count, claims and
 * deletions, along with the text that MailInstanceModel builds from a mail. The fixture signs in a
 * user and loads the profile before it creates the manager, and most tests then fetch the mail
 * list, because lookups by title read the manager's own copy. Request counts taken before and
 * after a call tell a cached answer from a fetched one. Failures, dropped answers and held answers
 * are scripted on the sandbox ahead of the call they should hit.
 */
#include "features/mail/business/MailManager.h"
#include "core/session/AuthorizationManager.h"
#include "features/mail/presentation/MailInstanceModel.h"
#include "features/packs/data/PacksService.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Mail;

constexpr auto CountEndpoint = MailService::AVAILABLE_COUNT_ENDPOINT;
constexpr auto PackCountEndpoint = Packs::PacksService::GET_LIMBO_COUNT;

class MailManagerTest : public ServerTest {
protected:
    // The order matters: the profile start-up needs a signed-in user, and the tests compare coins
    // and names with the profile it loads.
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
        profiles = Profile::ProfileManager::Create();
        Await(profiles->StartupAsync());
        manager = MailManager::Create();
    }

    const MailInstance& MailTitled(const QString& title) {
        const auto& mails = manager->GetMailItems();
        const auto found = std::ranges::find_if(mails, [&](const MailInstance& mail) {
            // The definition is tested first because a mail may lack one, and such a mail matches
            // no title.
            return mail.mailDefinition && mail.mailDefinition->title == title;
        });
        EXPECT_NE(found, mails.end()) << title.toStdString();
        return *found;
    }

    SingletonRef<Profile::ProfileManager> profiles;
    SingletonRef<MailManager> manager;
};

TEST_F(MailManagerTest, TheMailboxCountsItsMailsAndOneEntryForTheUnopenedPacks) {
    const auto mails = Await(manager->GetMailItemsFromServer(true));
    ASSERT_TRUE(mails);
    EXPECT_EQ(mails->size(), 4);
    EXPECT_EQ(manager->GetLimboItems().size(), 2);
    // The two packs share one entry, so the total is 4 mails + 1 = 5. In the same way the unread
    // count below is 2 mails + 1 = 3.
    EXPECT_EQ(manager->GetTotalCount(), 5);
    EXPECT_EQ(manager->CountUnreadItems(), 3);

    EXPECT_EQ(Await(manager->GetUnreadMailCount(false)), 3);
    const size_t asked = sandbox.Requests(CountEndpoint).size();
    EXPECT_EQ(Await(manager->GetUnreadMailCount(false)), 3);
    // Passing false accepts a cached count, so the second ask must not add a request.
    EXPECT_EQ(sandbox.Requests(CountEndpoint).size(), asked);

    sandbox.FailNext(MailService::FIND_AVAILABLE_ENDPOINT);
    EXPECT_FALSE(Await(manager->GetMailItemsFromServer(true)));
    // A failed refresh returns nothing but leaves the earlier list in place, hence still 5.
    EXPECT_EQ(manager->GetTotalCount(), 5);
}

TEST_F(MailManagerTest, ASignOutForgetsTheMailboxSoThatTheNextUserNeverSeesIt) {
    ASSERT_TRUE(Await(manager->GetMailItemsFromServer(true)));
    ASSERT_EQ(Await(manager->GetUnreadMailCount(false)), 3);

    AuthorizationManager::SignedOut.Raise();
    SignInAs("FoilFinder");
    // The new user's fetch has to fail here: a successful one would replace the old list and hide
    // whether the sign-out had cleared it.
    sandbox.FailNext(MailService::FIND_AVAILABLE_ENDPOINT);
    EXPECT_FALSE(Await(manager->GetMailItemsFromServer(true)));
    EXPECT_EQ(manager->GetTotalCount(), 0) << "the last user's mails and packs were kept";
    const size_t asked = sandbox.Requests(CountEndpoint).size();
    Await(manager->GetUnreadMailCount(false));
    // Even an ask that accepts a cached count must reach the server, because the sign-out left
    // none to give.
    EXPECT_EQ(sandbox.Requests(CountEndpoint).size(), asked + 1) << "the last user's count was kept";
}

// Answers asked for before a sign-out arrive after it: they are the last user's, and the next one never sees
// them.
TEST_F(MailManagerTest, AnswersThatArriveAfterASignOutAreNotKeptForTheNextUser) {
    sandbox.HoldNext(MailService::FIND_AVAILABLE_ENDPOINT);
    sandbox.HoldNext(CountEndpoint);
    const Task<std::optional<MailService::MailList>> listing = manager->GetMailItemsFromServer(true);
    const Task<std::optional<int>> counting = manager->GetUnreadMailCount(true);
    // Both requests must have reached the sandbox before the sign-out. Otherwise they would not be
    // answers on their way from the earlier session.
    StepUntilHeld(2);
    AuthorizationManager::SignedOut.Raise();
    SignInAs("FoilFinder");
    sandbox.ReleaseAnswers();

    // Each late task still finishes, but with an empty result, and its answer is not stored
    // either.
    EXPECT_FALSE(Await(listing));
    EXPECT_EQ(manager->GetTotalCount(), 0) << "the last user's mails and packs were kept";
    EXPECT_FALSE(Await(counting));
    const size_t asked = sandbox.Requests(CountEndpoint).size();
    Await(manager->GetUnreadMailCount(false));
    EXPECT_EQ(sandbox.Requests(CountEndpoint).size(), asked + 1) << "the last user's count was kept";
}

TEST_F(MailManagerTest, TheBadgeCountsUnreadMailAndOneForAnyPacksWhicheverAnswerCame) {
    AllowProblem("Something went wrong when trying to fetch the Mail count");
    struct Case {
        bool mailFails;
        bool packsFail;
        std::optional<int> expected;
    };
    // Two unread mails and two unopened packs; both failing leaves the count of the case before.
    const Case cases[] = {{false, false, 3}, {true, false, 1}, {false, true, 2}, {true, true, 2}};
    // The four cases give 2 + 1 = 3, then 1 for the packs alone, then 2 for the mails alone, then
    // 2 again. The last one depends on the case before it, so the order of the rows is part of the
    // test.
    for (const Case& test : cases) {
        if (test.mailFails) {
            sandbox.DropNext(CountEndpoint);
        }
        if (test.packsFail) {
            sandbox.DropNext(PackCountEndpoint);
        }
        EXPECT_EQ(Await(manager->GetUnreadMailCount(true)), test.expected)
            << test.mailFails << " " << test.packsFail;
    }
}

TEST_F(MailManagerTest, OpeningMarksTheMailReadAndDeletingRemovesItFirst) {
    Await(manager->GetMailItemsFromServer(true));
    const QString recap = MailTitled("Your week in cards").Id;
    const auto opened = Await(manager->MarkAsRead(recap, "sent"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->status, "opened");
    EXPECT_EQ(MailTitled("Your week in cards").status, "opened");
    // The unread count drops from 3 to 2: one unread mail and the single entry for the packs
    // remain.
    EXPECT_EQ(manager->CountUnreadItems(), 2);

    ExpectProblem("Unable to remove mail from list?");
    const size_t removes = sandbox.Requests(MailService::REMOVE_ENDPOINT).size();
    Await(manager->DeleteItem("no-such-mail"));
    // An id that is not in the list is reported as a problem and never sent to the server.
    EXPECT_EQ(sandbox.Requests(MailService::REMOVE_ENDPOINT).size(), removes);

    Await(manager->DeleteItem(recap));
    EXPECT_EQ(sandbox.Requests(MailService::REMOVE_ENDPOINT).size(), removes + 1);
    EXPECT_EQ(manager->GetMailItems().size(), 3);
    // Fetching again shows that the mail is gone on the server too, not just from the local list.
    Await(manager->GetMailItemsFromServer(true));
    EXPECT_EQ(manager->GetMailItems().size(), 3);
}

TEST_F(MailManagerTest, AClaimDeliversTheGiftAndARefusedOneKeepsTheMail) {
    Await(manager->GetMailItemsFromServer(true));
    const QString gift = MailTitled("A gift for the new season").Id;
    const int coins = profiles->CurrentProfile()->Coins();
    // The card metadata that names effects is not loaded in a test of the mailbox alone.
    AllowProblem("Failed to find vfx definition!");

    sandbox.FailNext(MailService::CLAIM_ENDPOINT);
    EXPECT_FALSE(Await(manager->ClaimMailAsync(gift)));
    EXPECT_EQ(manager->GetMailItems().size(), 4);

    const auto outcome = Await(manager->ClaimMailAsync(gift));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, MailManager::AcquireOutcome::Continue);
    EXPECT_EQ(profiles->CurrentProfile()->Coins(), coins + 500);
    // The count spans the whole test, so it also shows that the refused claim opened no pack.
    EXPECT_EQ(sandbox.Requests("packs://pack_instances/open").size(), 1u);
    // The list is counted after this call, which follows a successful claim. The fetch below then
    // confirms that the server no longer offers the mail.
    manager->OnMailClaimed(gift);
    EXPECT_EQ(manager->GetMailItems().size(), 3);
    Await(manager->GetMailItemsFromServer(true));
    EXPECT_EQ(manager->GetMailItems().size(), 3);
}

TEST_F(MailManagerTest, TokensTakeTheUsersValuesAndUnknownOnesStayAsWritten) {
    Await(manager->GetMailItemsFromServer(true));
    const QString name = profiles->CurrentProfile()->Username();
    EXPECT_EQ(MailInstanceModel(MailTitled("Welcome to Vexlin")).Message(),
              "Hi " + name + ", your binder is ready. Open a pack to start.");
    // The coins are read from the profile instead of being written out, so the text must follow
    // the user's present balance.
    EXPECT_EQ(
        MailInstanceModel(MailTitled("Your week in cards")).Message(),
        QString("You added 18 cards this week and hold %1 coins.").arg(profiles->CurrentProfile()->Coins()));

    ExpectProblem("MailInstanceModel found token={nickname} but no replacement value was found.");
    MailInstance twice = MailTitled("Welcome to Vexlin");
    // A repeated token must be replaced at both places, while the unknown one stays in the text,
    // braces included, and is reported.
    twice.mailDefinition->message = "{username} and {username}, or {nickname}";
    EXPECT_EQ(MailInstanceModel(twice).Message(), name + " and " + name + ", or {nickname}");
}

} // namespace
} // namespace Vexlin::Testing
