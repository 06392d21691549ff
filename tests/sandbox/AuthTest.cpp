/*
 * Exercises the sandbox's sign-in service through a client that signs its requests and carries a
 * session. Tests change one part of that client, such as its clock, key or token, and compare the
 * error code that comes back. AdoptSession puts an answer's session into the client, so it must
 * follow a register or refresh before further calls count as that user. Expiry is forced through
 * the sandbox instead of by waiting.
 */
#include "tests/sandbox/ClientTest.h"

namespace Vexlin::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto Opened = "discovery://on_app_opened";

class Auth : public ClientTest {
protected:
    // Starts from a body that is accepted, then overwrites or adds the given fields, so a refusal
    // can be traced to the change.
    SandboxAnswer Register(const boost::json::object& changes = {}) {
        boost::json::object body = Parsed(R"({"user_name":"Newcomer","auth_type":"norka","access":"Secret123",
                                              "email":"new@example.test","age_verification":true})");
        for (const auto& [key, value] : changes) {
            body[key] = value;
        }
        return client.Post("auth://auth/register_user", body);
    }

    // Takes the token as an argument, so a test can also send one of the wrong kind.
    SandboxAnswer Refresh(const QString& token) {
        return client.Post("auth://auth/refresh_jwt", {{"refresh_token", token.toStdString()}});
    }
};

TEST_F(Auth, RefusesAWrongSignatureAndAWrongClock) {
    client.RegisterGuest();
    // A clock about a minute ahead is still accepted, while one an hour behind is refused.
    client.deviceTime = QDateTime::currentDateTimeUtc().addSecs(64);
    EXPECT_EQ(client.Get(Opened).status, 200);

    client.deviceTime = QDateTime::currentDateTimeUtc().addSecs(-3600);
    EXPECT_EQ(client.Get(Opened).TextAt("/error/custom_message"),
              "This request was received too long after its create and could have been tampered with");

    // Restores the right time first, so that the refusal can only come from the signature.
    client.deviceTime.reset();
    client.signingKey = "another key";
    EXPECT_EQ(client.Get(Opened).ErrorCode(), 403);
}

TEST_F(Auth, TokensExpireByClockAndByControl) {
    client.RegisterGuest();
    // One second more than an hour outlasts the access token but not the refresh token, which
    // still obtains a new session.
    sandbox.AdvanceClock(3601);
    EXPECT_EQ(client.Get(Opened).ErrorCode(), 10004);
    client.AdoptSession(Refresh(client.refreshToken));
    EXPECT_EQ(client.Get(Opened).status, 200);

    sandbox.ExpireToken();
    EXPECT_EQ(client.Get(Opened).ErrorCode(), 10004);
    client.AdoptSession(Refresh(client.refreshToken));
    EXPECT_EQ(client.Get(Opened).status, 200);

    sandbox.ExpireRefreshToken();
    // A refused refresh token has its own code, 10006, where a refused access token gives 10004.
    EXPECT_EQ(Refresh(client.refreshToken).ErrorCode(), 10006);
}

TEST_F(Auth, RefusesForgedAndMisusedTokens) {
    SandboxClient other = sandbox.NewClient();
    other.SignIn();
    client.RegisterGuest();
    EXPECT_EQ(Refresh(client.token).ErrorCode(), 10006);

    // Joins the first two parts of the other user's token, header and claims, to the third part of
    // this client's, its signature. Built before the loop, which overwrites the client's token.
    const QString othersClaims = other.token.section('.', 0, 1) + '.' + client.token.section('.', 2);
    // A refresh token is refused here just as an access token is refused for refreshing above.
    for (const QString& token : {QString(), QString("a.b.c"), client.refreshToken, othersClaims}) {
        client.token = token;
        EXPECT_EQ(client.Get(Opened).ErrorCode(), 10004);
    }
}

TEST_F(Auth, RegistrationNamesWhatIsWrong) {
    // Each row spoils one field. The password rows contain a blank, lack a digit, lack a small
    // letter, lack a capital, and have only seven characters.
    const std::tuple<const char*, boost::json::value, int> cases[] = {
        {"auth_type", "carrier pigeon", 13900},
        {"age_verification", false, 13903},
        {"email", "DemoCollector@vexlin.test", 13904},
        {"user_name", "democollector", 13905},
        {"user_name", "no spaces", 13906},
        {"email", "nowhere", 13908},
        {"access", "Secret 123", 13909},
        {"access", "SecretWord", 13910},
        {"access", "SECRET123", 13911},
        {"access", "secret123", 13912},
        {"access", "Secret1", 13913},
    };
    for (const auto& [key, value, code] : cases) {
        EXPECT_EQ(Register({{key, value}}).ErrorCode(), code) << key << ' ' << value;
    }
    // The same name and email are still free, so none of the refused attempts left an account
    // behind.
    EXPECT_EQ(Register().status, 200);
}

