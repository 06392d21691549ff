#include "platform/http/HttpClient.h"

#include "platform/http/Reachability.h"
#include "tests/support/engine/EngineTest.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

namespace Vexlin::Testing {
namespace {

/// Stands behind every host under "test", and gives its scripted answers in turn.
class HttpClientTest : public EngineTest {
protected:
    HttpClientTest() {
        server.listen(QHostAddress::LocalHost);
        HttpClient::Configure({"test", "127.0.0.1:" + QString::number(server.serverPort()), {}});
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* const socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
        });
    }

    void Answer(QTcpSocket& socket) {
        const QByteArray head = socket.readAll().toLower();
        if (head.contains(" http/1.1\r\n")) {
            heads.append(head);
            socket.write("HTTP/1.1 " + answers.takeFirst());
            socket.disconnectFromHost();
        }
    }

    static QByteArray Redirect(const QByteArray& status, const QByteArray& location) {
        return status + " Moved\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + location +
               "\r\n\r\n";
    }

    QByteArrayList answers;
    QByteArrayList heads;
    QTcpServer server;
};

/// Cancels a transfer at the one moment when its reply has reported an error but not yet its end, which Qt
/// delivers as two events.
class CancelBetweenErrorAndEnd : public QObject {
public:
    explicit CancelBetweenErrorAndEnd(CancellationSource stop) : stop(std::move(stop)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CancelBetweenErrorAndEnd() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* /*event*/) override {
        const auto* const reply = qobject_cast<const QNetworkReply*>(watched);
        if (reply && reply->error() != QNetworkReply::NoError && !reply->isFinished() &&
            !stop.IsCancelled()) {
            stop.Cancel();
        }
        return false;
    }

    CancellationSource stop;
};

TEST_F(HttpClientTest, HeadersFollowARedirectOnlyWithinTheHost) {
    answers = {Redirect("302", "/next"), Redirect("307", "http://other.test/last"),
               "200 OK\r\nETag: abc\r\nContent-Length: 2\r\n\r\nhi"};
    const HttpResponse response =
        Await(HttpClient::Send({.Url = "http://one.test/", .Headers = {{"X-Auth", "secret"}}}));

    EXPECT_EQ(response.Body, "hi");
    EXPECT_EQ(response.Header("etag"), "abc");
    EXPECT_EQ(response.Url, "http://other.test/last");
    ASSERT_EQ(heads.size(), 3);
    EXPECT_TRUE(heads[1].contains("host: one.test") && heads[1].contains("secret"));
    EXPECT_TRUE(heads[2].contains("host: other.test") && !heads[2].contains("secret"));
}

TEST_F(HttpClientTest, ABodyNeverFollowsARedirectToAnotherHost) {
    answers = {Redirect("307", "http://other.test/")};
    const HttpResponse response =
        Await(HttpClient::Send({.Url = "http://one.test/", .Method = "POST", .Body = "secret"}));

    EXPECT_EQ(response.Result, HttpResponse::Outcome::NetworkError);
    EXPECT_EQ(heads.size(), 1);
}

TEST_F(HttpClientTest, WhatIsNotAWholeWebAnswerIsANetworkError) {
    answers = {"200 OK\r\nContent-Length: 100\r\n\r\nhalf"};
    const HttpResponse cutShort = Await(HttpClient::Get("http://one.test/"));
    const HttpResponse file = Await(HttpClient::Get("file:///etc/passwd"));
    Reachability::Override(NetworkReachability::NotReachable);
    const HttpResponse offline = Await(HttpClient::Get("http://one.test/"));

    for (const HttpResponse& response : {cutShort, file, offline}) {
        EXPECT_EQ(response.Result, HttpResponse::Outcome::NetworkError) << response.Url.toStdString();
        EXPECT_TRUE(response.Body.isEmpty() && !response.Error.isEmpty());
    }
    EXPECT_EQ(heads.size(), 1);
}

TEST_F(HttpClientTest, ATransferCancelledAfterItsReplyFailedEndsQuietlyAsAborted) {
    answers = {"200 OK\r\nContent-Length: 100\r\n\r\nhalf"};
    const CancelBetweenErrorAndEnd canceller{CancellationSource()};
    const HttpResponse response = Await(HttpClient::Get("http://one.test/", canceller.stop.Token()));

    // Qt warns when a failed reply is aborted before it has ended.
    EXPECT_TRUE(canceller.stop.IsCancelled());
    EXPECT_EQ(response.Result, HttpResponse::Outcome::NetworkError);
    EXPECT_EQ(response.Error, "Request aborted");
}

} // namespace
} // namespace Vexlin::Testing
