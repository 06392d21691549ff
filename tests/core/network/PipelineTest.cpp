/*
 * Sends requests through the app's network code to a sandbox back end, and checks what arrives
 * there and which result comes back. The fixture signs in first, so a test starts with a session
 * and a profile id. An answer or a fault has to be queued in the sandbox before the call that is
 * to meet it, and expected problems are announced before they are logged. The tests of connections
 * opened ahead put a counting relay between the client and the back end.
 */
#include "core/account/ReportService.h"
#include "core/config/Deployment.h"
#include "core/network/Drovel.h"
#include "core/network/RequestHeaders.h"
#include "core/network/ServerGates.h"
#include "engine/time/Clock.h"
#include "platform/http/HttpClient.h"
#include "tests/support/app/ServerTest.h"

#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using enum GeneralResponseCode;

constexpr auto FindOne = "users://profiles/find_one";

struct FoundProfile {
    RECORD(FoundProfile);
    FIELD(ValueMap, profile);
};

class PipelineTest : public ServerTest {
protected:
    PipelineTest() : ServerTest("[Application]\nEnvironment = QA\n"), profileId(SignInAs()) {}

    Task<ServerResult<FoundProfile>> Find(const CancellationToken& token = {}) {
        Request query;
        query.AddFilter("id", profileId);
        return Drovel::Post<FoundProfile>(FindOne, query, token);
    }

    ResponseCheck PostToGateway() {
        const auto request =
            NetworkUtility::CreatePostWebRequest<Response<>>("cards/team", ValueMap(), Server::Pellum);
        return NetworkUtility::CheckResponse(Await(request.SendAsync()));
    }

    QString profileId;
};

TEST_F(PipelineTest, TheServerAcceptsASignedCall) {
    const ServerResult<FoundProfile> result = Await(Find());
    ASSERT_TRUE(result && result.Data);
    EXPECT_EQ(result.Data->profile.Get("id").ToString(), profileId);
    EXPECT_EQ(result.Answer.Info->Url(), "https://users-qa.services.vexlin.test/profiles/find_one");

    const auto ownHeaders = [&](const char* endpoint) {
        return sandbox.Requests(endpoint).at(0).headers.keys().filter("x-norka-").size();
    };
    EXPECT_EQ(ownHeaders(FindOne), 12);
    EXPECT_EQ(ownHeaders("auth://auth/signin"), 11);
}

TEST_F(PipelineTest, TheSignedTimeStampMovesInSteps) {
    // The signed stamp is rounded to the nearest multiple of 128 seconds: 1766000000 is one, 63.9
    // s past it still rounds down, and 64 s past it rounds up to 1766000128. The older stamp just
    // drops the fraction.
    for (const auto& [now, signedStamp, olderStamp] :
         {std::tuple(1766000063.9, "1766000000", "1766000063"),
          std::tuple(1766000064.0, "1766000128", "1766000064")}) {
        Clock::SetUtcNow(DateTime::FromUnixSeconds(now));
        EXPECT_EQ(NetworkUtility::CreateHeaders(Server::Drovel).Get("X-NORKA-TS"), signedStamp);
        EXPECT_EQ(NetworkUtility::CreateHeaders(Server::Legacy).Get("X-KVZ-TS"), olderStamp);
    }
}

TEST_F(PipelineTest, ADeleteCarriesItsBody) {
    sandbox.AnswerNext("social://posts", {{"status", 200}});
    EXPECT_TRUE(Await(Drovel::Delete("social://posts", ValueMap{{"id", "p1"}})));
    const SandboxRequest received = sandbox.Requests("social://posts").at(0);
    EXPECT_EQ(received.method, "DELETE");
    EXPECT_EQ(received.Json().at("id"), "p1");
}

