/*
 * Sends personal info requests through the manager and checks them as the sandbox server recorded
 * them, by method, body and status. The constructor signs in, so the tests begin with a signed-in
 * user, whose token one of them then expires.
 */
#include "features/profile/business/PersonalInfoManager.h"
#include "platform/http/Reachability.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;

class PersonalInfoManagerTest : public ServerTest {
protected:
    PersonalInfoManagerTest() { SignInAs(); }

    SingletonRef<PersonalInfoManager> manager = PersonalInfoManager::Create();
};

TEST_F(PersonalInfoManagerTest, SendsWhatTheCallerFilledInAndHandsBackWhatCame) {
    EXPECT_TRUE(Await(manager->GetPersonalInfo()));
    EXPECT_EQ(sandbox.Requests("gateway://auth/fan/personal_info").front().method, "GET");

    const auto taken = Await(manager->CheckEmail({.email = "democollector@vexlin.test"}));
    ASSERT_TRUE(taken);
    // A refused address still comes back as a result, so its presence says nothing; the status
    // code tells taken from free.
    EXPECT_NE(taken->status_code, 200);
    EXPECT_EQ(Await(manager->CheckEmail({.email = "someone.new@vexlin.test"}))->status_code, 200);
    // The body is form-encoded, which turns the "@" into %40.
    EXPECT_EQ(sandbox.Requests("legacy://fan/check_email").back().body, "email=someone.new%40vexlin.test");

    Await(manager->SendVerificationEmail({}));
    // A request with nothing filled in goes out with an empty body.
    EXPECT_EQ(sandbox.Requests("legacy://fan/send_verify").back().body, "");

    Await(manager->PostPersonalInfo({.consent = "yes", .age_verification = true}));
    // The GET at the top went to the same address, so the post is the last entry. Its body is
    // JSON, unlike the two above.
    const auto posted = sandbox.Requests("gateway://auth/fan/personal_info").back().Json();
    EXPECT_EQ(posted.at("consent"), "yes");
}

TEST_F(PersonalInfoManagerTest, AnExpiredTokenIsRenewedAndTheRequestSentAgain) {
    sandbox.ExpireToken();
    const auto info = Await(manager->GetPersonalInfo());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->email, "democollector@vexlin.test");
    QList<int> statuses;
    for (const SandboxRequest& request : sandbox.Requests("gateway://auth/fan/personal_info")) {
        statuses.append(request.status);
    }
    // The caller sees one successful result; the refused first try and the repeat show up just in
    // the server's list.
    EXPECT_EQ(statuses, QList({401, 200}));
}

TEST_F(PersonalInfoManagerTest, StartsWithoutTheNetwork) {
    Reachability::Override(NetworkReachability::NotReachable);
    EXPECT_TRUE(Await(manager->StartupAsync()));
    // The override is global, so it is lifted again for the tests that follow.
    Reachability::Override({});
}

} // namespace
} // namespace Vexlin::Testing
