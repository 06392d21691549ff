/*
 * Runs the sandbox as a real process and checks its outer behaviour: restarts, error codes,
 * injected faults, its clock, the event socket, assets and web pages. Most tests set a state or
 * queue a fault through sandbox, send requests through client, then compare the answers with what
 * the sandbox recorded. Fetch and Open go through Qt's own HTTP and WebSocket classes instead,
 * which make progress only while events are processed, so waits on them run through Eventually.
 * Faults are used up in the order they were queued, so the order of calls within a test matters.
 */
#include "tests/sandbox/ClientTest.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QWebSocket>

namespace Vexlin::Testing {
namespace {

constexpr auto Ping = "discovery://maintenance_mode";

class Server : public ClientTest {
protected:
    // Processes events on this thread until the condition holds or 20 seconds pass. A plain sleep
    // would stall the replies and sockets being waited for. The condition is asked once more at
    // the end, so it must be cheap and free of side effects.
    static bool Eventually(const std::function<bool()>& holds) {
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!holds() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
        }
        return holds();
    }

    // Replaces the list of accepted authorities with the sandbox's own certificate, without which
    // the TLS handshakes of Open and Fetch would fail verification.
    QSslConfiguration Trust() const {
        QSslConfiguration tls;
        tls.setCaCertificates(QSslCertificate::fromPath(sandbox.CertificatePath()));
        return tls;
    }

    // Only starts the handshake; the caller has to wait for the socket's state to change. The
    // token travels as a header of the upgrade request.
    void Open(QWebSocket& socket, const QString& token) {
        QNetworkRequest request(QUrl(QString("wss://127.0.0.1:%1/events").arg(sandbox.Port())));
        request.setRawHeader("X-NORKA-AUTH", token.toUtf8());
        socket.setSslConfiguration(Trust());
        socket.open(request);
    }

    /// Through Qt's own HTTP client, which has habits that the plain client lacks.
    QNetworkReply* Fetch(const QString& host, const QString& path, const QByteArray& nonce = {}) {
        QNetworkRequest request(QUrl(QString("https://127.0.0.1:%1/%2").arg(sandbox.Port()).arg(path)));
        // The URL holds a loopback address, so the certificate is checked against the host's name
        // instead, and the Host header tells the sandbox which site is meant.
        request.setPeerVerifyName(host);
        request.setRawHeader("Host", host.toUtf8());
        request.setRawHeader("X-NORKA-NONCE", nonce);
        request.setSslConfiguration(Trust());
        QNetworkReply* reply = network.get(request);
        // An ASSERT cannot be used in a function that returns a value, so after a timeout the
        // unfinished reply is still handed back.
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        return reply;
    }