TEST_F(PipelineTest, EachFailureHasItsCodeAndText) {
    struct Case {
        const char* body;
        int status;
        GeneralResponseCode code;
        const char* textStart;
        std::optional<int> errorCode;
    };
    // The text joins message and reason with " - ", so a missing message leaves " - R". An error
    // object fails the call even with status 200, and a missing norka_code then counts as 0;
    // without an error object there is no error code at all. A norka_code of 10007 gives
    // UNDER_MAINTENANCE and no error code. The last case has a number where FoundProfile needs an
    // object, so its good status does not help.
    const Case cases[] = {
        {R"({"error":{"norka_code":12005,"custom_message":"M","reason":"R"}})", 400, UNKNOWN_ERROR, "M - R",
         12005},
        {R"({"error":{"reason":"R"}})", 200, UNKNOWN_ERROR, " - R", 0},
        {R"({"error":{"norka_code":10007,"reason":"R"}})",
         401,
         UNDER_MAINTENANCE,
         "Under maintenance //  - R",
         {}},
        {R"({"status":401})", 401, UNKNOWN_ERROR, "401 - HTTP 401", {}},
        {R"("<html>")", 500, UNKNOWN_ERROR, "500 - HTTP 500", {}},
        {R"({"data":7})", 200, UNKNOWN_ERROR, "failed to parse the response", {}},
    };
    ExpectProblem("Failed to parse Type [Response]");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.body);
        ExpectProblem(expected.textStart);
        sandbox.AnswerNext(FindOne, boost::json::parse(expected.body), expected.status);
        const auto result = Await(Find());
        EXPECT_EQ(result.Code, expected.code);
        EXPECT_TRUE(result.Error.startsWith(expected.textStart)) << result.Error.toStdString();
        EXPECT_EQ(result.ErrorCode, expected.errorCode);
    }

    // This call names no record type to fill, so the garbled body does not turn the answer into a
    // failure.
    sandbox.GarbleNext("users://profiles/active");
    EXPECT_TRUE(Await(Drovel::Get("users://profiles/active"))) << "a bare envelope need not parse";

    ExpectProblem("401 - Under maintenance");
    // The same 401 that is an UNKNOWN_ERROR for the Drovel calls above means maintenance on the
    // gateway path.
    sandbox.AnswerNext("gateway://cards/team", boost::json::object(), 401);
    EXPECT_EQ(PostToGateway().Code, UNDER_MAINTENANCE);

    ExpectProblem("Clock error // ");
    // A clock half an hour slow is enough for the call to fail with a code of its own.
    Clock::SetUtcNow(Clock::UtcNow().AddSeconds(-1800));
    EXPECT_EQ(Await(Find()).Code, CLOCK_ERROR);

    ExpectProblem("can't connect - ");
    sandbox.Kill();
    EXPECT_EQ(Await(Find()).Code, NO_INTERNET);
}

TEST_F(PipelineTest, NoTokenOfABrokenAnswerIsLoggedOrQuoted) {
    AllowProblem("");
    // The 1 does not fit the map that FoundProfile declares, and the status is 500, so the call
    // fails while the body holds a token. Both the error text and the log are then searched for
    // it.
    sandbox.AnswerNext("auth://auth/jwt", {{"data", {{"profile", 1}, {"token", "s3cret"}}}}, 500);
    const auto result = Await(Drovel::Post<FoundProfile>("auth://auth/jwt"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.Error.contains("s3cret") || WasLogged("s3cret"));
}

TEST_F(PipelineTest, ATransferEndsAtItsTimeOutOrItsCancellation) {
    // The sandbox holds both answers back, so neither transfer can end by itself: one has to be
    // cancelled and the other has to time out.
    sandbox.HoldNext(FindOne, 2);
    const auto slow = Find();
    const CancellationSource source;
    bool wasCalledBack = false;
    const Task<> cancelled =
        NetworkUtility::CreatePostWebRequest<Response<>>(FindOne, Request(), Server::Drovel)
            .Send([&](auto, auto) { wasCalledBack = true; }, source.Token());
    StepUntilHeld(2);

    source.Cancel();
    // Checked before any further step: cancelling completes the task at once, without the
    // callback. The abort of the transfer itself may take longer, and is seen as the held answers
    // going from 2 to 1.
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(wasCalledBack);
    EXPECT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 1; }, 5s)) << "the transfer is aborted";
    EXPECT_EQ(Await(Find(source.Token())).Code, CANCELLED);

    // The transfer that was not cancelled is still open after these 9 s and must be over after 7
    // more. Its time-out is reported as NO_INTERNET.
    StepTime(9s, 1s);
    EXPECT_FALSE(slow.IsCompleted());
    ExpectProblem("can't connect - Request timeout");
    StepTime(7s, 1s);
    EXPECT_EQ(slow.Result().Code, NO_INTERNET);
}

TEST_F(PipelineTest, APeerThatIsUntrustedOrHasAnotherNameIsRefused) {
    const QString address = Deployment::MappedAddress();
    // Status 0 means that no HTTP answer came. First the certificate does not name the host, then
    // no certificate to trust is given. The third set-up has both right and gets 200 from the same
    // address, so the address was not the cause.
    HttpClient::Configure({"elsewhere.test", address, sandbox.CertificatePath()});
    EXPECT_EQ(Await(HttpClient::Get("https://config.elsewhere.test/resources")).Status, 0);
    HttpClient::Configure({"vexlin.test", address, {}});
    EXPECT_EQ(Await(HttpClient::Get(Deployment::RemoteConfigUrl())).Status, 0);
    HttpClient::Configure({"vexlin.test", address, sandbox.CertificatePath()});
    EXPECT_EQ(Await(HttpClient::Get(Deployment::RemoteConfigUrl())).Status, 200);
}