TEST_F(Auth, AGuestKeepsItsProfileWhenItRegistersAndNoPasswordIsKept) {
    client.RegisterGuest();
    const QString guestId = client.profileId;
    EXPECT_EQ(OwnProfile("/user/auth_type"), "anonymous");
    // Passing the guest's own id turns that profile into the registered one instead of making
    // another.
    client.AdoptSession(Register({{"profile_id", guestId.toStdString()}}));
    EXPECT_EQ(OwnProfile("/user/verified"), false);
    sandbox.VerifyEmail();

    // The address was registered in small letters, so signing in must ignore case.
    client.SignIn("NEW@example.test", "Secret123");
    EXPECT_EQ(client.profileId, guestId);
    EXPECT_EQ(OwnProfile("/user/verified"), true);
    const auto signIn = [&](const char* name) {
        return client.Post("auth://auth/signin",
                           {{"auth_type", "norka"}, {"identifier", name}, {"access", "x"}});
    };
    // Both attempts use a wrong password; a known name and an unknown one are told apart by their
    // codes.
    EXPECT_EQ(signIn("Newcomer").ErrorCode(), 13915);
    EXPECT_EQ(signIn("Stranger").ErrorCode(), 13914);

    // By now the password has been sent twice, in registering and in signing in, so a copy in the
    // request log or data files would show.
    EXPECT_THAT(client.Get("control://requests").body.toStdString(), Not(HasSubstr("Secret123")));
    for (const QFileInfo& entry : QDir(sandbox.DataFolder()).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("Secret123"));
        EXPECT_FALSE(entry.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    }
}

TEST_F(Auth, NobodyActsAsAnotherUser) {
    SandboxClient victim = sandbox.NewClient();
    victim.RegisterGuest();
    const std::string victimId = victim.profileId.toStdString();
    client.RegisterGuest();
    // The caller has a valid session of its own, but the profile id belongs to someone else.
    EXPECT_EQ(Register({{"profile_id", victimId}}).ErrorCode(), 403);
    EXPECT_EQ(client.Post("auth://auth/jwt", {{"user_name", "DemoCollector"}}).ErrorCode(), 403);

    // Without a session the answer is left open, as long as it does not hand over the other
    // profile.
    client.token.clear();
    EXPECT_NE(Register({{"profile_id", victimId}}).TextAt("/data/profile_id"), victim.profileId);
}

TEST_F(Auth, AProviderAccountSignsInAndHasAProfileInEachEdition) {
    const boost::json::object identity{{"auth_type", "google"}, {"identifier", "g-1"}, {"access", "token"}};
    EXPECT_EQ(client.Post("auth://auth/exists", identity).At("/data/exists"), false);
    // The provider's access value is what identifies the account: registering with g-1 there makes
    // it exist under the identifier g-1.
    client.AdoptSession(Register({{"auth_type", "google"}, {"access", "g-1"}}));
    EXPECT_EQ(client.Post("auth://auth/exists", identity).At("/data/user_name"), "Newcomer");
    EXPECT_EQ(client.Post("auth://auth/signin", identity).TextAt("/data/profile_id"), client.profileId);

    const QString firstId = client.profileId;
    client.app = "kestel";
    // Under the new app name this gives the same user a session with a separate profile, hence the
    // different id below.
    client.AdoptSession(client.Get("auth://auth/quennel_app_jwt"));
    const SandboxAnswer profiles = client.Post("users://profiles/associated_profiles",
                                               Parsed(R"({"apps":["zezezuve","kestel","vesk"]})"));
    EXPECT_NE(client.profileId, firstId);
    EXPECT_EQ(profiles.TextAt("/data/zezezuve/id"), firstId);
    EXPECT_EQ(profiles.TextAt("/data/kestel/id"), client.profileId);
    // An edition the user has not entered gives null; asking does not create a profile there.
    EXPECT_TRUE(profiles.At("/data/vesk").is_null());
    // Both are the caller's own, wallets included, which the app shows once it switches to either.
    EXPECT_EQ(profiles.At("/data/zezezuve/coins"), 5000);
    EXPECT_EQ(profiles.At("/data/kestel/coins"), 5000);
}

} // namespace
} // namespace Vexlin::Testing
