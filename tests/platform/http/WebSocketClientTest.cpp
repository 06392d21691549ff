/*
 * Drives a WebSocket client into connection attempts that must fail and checks what it reports.
 * The callbacks are copied into a plain record, so a test connects first and then reads the
 * record. A URL refused outright has reported by the time Connect returns, while a refusal by a
 * peer needs the engine stepped until the close arrives.
 */
#include "platform/http/WebSocketClient.h"

#include "tests/support/engine/EngineTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace Vexlin::Testing {
namespace {

using WebSocketClientTest = EngineTest;

/// What one connection attempt reported.
struct Outcome {
    QStringList errors;
    QList<int> closes;
    bool opened = false;
};

// Has to run before Connect, which may report at once. The callbacks keep a reference to the
// outcome, so it must outlive their last call.
void Watch(WebSocketClient& client, Outcome& outcome) {
    client.OnOpen = {Lifetime::Forever(), [&] { outcome.opened = true; }};
    client.OnError = {Lifetime::Forever(), [&](const QString& error) { outcome.errors.append(error); }};
    client.OnClose = {Lifetime::Forever(), [&](int code) { outcome.closes.append(code); }};
}

TEST_F(WebSocketClientTest, CarriesItsTokenOnlyOverVerifiedTls) {
    // A scheme without TLS, a scheme that is not a WebSocket's, and a wss URL without a host.
    for (const QString url : {"ws://127.0.0.1:1/events", "https://127.0.0.1:1/events", "wss:///events"}) {
        SCOPED_TRACE(url.toStdString());
        WebSocketClient client(QUrl(url), {{"X-NORKA-AUTH", "token"}});
        Outcome outcome;
        Watch(client, outcome);
        client.Connect();
        ASSERT_EQ(outcome.errors.size(), 1);
        EXPECT_TRUE(outcome.errors.first().contains("only wss"));
        EXPECT_FALSE(outcome.errors.first().contains("token"));
        EXPECT_EQ(outcome.closes.size(), 1);
        EXPECT_EQ(client.State(), WebSocketClient::WebSocketState::Closed);
    }
}

TEST_F(WebSocketClientTest, APeerThatDoesNotProveItselfFailsTheAttemptOnce) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* const socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            socket->readAll();
            // A plain HTTP answer to a TLS greeting, so the handshake cannot complete.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
            socket->disconnectFromHost();
        });
    });
    WebSocketClient client(QUrl("wss://127.0.0.1:" + QString::number(server.serverPort()) + "/events"), {});
    Outcome outcome;
    Watch(client, outcome);
    client.Connect();
    EXPECT_EQ(client.StateName(), "Connecting");
    ASSERT_TRUE(StepUntil([&] { return !outcome.closes.isEmpty(); }));
    // Leaves room for a second close to turn up before they are counted.
    StepFrames(5);
    EXPECT_FALSE(outcome.opened);
    EXPECT_FALSE(outcome.errors.isEmpty());
    EXPECT_EQ(outcome.closes.size(), 1);
    EXPECT_EQ(client.StateName(), "Closed");
}

} // namespace
} // namespace Vexlin::Testing