/// The back end, like Qt's own server, prefers a 384-bit curve, whose key exchange costs both sides many
/// times what the fast groups do at every new connection: the app offers only those.
TEST_F(PipelineTest, ANewConnectionAgreesAFastKeyExchange) {
    const QUrl address("//" + Deployment::MappedAddress());
    QSslSocket socket;
    socket.setSslConfiguration(HttpClient::SslConfiguration());
    // The socket connects to the mapped address, but the certificate names the service host, so
    // that is the name to verify against.
    socket.setPeerVerifyName(QUrl(Deployment::RemoteConfigUrl()).host());
    socket.connectToHostEncrypted(address.host(), quint16(address.port()));
    ASSERT_TRUE(socket.waitForEncrypted(30'000)) << socket.errorString().toStdString();
    // An X25519 key is of no kind that Qt knows, and has no length.
    EXPECT_LT(socket.sslConfiguration().ephemeralServerKey().length(), 384);
}

/// Qt's HTTP thread ends each new connection's handshake by waiting on the thread of its reply: a transfer
/// must go on, handshake and all, while the main thread is held by a long frame.
TEST_F(PipelineTest, ATransferOnANewConnectionGoesOnWhileTheMainThreadIsBusy) {
    // Without the connections kept from the sign-in.
    HttpClient::Configure({"vexlin.test", Deployment::MappedAddress(), sandbox.CertificatePath()});
    // A transfer waits frame by frame for the certificates to trust, which the configuration reads afresh.
    Settle();
    const std::size_t before = sandbox.Requests("config://resources").size();
    const Task<HttpResponse> transfer = HttpClient::Get(Deployment::RemoteConfigUrl());

    // From here until the transfer has reached the back end, the main thread handles no event of its own.
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    // Sleeping rather than stepping keeps the main event loop still, so the request can get
    // through only by work done elsewhere. The deadline keeps a stuck transfer from hanging the
    // test.
    while (sandbox.Requests("config://resources").size() == before && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    EXPECT_FALSE(deadline.hasExpired());
    EXPECT_EQ(Await(transfer).Status, 200);
}

/// Passes each connection on to the back end, and counts them.
class Relay {
public:
    explicit Relay(const QUrl& target) {
        // No port is given, so the system picks a free one, and Address() reads it back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, target] {
            QTcpSocket* const in = server.nextPendingConnection();
            // Counted before the refusal, so hung-up connections are in the total too.
            ++connections;
            if (isRefusing) {
                in->abort();
                in->deleteLater();
                return;
            }
            auto* const out = new QTcpSocket(in);
            QObject::connect(in, &QTcpSocket::readyRead, out, [in, out] { out->write(in->readAll()); });
            QObject::connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
            // Either side closing closes the other, after the bytes still waiting have been
            // written.
            QObject::connect(in, &QTcpSocket::disconnected, out, &QTcpSocket::disconnectFromHost);
            QObject::connect(out, &QTcpSocket::disconnected, in, &QTcpSocket::disconnectFromHost);
            // The call returns before the connection stands. QTcpSocket buffers what is written
            // meanwhile, so the client's first bytes are not lost.
            out->connectToHost(target.host(), quint16(target.port()));
        });
    }

    QString Address() const { return "127.0.0.1:" + QString::number(server.serverPort()); }

    int connections = 0;
    /// Whether it hangs up each connection at once, as a back end that is not up.
    bool isRefusing = false;

private:
    QTcpServer server;
};

TEST_F(PipelineTest, ConnectionsAskedAheadOpenOnceTheBackEndHasAnsweredAndServeTheFirstRequests) {
    Relay relay(QUrl("//" + Deployment::MappedAddress()));
    HttpClient::Configure({"vexlin.test", relay.Address(), sandbox.CertificatePath()});
    // The second is a host that the back end's certificate does not name.
    const QString unnamed = "https://a.b.users-qa.services.vexlin.test/";
    HttpClient::ConnectAhead(
        [unnamed] { return QStringList{NetworkUtility::CreateUri("users://", Server::Drovel), unnamed}; });
    // The connections go on in real time, beside the stepped engine.
    const auto connected = [&](int count) {
        return StepUntilInRealTime([&] { return relay.connections >= count; }, 5s, 10ms);
    };
    EXPECT_FALSE(connected(1)) << "nothing before the back end has answered";

    EXPECT_EQ(Await(HttpClient::Get(Deployment::RemoteConfigUrl())).Status, 200);
    // One connection for the configuration request and one for each of the two addresses asked
    // ahead.
    EXPECT_TRUE(connected(3)) << relay.connections;
    EXPECT_FALSE(connected(4)) << "the handshakes are over";
    const ServerResult<FoundProfile> found = Await(Find());
    ASSERT_TRUE(found && found.Data);
    EXPECT_EQ(found.Data->profile.Get("id").ToString(), profileId);
    EXPECT_EQ(relay.connections, 3) << "the profile's request found its connection open";

    // A connection ahead is checked as a request's: the host that the certificate does not name is refused.
    EXPECT_EQ(Await(HttpClient::Get(unnamed)).Status, 0);
    // The connection ahead to this host was not kept, so the request opens a fourth one, which
    // fails in the same way.
    EXPECT_EQ(relay.connections, 4);
}

TEST_F(PipelineTest, ConnectionsAskedAheadWaitForAnAnswerNotAHangUp) {
    Relay relay(QUrl("//" + Deployment::MappedAddress()));
    relay.isRefusing = true;
    HttpClient::Configure({"vexlin.test", relay.Address(), sandbox.CertificatePath()});
    HttpClient::ConnectAhead(
        [] { return QStringList{NetworkUtility::CreateUri("users://", Server::Drovel)}; });
    const auto connected = [&](int count) {
        return StepUntilInRealTime([&] { return relay.connections >= count; }, 2s, 10ms);
    };
    EXPECT_EQ(Await(HttpClient::Get(Deployment::RemoteConfigUrl())).Status, 0);
    // Read rather than assumed to be 1, so the test does not depend on how often a failed request
    // tries to connect.
    const int hungUp = relay.connections;
    EXPECT_FALSE(connected(hungUp + 1)) << "nothing opened ahead while the back end is not up";

    // Once it is, and answers, the connections are opened then.
    relay.isRefusing = false;
    EXPECT_EQ(Await(HttpClient::Get(Deployment::RemoteConfigUrl())).Status, 200);
    // One connection for the request that got its answer, and one opened ahead.
    EXPECT_TRUE(connected(hungUp + 2)) << relay.connections - hungUp;
    const ServerResult<FoundProfile> found = Await(Find());
    ASSERT_TRUE(found && found.Data);
    EXPECT_EQ(relay.connections, hungUp + 2) << "the profile's request found its connection open";
}

TEST_F(PipelineTest, AnEndpointWithoutAServiceBuildsNothing) {
    // An endpoint carries its service before "://", and "purchase" has none. The call still ends
    // with a result, not an exception.
    ExpectProblem("names no service");
    ExpectProblem("unknown error");
    EXPECT_EQ(Await(Drovel::Post("purchase")).Code, UNKNOWN_ERROR);
}

TEST_F(PipelineTest, TheGatesHearOfMaintenanceAndOfAnOldVersionFromEachFamily) {
    AllowProblem(" - ");
    QStringList heard;
    ServerGates::EnableMaintenanceMode.Add(Lifetime::Forever(), [&] { heard.append("maintenance"); });
    ServerGates::CheckForMaintenanceMode.Add(Lifetime::Forever(), [&] { heard.append("check"); });
    ServerGates::EnableForceUpdate.Add(Lifetime::Forever(), [&] { heard.append("update"); });

    sandbox.SetMaintenance(true);
    EXPECT_EQ(Await(Find()).Code, UNDER_MAINTENANCE);
    PostToGateway();
    sandbox.SetMaintenance(false);
    sandbox.SetForceUpdate(true);
    EXPECT_EQ(Await(Find()).ErrorCode, ErrorCodes::FORCE_UPDATE);
    PostToGateway();
    // Under maintenance, the Drovel call raises the mode itself and the gateway call asks only for
    // a check. An old version raises the same event from both.
    EXPECT_EQ(heard.join(' '), "maintenance check update update");
}

TEST_F(PipelineTest, AReportSucceedsOnlyWithStatus200) {
    QStringList outcomes;
    const auto report = [&] {
        const qsizetype before = outcomes.size();
        ReportService::Instance()->ReportRequest(
            "foilfinder-zezezuve", "Rude", {"spam"}, [&] { outcomes.append("sent"); },
            [&] { outcomes.append("failed"); });
        return StepUntil([&] { return outcomes.size() > before; });
    };
    ASSERT_TRUE(report());
    // 201 is a success in HTTP terms, but a report counts as sent only with 200.
    sandbox.AnswerNext(ReportService::REPORT_ENDPOINT, boost::json::object(), 201);
    ASSERT_TRUE(report());
    EXPECT_EQ(outcomes.join(' '), "sent failed");
}

} // namespace
} // namespace Vexlin::Testing