    // Parent of the replies that Fetch returns, so they live until the test ends and callers need
    // not delete them.
    QNetworkAccessManager network;
};

TEST_F(Server, StateAndSessionsSurviveAKillAndAStop) {
    client.RegisterGuest();
    const int cards = OwnProfile("/collectible_instance_count").to_number<int>();
    sandbox.Grant(Parsed(R"({"coins":7,"collectibles":{"card-1":2}})"));
    // The kill comes right after the grant, so the grant must be stored by the time it is
    // answered. The orderly stop below has to keep the same state.
    sandbox.Kill();
    sandbox.Start();
    EXPECT_TRUE(sandbox.Stop());
    sandbox.Start();

    // 5000 coins from registration plus the 7 granted. Cards are compared with the count read
    // earlier, and the same client carries on without signing in again.
    EXPECT_EQ(OwnProfile("/coins"), 5007);
    EXPECT_EQ(OwnProfile("/collectible_instance_count"), cards + 2);
}

TEST_F(Server, NamesUnknownEndpointsAndMalformedBodies) {
    client.RegisterGuest();
    EXPECT_EQ(client.Post("store://no_such_thing").ErrorCode(), 10002);
    EXPECT_THAT(sandbox.UnknownEndpoints(), testing::ElementsAre("POST store://no_such_thing"));
    EXPECT_EQ(client.Send("POST", "users://profiles/find", "{\"page\":").ErrorCode(), 10001);
    EXPECT_EQ(client.Post("users://profiles/set_online_status").ErrorCode(), 10012);
}

TEST_F(Server, EachFamilySignalsMaintenanceAndUpdatesInItsOwnWay) {
    sandbox.SetMaintenance(true);
    EXPECT_EQ(client.Get(Ping).ErrorCode(), 10007);
    EXPECT_EQ(client.Get(Ping).At("/status"), 401);
    EXPECT_EQ(client.Send("POST", "legacy://profile/show").status, 503);

    // Maintenance goes off first, so that the refusals below can come only from the forced update.
    sandbox.SetMaintenance(false);
    sandbox.SetForceUpdate(true);
    EXPECT_EQ(client.Get(Ping).ErrorCode(), 10013);
    const SandboxAnswer older = client.Post("gateway://cards/team");
    EXPECT_EQ(older.status, 403);
    EXPECT_TRUE(older.body.contains("update"));
}

TEST_F(Server, FaultsHitTheNextAnswersOnly) {
    sandbox.FailNext("discovery://*", 429, 10003, 2);
    sandbox.GarbleNext(Ping);
    sandbox.DropNext(Ping);
    // The five answers follow the queue: two refusals from the wildcard, one garbled body, one
    // dropped connection, then a normal answer. A body that does not parse reads as null, and a
    // drop as status 0.
    EXPECT_EQ(client.Get(Ping).ErrorCode(), 10003);
    EXPECT_EQ(client.Get(Ping).At("/error/status_code/code"), 429);
    EXPECT_TRUE(client.Get(Ping).At("").is_null());
    EXPECT_EQ(client.Get(Ping).status, 0);
    EXPECT_EQ(client.Get(Ping).status, 200);
    // The dropped request is recorded too, and a silent retry would raise the count above 5.
    EXPECT_EQ(sandbox.Requests(Ping).size(), 5u);
}

TEST_F(Server, ADelayedAnswerWaitsForTheSandboxClockAndAHeldOneForItsRelease) {
    sandbox.SetClock(QDateTime::currentDateTimeUtc());
    sandbox.DelayNext(Ping, 30);
    sandbox.HoldNext(Ping);
    client.Begin("GET", Ping);
    ASSERT_TRUE(Eventually([&] { return sandbox.HeldAnswerCount() == 1; }));
    // Stops one second short of the 30, so the next step proves the exact moment of release.
    sandbox.AdvanceClock(29);
    EXPECT_EQ(sandbox.HeldAnswerCount(), 1);
    sandbox.AdvanceClock(1);
    EXPECT_EQ(client.Receive().status, 200);

    // The delay was used up by the first request, so this one meets the hold, which no clock step
    // here ends.
    client.Begin("GET", Ping);
    ASSERT_TRUE(Eventually([&] { return sandbox.HeldAnswerCount() == 1; }));
    sandbox.ReleaseAnswers();
    EXPECT_EQ(client.Receive().status, 200);
}

TEST_F(Server, QtsClientSeesADropAndTheBodyOfARefusal) {
    sandbox.SetRemoteConfig("UI", "ServerTimeout", "3");
    for (const QByteArray nonce : {"", "nonce"}) {
        sandbox.DropNext("config://resources");
        EXPECT_NE(Fetch("config.vexlin.test", "resources", nonce)->error(), QNetworkReply::NoError);
    }
    sandbox.FailNext("config://resources", 401, 10004);
    EXPECT_TRUE(Fetch("config.vexlin.test", "resources")->readAll().contains("10004"));
    EXPECT_EQ(Fetch("config.vexlin.test", "resources")->readAll(),
              R"({"resources":{"UI":{"ServerTimeout":"3"}}})");
    // Two dropped, one refused and one served make four. Had Qt repeated a dropped request by
    // itself, there would be more.
    EXPECT_EQ(sandbox.Requests().size(), 4u);
}

TEST_F(Server, TheSocketNeedsASessionAndCarriesItsUsersEvents) {
    client.RegisterGuest();
    QWebSocket stranger;
    QWebSocket socket;
    QStringList messages;
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { messages << text; });
    Open(stranger, "no token");
    Open(socket, client.token);
    ASSERT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    EXPECT_TRUE(Eventually([&] { return stranger.state() == QAbstractSocket::UnconnectedState; }));

