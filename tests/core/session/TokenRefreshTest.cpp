/*
 * Checks how expired tokens are renewed, at two levels. TokenRefreshTest sends calls through the
 * network layer to the sandbox and counts the requests: a call refused for an expired token leads
 * to a refresh and is sent again, while an expired refresh token ends the session.
 * GroupedJwtRefreshTest looks at the grouping alone and completes each refresh by hand through
 * `calls`.
 */
#include "core/network/Drovel.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "engine/records/Record.h"
#include "engine/tasks/Tasks.h"
#include "tests/core/session/SessionTest.h"

namespace Vexlin::Testing {
namespace {

constexpr auto Active = "users://profiles/active";

/// An answer of the older JSON back end, which is no envelope.
struct PersonalInfo {
    RECORD(PersonalInfo);
    FIELD(QString, email);
};

class TokenRefreshTest : public SessionTest {
protected:
    TokenRefreshTest() { SignInAsGuest(); }
};

TEST_F(TokenRefreshTest, CallsWithAnExpiredTokenShareOneRefreshAndSeeOnlySuccess) {
    // Built while the old token is current but sent after the refresh, so that it carries a token
    // already replaced.
    const auto builtEarly = NetworkUtility::CreateGetWebRequest<Response<>>(Active, Server::Drovel);
    sandbox.ExpireToken();
    for (const auto& result :
         Await(WhenAll(QList{Drovel::Get(Active), Drovel::Get(Active), Drovel::Get(Active)}))) {
        EXPECT_TRUE(result);
    }
    EXPECT_EQ(sandbox.Requests(Refresh).size(), 1u);

    EXPECT_TRUE(NetworkUtility::CheckResponse(Await(builtEarly.SendAsync())));
    // A set drops repeats, so its size matches the number of sendings only if a resend gets a new
    // nonce.
    QSet<QString> nonces;
    for (const SandboxRequest& request : sandbox.Requests(Active)) {
        nonces.insert(request.headers["x-norka-nonce"]);
    }
    EXPECT_EQ(nonces.size(), 7) << "three calls twice, and the one known to be stale once";
}

// That back end checks the token too, and tells an expired one as the main family does, beside its own
// fields: the call is renewed like any other rather than read as a maintenance refusal.
TEST_F(TokenRefreshTest, AnOlderFamilyCallWithAnExpiredTokenIsRenewedAndSentAgain) {
    sandbox.ExpireToken();
    const auto answer =
        Await(NetworkUtility::CreateGetWebRequest<PersonalInfo>("auth/fan/personal_info", Server::Pellum)
                  .SendAsync());
    EXPECT_TRUE(NetworkUtility::CheckResponse(answer))
        << NetworkUtility::CheckResponse(answer).Error.toStdString();
    EXPECT_TRUE(answer.Response);
    EXPECT_EQ(sandbox.Requests(Refresh).size(), 1u);
    EXPECT_EQ(sandbox.Requests("gateway://auth/fan/personal_info").size(), 2u);
}

TEST_F(TokenRefreshTest, AServerThatRefusesEveryTokenIsNotAskedForEver) {
    AllowProblem(" - ");
    // The refresh itself works here, but the call is refused with any token. It is sent once, then
    // MaxResends more times, and then the error goes to the caller.
    sandbox.FailNext(Active, 401, ErrorCodes::JWT_EXPIRED, SandboxProcess::Always);
    EXPECT_EQ(Await(Drovel::Get(Active)).ErrorCode, ErrorCodes::JWT_EXPIRED);
    EXPECT_EQ(sandbox.Requests(Active).size(), 1u + VexlinWebRequestBase::MaxResends);

    // Now the refresh is refused as well. This code on a refresh fails the call but does not sign
    // the user out.
    sandbox.FailNext(Refresh, 401, ErrorCodes::JWT_EXPIRED, SandboxProcess::Always);
    EXPECT_EQ(Await(Drovel::Get(Active)).ErrorCode, ErrorCodes::JWT_EXPIRED);
    EXPECT_TRUE(AuthorizationManager::IsLoggedIn());
}

TEST_F(TokenRefreshTest, AnExpiredRefreshTokenEndsTheSessionOnce) {
    AllowProblem(" - ");
    sandbox.ExpireRefreshToken();
    Await(WhenAll(Drovel::Get(Active), Drovel::Get(Active)));
    // Each call went out once and was not resent, and the two share a single popup.
    EXPECT_EQ(sandbox.Requests(Active).size(), 2u);
    EXPECT_EQ(around->popups.size(), 1);
    EXPECT_TRUE(!AuthorizationManager::IsLoggedIn() && AuthorizationManager::Jwt().isEmpty());
}

TEST_F(TokenRefreshTest, ARefreshThatEndsAfterASignOutDoesNotUndoIt) {
    AllowProblem(" - ");
    sandbox.ExpireToken();
    // Holding the answer places the sign-out between the refresh's request and its answer. The
    // tokens that arrive late must be dropped, or the user would be signed in again.
    sandbox.HoldNext(Refresh);
    const auto call = Drovel::Get(Active);
    StepUntilHeld();
    AuthorizationManager::Instance()->LogOutCurrentUser();
    sandbox.ReleaseAnswers();
    EXPECT_FALSE(Await(call));
    EXPECT_FALSE(AuthorizationManager::IsLoggedIn());
}

TEST_F(TokenRefreshTest, AnEditionsTokensAreNeitherKeptNorMixedWithARefresh) {
    constexpr auto Edition = AuthorizationService::QuennelAppJWTEndpoint;
    AuthorizationService& service = *AuthorizationService::Instance();
    const QString token = AuthorizationManager::Jwt();
    // Left running while the edition's request starts from the same token. If the two shared a
    // group, one would receive the other's tokens and no edition request would be made.
    const auto refresh = service.GroupedRefreshJwtAsync(token, AuthorizationManager::RefreshJwt());
    EXPECT_TRUE(Await(service.GroupedRefreshQuennelJwtAsync(token)).Succeeded());
    EXPECT_TRUE(Await(refresh).Succeeded());
    EXPECT_EQ(sandbox.Requests(Edition).size(), 1u);

    // Same token as before: had the first edition answer been kept, this call would succeed
    // without reaching the server.
    sandbox.FailNext(Edition, 403, ErrorCodes::MODEL_VALIDATION);
    EXPECT_EQ(Await(service.GroupedRefreshQuennelJwtAsync(token)).Message, "Unknown error");
    EXPECT_EQ(around->popups, QStringList{"server error"});
}

/// Refreshes whose calls the test answers by hand.
class GroupedJwtRefreshTest : public EngineTest {
protected:
    // The first half of the pair is the same throughout, so the refresh token alone tells the
    // groups apart.
    Task<JwtRefreshResult> Ask(const QString& refreshToken, const CancellationToken& token = {}) {
        return refreshes.RefreshAsync({"expired", refreshToken}, token);
    }