    // Sent first on purpose: if another profile's event leaked through, it would stand ahead of
    // the expected one in messages. The 1 returned below counts the sockets reached.
    sandbox.Control("push", {{"event", "for another"}, {"profile_id", "another"}});
    EXPECT_EQ(sandbox.PushEvent(Parsed(R"({"a":1})")), 1);
    ASSERT_TRUE(Eventually([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList{R"({"a":1})"});

    sandbox.CloseSockets();
    EXPECT_TRUE(Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(Server, OutlivesClientsThatLeaveAndStopsCleanlyWithOthersWaiting) {
    client.RegisterGuest();
    QWebSocket socket;
    Open(socket, client.token);
    sandbox.HoldNext(Ping, SandboxProcess::Always);
    {
        SandboxClient impatient = sandbox.NewClient();
        impatient.Begin("GET", Ping);
        // This temporary client is gone at the end of the statement, before it reads its answer.
        // Its address does not match the hold, so only the impatient one is counted.
        sandbox.NewClient().Begin("GET", "assets://images/players/card-2_lg.jpg");
        ASSERT_TRUE(Eventually([&] { return sandbox.HeldAnswerCount() == 1; }));
    }
    // Leaving the block destroyed the waiting client, and the sandbox must notice and forget its
    // held answer.
    EXPECT_TRUE(Eventually([&] { return sandbox.HeldAnswerCount() == 0; }));
    sandbox.ReleaseAnswers();

    // The hold was set for Always, so releasing answers did not lift it and this request is held
    // again. Stop then has both a waiting answer and an open socket to deal with.
    client.Begin("GET", Ping);
    ASSERT_TRUE(Eventually([&] { return sandbox.HeldAnswerCount() == 1 && sandbox.OpenSocketCount() == 1; }));
    EXPECT_TRUE(sandbox.Stop());
}

TEST_F(Server, ServesAssetsWithEntityTags) {
    const QString address = "assets://images/players/card-1_head.jpg";
    const SandboxAnswer head = client.Send("HEAD", address);
    const SandboxAnswer image = client.Get(address);
    EXPECT_FALSE(QImage::fromData(image.body).isNull());
    EXPECT_EQ(image.headers["content-type"], "image/jpeg");
    EXPECT_EQ(head.headers, image.headers);
    EXPECT_EQ(client.Get("assets://images/../../state.sqlite").status, 404);

    // Stays on the client for later requests, so it is set last.
    client.extraHeaders["If-None-Match"] = head.headers["etag"];
    EXPECT_EQ(client.Get(address).status, 304);
}

// The host names the edition: the same path is its own catalogue's picture there, remembered apart.
TEST_F(Server, EachEditionsAssetHostDrawsItsOwnCatalogue) {
    const QString address = "assets://images/players/card-8_head.jpg";
    const QByteArray first = client.Get(address).body;
    client.app = "halcyra";
    const QByteArray other = client.Get(address).body;
    client.app = "zezezuve";
    EXPECT_FALSE(QImage::fromData(other).isNull());
    EXPECT_NE(first, other);
    EXPECT_EQ(client.Get(address).body, first);
}

// The help, legal, password and store links of every edition open a page, not "Page not found".
TEST_F(Server, ServesAPageForEveryWebAddressInTheAppsSettings) {
    const QRegularExpression web(R"(https://www\.vexlin\.test/(\S*))");
    QStringList paths;
    QDirIterator files(VEXLIN_SOURCE_DIR "/src/app/settings", {"*.ini"}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : web.globalMatch(QString::fromUtf8(file.readAll()))) {
            paths.append(match.captured(1));
        }
    }
    paths.removeDuplicates();
    // Guards against a pattern or folder that matches nothing, which would let the loop below pass
    // without checking a page.
    ASSERT_GT(paths.size(), 10);
    for (const QString& path : paths) {
        QNetworkReply* page = Fetch("www.vexlin.test", path);
        EXPECT_EQ(page->error(), QNetworkReply::NoError) << path.toStdString();
        EXPECT_FALSE(page->readAll().contains("Page not found")) << path.toStdString();
    }
    // Shows that an unknown path does fail, so the successes above mean something.
    EXPECT_EQ(Fetch("www.vexlin.test", "apps/nowhere/else")->error(), QNetworkReply::ContentNotFoundError);
}

/// The editions whose seeds a sandbox has planted.
QStringList SeededEditions(SandboxProcess& sandbox) {
    QStringList editions;
    for (const boost::json::value& seed : sandbox.Records("finished_seeds")) {
        // A seed's id begins with its edition, followed by a slash; the part before the first
        // slash is kept.
        editions.append(QString::fromStdString(std::string(seed.at("id").as_string())).section('/', 0, 0));
    }
    editions.removeDuplicates();
    return editions;
}

// Dealt out at the first request, a grown catalogue would hold every answer up for as long as that takes, a
// sign-in's among them; the usual one is seeded on demand, so that the sandbox starts at once.
TEST(GrownCatalogue, IsDealtOutBeforeTheSandboxSaysItIsReady) {
    // No client has sent a request yet, so a finished seed can come only from the start itself.
    SandboxProcess grown({"--cards", "1500"});
    EXPECT_EQ(SeededEditions(grown), QStringList{"zezezuve"});
    SandboxProcess usual;
    EXPECT_EQ(SeededEditions(usual), QStringList());
}

} // namespace
} // namespace Vexlin::Testing