    static JwtResponse Tokens() {
        const auto answer = std::make_shared<Response<AuthorizationData::JwtData>>();
        answer->Data.emplace();
        return answer;
    }

    // One entry for each refresh call made, in order, so the size shows whether askers were
    // grouped.
    QList<TaskCompletionSource<JwtResponse>> calls;
    GroupedJwtRefresh refreshes{[this](auto&, auto&) { return calls.emplaceBack().GetTask(); },
                                GroupedJwtRefresh::Answers::Kept};
};

TEST_F(GroupedJwtRefreshTest, AnAnswerServesItsExactPairForNineMinutes) {
    const CancellationSource source;
    // The asker that opens the group leaves before the answer. Its cancellation must end only its
    // own wait, because `first` and `joiner` depend on the same call.
    const auto leaver = Ask("a", source.Token());
    const auto first = Ask("a");
    StepFrames();
    const auto joiner = Ask("a");
    source.Cancel();
    StepFrames();
    ASSERT_EQ(calls.size(), 1);
    calls[0].TrySetResult(Tokens());
    EXPECT_TRUE(first.Result().Succeeded() && joiner.Result().Succeeded());
    EXPECT_EQ(leaver.Result().Message, "Cancelled");

    EXPECT_FALSE(Ask("b").IsCompleted());
    // Nine minutes are 540 s: at 539 s the kept answer still serves "a" at once, and at 541 s a
    // new call is needed.
    StepTime(539s, 1s);
    EXPECT_TRUE(Ask("a").IsCompleted());
    StepTime(2s, 1s);
    EXPECT_FALSE(Ask("a").IsCompleted());
}

TEST_F(GroupedJwtRefreshTest, ACallThatThrowsStillAnswersAndClosesItsGroup) {
    ExpectProblem("broken");
    const auto failing = Ask("a");
    const auto other = Ask("b");
    StepFrames();
    calls[0].TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    calls[1].TrySetResult(Tokens());
    EXPECT_EQ(failing.Result().Message, "Unknown error");
    EXPECT_TRUE(other.Result().Succeeded());

    // A failure is not kept, even though this fixture keeps answers: after "a" and "b", asking for
    // "a" again makes the third call.
    Ask("a");
    StepFrames();
    EXPECT_EQ(calls.size(), 3);
}

} // namespace
} // namespace Vexlin::Testing
