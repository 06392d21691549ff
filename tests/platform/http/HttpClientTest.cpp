#include "platform/http/HttpClient.h"

#include "engine/events/ScopeGuard.h"
#include "engine/tasks/PendingWork.h"
#include "engine/time/FrameLoop.h"
#include "platform/http/Reachability.h"
#include "tests/support/engine/EngineTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>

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
            ++connections;
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
        });
    }

    /// With no answer left, it keeps the client waiting.
    void Answer(QTcpSocket& socket) {
        const QByteArray head = socket.readAll().toLower();
        if (head.contains(" http/1.1\r\n")) {
            heads.append(head);
            waiting = &socket;
            if (!answers.isEmpty()) {
                socket.write("HTTP/1.1 " + answers.takeFirst());
                if (!keepsConnections) {
                    socket.disconnectFromHost();
                }
            }
        }
    }

    /// Handles events, for the server's sake, without stepping the engine, which would wait for the transfer.
    static bool ServeUntil(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(std::chrono::seconds(30));
        while (!condition()) {
            if (deadline.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        return true;
    }

    static QByteArray Redirect(const QByteArray& status, const QByteArray& location) {
        return status + " Moved\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + location +
               "\r\n\r\n";
    }

    QByteArrayList answers;
    QByteArrayList heads;
    QPointer<QTcpSocket> waiting;
    /// Whether an answer leaves its connection open for the next request.
    bool keepsConnections = false;
    int connections = 0;
    QTcpServer server;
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

TEST_F(HttpClientTest, TheLastAnswerOfARedirectedRequestTellsItsProgressAndTenRedirectsAreTheMost) {
    answers = {Redirect("302", "/next"), "200 OK\r\nContent-Length: 2\r\n\r\nhi"};
    QList<std::pair<qint64, qint64>> progress;
    const HttpResponse followed =
        Await(HttpClient::Send({.Url = "http://one.test/", .OnProgress = [&](qint64 received, qint64 total) {
                                    progress.append({received, total});
                                }}));
    EXPECT_EQ(followed.Body, "hi");
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), (std::pair<qint64, qint64>(2, 2)));

    heads.clear();
    answers.clear();
    for (int redirect = 0; redirect <= 10; ++redirect) {
        answers.append(Redirect("302", "/again"));
    }
    const HttpResponse endless = Await(HttpClient::Get("http://one.test/"));
    EXPECT_EQ(endless.Result, HttpResponse::Outcome::NetworkError);
    EXPECT_EQ(endless.Error, "Redirect refused");
    EXPECT_EQ(endless.Url, "http://one.test/again");
    EXPECT_EQ(heads.size(), 11);
}

// The caller's work on the answer, such as a picture's decoding, runs before the main thread is told of it;
// given up meanwhile, the answer reaches nobody.
TEST_F(HttpClientTest, TheWorkBeforeTheHandOverHoldsTheAnswerUntilItIsDone) {
    answers = {"200 OK\r\nContent-Length: 2\r\n\r\nhi", "200 OK\r\nContent-Length: 2\r\n\r\nho"};
    std::mutex heldMutex;
    QByteArrayList bodies;
    std::vector<std::function<void()>> handOvers;
    const auto held = [&] {
        const std::scoped_lock lock(heldMutex);
        return handOvers.size();
    };
    const auto hold = [&](const HttpResponse& answer, std::function<void()> handOver) {
        const std::scoped_lock lock(heldMutex);
        bodies.append(answer.Body);
        handOvers.push_back(std::move(handOver));
    };
    const QString label = HttpClient::WorkLabel + QString("GET http://one.test/next");

    const auto answered = HttpClient::Send({.Url = "http://one.test/next", .BeforeHandOver = hold});
    ASSERT_TRUE(ServeUntil([&] { return held() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(answered.IsRunning());
    EXPECT_TRUE(PendingWork::Outstanding().contains(label));
    std::thread(handOvers[0]).join();
    EXPECT_EQ(Await(answered).Body, "hi");
    EXPECT_EQ(bodies, QByteArrayList{"hi"});

    const CancellationSource giveUp;
    const auto givenUp =
        HttpClient::Send({.Url = "http://one.test/next", .BeforeHandOver = hold}, giveUp.Token());
    ASSERT_TRUE(ServeUntil([&] { return held() == 2; }));
    giveUp.Cancel();
    EXPECT_EQ(Await(givenUp).Error, "Request aborted");
    std::thread(handOvers[1]).join();
    StepFrames(2);
    EXPECT_FALSE(PendingWork::Outstanding().contains(label));
    EXPECT_EQ(bodies, (QByteArrayList{"hi", "ho"}));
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

TEST_F(HttpClientTest, ATransferCancelledAsItFailsEndsQuietlyAsAborted) {
    // The server has cut its answer short, which the client may not have read yet.
    const auto cutShort = [this] { return !heads.isEmpty() && answers.isEmpty(); };
    // The client has read the failure, and the frame that would tell of it has not come.
    const auto read = [this] {
        return !heads.isEmpty() && std::ranges::none_of(PendingWork::Outstanding(), [](const QString& work) {
            return work.startsWith(HttpClient::WorkLabel);
        });
    };
    for (const std::function<bool()>& moment :
         {std::function<bool()>(cutShort), std::function<bool()>(read)}) {
        heads.clear();
        answers = {"200 OK\r\nContent-Length: 100\r\n\r\nhalf"};
        const CancellationSource stop;
        const Task<HttpResponse> transfer = HttpClient::Get("http://one.test/", stop.Token());
        ASSERT_TRUE(ServeUntil(moment));
        stop.Cancel();

        const HttpResponse response = Await(transfer);
        EXPECT_EQ(response.Result, HttpResponse::Outcome::NetworkError);
        EXPECT_EQ(response.Error, "Request aborted");
    }
}

TEST_F(HttpClientTest, ACancelledTransferHangsUp) {
    const CancellationSource stop;
    const Task<HttpResponse> transfer = HttpClient::Get("http://one.test/", stop.Token());
    ASSERT_TRUE(ServeUntil([&] { return waiting != nullptr; }));
    stop.Cancel();

    EXPECT_TRUE(StepUntil([&] { return waiting->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(Await(transfer).Error, "Request aborted");
}

// A given-up download whose request has gone out has its answer read to the end and dropped there, so that
// the next request goes on the same connection rather than a new one's handshakes; its caller has long gone
// on, and neither it nor the next request hears anything of that answer. One whose answer is too large to
// be worth reading is hung up on, and so is one that has not ended two seconds after it was given up; one
// that the server cuts short takes its connection with it.
TEST_F(HttpClientTest, AGivenUpTransferLeavesItsConnectionForTheNextAndItsAnswerReachesNobody) {
    keepsConnections = true;
    constexpr qint64 Large = 2 * 1024 * 1024;
    const QByteArray halfCome = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\ngi";
    struct Case {
        const char* name;
        QByteArray beforeGivingUp;
        QByteArray afterGivingUp;
        bool keepsTheConnection;
        bool cutShort = false;
        /// How long the client has, after giving up, to read the answer or hang up.
        std::chrono::milliseconds settles = std::chrono::milliseconds(1000);
    };
    // The large answer never ends: only its size can have the client hang up on it before two seconds.
    for (const auto& [name, before, after, keeps, cutShort, settles] : {
             Case{"not begun", "", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\ngiven", true},
             Case{"half come", halfCome, "ven", true},
             Case{"too large",
                  "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(Large) + "\r\n\r\n" +
                      QByteArray(1000, 'x'),
                  QByteArray(100'000, 'x'), false},
             Case{"never ends", halfCome, "", false, false, std::chrono::milliseconds(3500)},
             Case{"cut short", halfCome, "", false, true},
         }) {
        SCOPED_TRACE(name);
        waiting = nullptr;
        int progressAfterGivingUp = 0;
        bool givenUp = false;
        const CancellationSource stop;
        const Task<HttpResponse> given = HttpClient::Send(
            {.Url = "http://one.test/given",
             .ReadsToTheEndWhenGivenUp = true,
             .OnProgress = [&](qint64, qint64) { progressAfterGivingUp += givenUp ? 1 : 0; }},
            stop.Token());
        ASSERT_TRUE(ServeUntil([&] { return waiting != nullptr; }));
        const QPointer<QTcpSocket> givenOn = waiting;
        const int connectionsThen = connections;
        givenOn->write(before);
        // Time enough for the client to hear that the request went out, and to read what came of the answer.
        const QDeadlineTimer sent(300);
        ASSERT_TRUE(ServeUntil([&] { return sent.hasExpired(); }));
        stop.Cancel();
        EXPECT_EQ(Await(given).Error, "Request aborted");
        givenUp = true;
        givenOn->write(after);
        if (cutShort) {
            givenOn->disconnectFromHost();
        }
        const QDeadlineTimer read(settles);
        ASSERT_TRUE(ServeUntil(
            [&] { return read.hasExpired() || givenOn->state() == QAbstractSocket::UnconnectedState; }));

        answers = {"200 OK\r\nContent-Length: 4\r\n\r\nnext"};
        EXPECT_EQ(Await(HttpClient::Get("http://one.test/next")).Body, "next");
        EXPECT_EQ(waiting == givenOn, keeps);
        EXPECT_EQ(givenOn->state() == QAbstractSocket::ConnectedState, keeps);
        // The next request may come before the client has heard of the cut: Qt then opens a connection for it
        // beside the busy one, and may send it on another once the cut has failed it unsent.
        if (cutShort) {
            EXPECT_GE(connections - connectionsThen, 1);
        } else {
            EXPECT_EQ(connections - connectionsThen, keeps ? 0 : 1);
        }
        EXPECT_EQ(progressAfterGivingUp, 0);
    }
}

// A read that Qt holds for the host while a given-up answer is read to its end is still sent, and answered,
// when the server cuts that answer short: Qt fails what it holds for the host with the connection that went,
// and a read that never went out is sent again. Nothing else is, in case it went out untold.
TEST_F(HttpClientTest, ARequestHeldWhileAGivenUpAnswerIsCutShortIsStillSent) {
    keepsConnections = true;
    constexpr int Connections = 6;
    for (const auto& [method, sentAgain] : {std::pair("GET", true), std::pair("POST", false)}) {
        SCOPED_TRACE(method);
        // Without the connections of the case before.
        HttpClient::Configure({"test", "127.0.0.1:" + QString::number(server.serverPort()), {}});
        qDeleteAll(server.findChildren<QTcpSocket*>());
        heads.clear();
        const CancellationSource stop;
        const Task<HttpResponse> given = HttpClient::Send(
            {.Url = "http://one.test/given", .ReadsToTheEndWhenGivenUp = true}, stop.Token());
        ASSERT_TRUE(ServeUntil([&] { return waiting != nullptr; }));
        const QPointer<QTcpSocket> givenOn = waiting;
        givenOn->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\ngi");
        std::vector<Task<HttpResponse>> busy;
        for (int each = 1; each < Connections; ++each) {
            busy.push_back(HttpClient::Get("http://one.test/busy/" + QString::number(each)));
        }
        ASSERT_TRUE(ServeUntil([&] { return heads.size() == Connections; }));
        QList<QPointer<QTcpSocket>> busyOn;
        for (QTcpSocket* socket : server.findChildren<QTcpSocket*>()) {
            if (socket != givenOn) {
                busyOn.append(socket);
            }
        }
        // Time enough for the client to read what came of the given-up answer.
        const QDeadlineTimer read(300);
        ASSERT_TRUE(ServeUntil([&] { return read.hasExpired(); }));
        stop.Cancel();
        EXPECT_EQ(Await(given).Error, "Request aborted");

        answers = {"200 OK\r\nContent-Length: 4\r\n\r\nheld"};
        const Task<HttpResponse> held = HttpClient::Send({.Url = "http://one.test/held", .Method = method});
        // Time enough for Qt to hold it, and then to hear the cut.
        const QDeadlineTimer queued(300);
        ASSERT_TRUE(ServeUntil([&] { return queued.hasExpired(); }));
        EXPECT_EQ(heads.size(), Connections);
        givenOn->disconnectFromHost();
        const QDeadlineTimer cut(300);
        ASSERT_TRUE(ServeUntil([&] { return cut.hasExpired(); }));

        for (const QPointer<QTcpSocket>& socket : busyOn) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
        }
        for (const Task<HttpResponse>& each : busy) {
            EXPECT_EQ(Await(each).Body, "hi");
        }
        const HttpResponse heldResponse = Await(held);
        EXPECT_EQ(heldResponse.Body, sentAgain ? "held" : "") << heldResponse.Error.toStdString();
        EXPECT_EQ(heldResponse.Result,
                  sentAgain ? HttpResponse::Outcome::Success : HttpResponse::Outcome::NetworkError);
        EXPECT_EQ(heads.size(), Connections + (sentAgain ? 1 : 0));
    }
}

// Qt sends a host at most six requests at once, one on each of its connections there, and holds the others
// until one of them is free: one given up meanwhile is never sent, and costs no connection.
TEST_F(HttpClientTest, ATransferGivenUpWhileQtHoldsItIsNeverSentAndEndsNoConnection) {
    keepsConnections = true;
    constexpr int Connections = 6;
    std::vector<Task<HttpResponse>> sent;
    for (int each = 0; each < Connections; ++each) {
        sent.push_back(HttpClient::Get("http://one.test/sent/" + QString::number(each)));
    }
    ASSERT_TRUE(ServeUntil([&] { return heads.size() == Connections; }));
    const CancellationSource stop;
    const Task<HttpResponse> held =
        HttpClient::Send({.Url = "http://one.test/held", .ReadsToTheEndWhenGivenUp = true}, stop.Token());
    const QDeadlineTimer aWhile(300);
    ASSERT_TRUE(ServeUntil([&] { return aWhile.hasExpired(); }));
    stop.Cancel();
    EXPECT_EQ(Await(held).Error, "Request aborted");
    // Time enough for the hang-up to reach Qt's queue: a connection that came free first would still send it.
    const QDeadlineTimer reached(300);
    ASSERT_TRUE(ServeUntil([&] { return reached.hasExpired(); }));

    for (QTcpSocket* socket : server.findChildren<QTcpSocket*>()) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
    }
    for (const Task<HttpResponse>& each : sent) {
        EXPECT_EQ(Await(each).Body, "hi");
    }
    const QDeadlineTimer settled(300);
    ASSERT_TRUE(ServeUntil([&] { return settled.hasExpired(); }));
    EXPECT_EQ(heads.size(), Connections);
    EXPECT_EQ(connections, Connections);
    for (QTcpSocket* socket : server.findChildren<QTcpSocket*>()) {
        EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    }
}

// What is handed to the network thread before it has woken for what came before goes with that, and what is
// handed over once it has taken that wakes it again: every request still begins, once, and every hang-up
// still reaches its own transfer.
TEST_F(HttpClientTest, RequestsAndHangUpsHandedOverBackToBackEachReachTheirOwnTransfer) {
    constexpr int Bursts = 2;
    constexpr int Requests = 3;
    // One for each, since a transfer hung up as the network thread begins it may still be sent.
    for (int answer = 0; answer < 2 * Bursts * Requests; ++answer) {
        answers.append("200 OK\r\nContent-Length: 2\r\n\r\nhi");
    }
    std::vector<Task<HttpResponse>> kept;
    std::vector<Task<HttpResponse>> stopped;
    for (int burst = 0; burst < Bursts; ++burst) {
        for (int request = 0; request < Requests; ++request) {
            const QString name = QString::number(burst) + '-' + QString::number(request);
            kept.push_back(HttpClient::Get("http://one.test/kept/" + name));
            const CancellationSource stop;
            stopped.push_back(HttpClient::Get("http://one.test/stopped/" + name, stop.Token()));
            stop.Cancel();
        }
        // Time enough for the network thread to take the burst.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    for (const Task<HttpResponse>& each : kept) {
        EXPECT_EQ(Await(each).Body, "hi");
    }
    for (const Task<HttpResponse>& each : stopped) {
        EXPECT_EQ(Await(each).Error, "Request aborted");
    }
    EXPECT_EQ(std::ranges::count_if(heads, [](const QByteArray& head) { return head.contains("/kept/"); }),
              Bursts * Requests);
}

// A request handed over while the network thread begins what it took before still wakes it: row after row of
// requests made back to back are each sent, with no later request needed to carry them.
TEST_F(HttpClientTest, EveryRequestOfARowMadeWhileTheNetworkThreadIsBusyIsSent) {
    constexpr int Rows = 40;
    constexpr int Requests = 4;
    for (int row = 0; row < Rows; ++row) {
        std::vector<Task<HttpResponse>> made;
        for (int request = 0; request < Requests; ++request) {
            answers.append("200 OK\r\nContent-Length: 2\r\n\r\nhi");
            made.push_back(
                HttpClient::Get("http://one.test/" + QString::number(row) + '-' + QString::number(request)));
        }
        const auto ended = [&made] { return std::ranges::all_of(made, &Task<HttpResponse>::IsCompleted); };
        ASSERT_TRUE(StepUntil(ended)) << "row " << row;
        for (const Task<HttpResponse>& each : made) {
            EXPECT_EQ(Await(each).Body, "hi");
        }
    }
    EXPECT_EQ(heads.size(), Rows * Requests);
}

/// Lets the engine's time pass while a transfer waits for an answer that never comes.
struct HttpClientTimeLimits : HttpClientTest {
    QStringList AwaitedWork() override {
        QStringList work = HttpClientTest::AwaitedWork();
        work.removeIf([](const QString& label) { return label.startsWith(HttpClient::WorkLabel); });
        return work;
    }
};

TEST_F(HttpClientTimeLimits, ARequestUnansweredWithinItsTimeEndsAsTimedOutAndHangsUp) {
    // A download that would read a given-up answer to its end, too.
    const Task<HttpResponse> transfer =
        HttpClient::Send({.Url = "http://one.test/", .Timeout = 2s, .ReadsToTheEndWhenGivenUp = true});
    ASSERT_TRUE(ServeUntil([&] { return waiting != nullptr; }));
    StepTime(1s);
    EXPECT_TRUE(transfer.IsRunning());

    StepTime(1.5s);
    ASSERT_TRUE(transfer.IsCompleted());
    EXPECT_EQ(transfer.Result().Result, HttpResponse::Outcome::NetworkError);
    EXPECT_EQ(transfer.Result().Error, "Request timeout");
    // At once, without the wait for an answer that a transfer given up by its caller has.
    const QDeadlineTimer soon(1000);
    ASSERT_TRUE(ServeUntil(
        [&] { return soon.hasExpired() || waiting->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(waiting->state(), QAbstractSocket::UnconnectedState);
}

TEST_F(HttpClientTest, AHangUpAskedInAFrameGoesWithTheNextRequestOrAsTheFrameEnds) {
    answers = {"200 OK\r\nContent-Length: 2\r\n\r\nhi", "200 OK\r\nContent-Length: 2\r\n\r\nhi"};
    const auto outstanding = [](const QString& path) {
        return PendingWork::Outstanding().contains(HttpClient::WorkLabel + QString("GET http://one.test/") +
                                                   path);
    };
    // Time enough for the network thread to take what it was given at once.
    const auto aWhile = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    const QObject owner;
    std::optional<CancellationSource> stop;
    std::optional<Task<HttpResponse>> stopped;
    std::optional<Task<HttpResponse>> kept;
    std::optional<Task<HttpResponse>> stoppedLast;
    bool heldBack = false;
    bool wentWithTheRequest = false;
    FrameLoop::LateUpdating.Add(&owner, [&] {
        if (!stop) {
            stop.emplace();
            stopped = HttpClient::Get("http://one.test/stopped", stop->Token());
            aWhile();
            stop->Cancel();
            aWhile();
            heldBack = outstanding("stopped");
            kept = HttpClient::Get("http://one.test/kept");
            // The network thread takes them whenever it runs, which a loaded machine can put off.
            for (int looks = 0; looks < 50 && outstanding("stopped"); ++looks) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            wentWithTheRequest = !outstanding("stopped");
            const CancellationSource last;
            stoppedLast = HttpClient::Get("http://one.test/last", last.Token());
            aWhile();
            last.Cancel();
        }
    });

    ASSERT_TRUE(StepUntil([&] { return stoppedLast.has_value(); }));
    EXPECT_TRUE(heldBack);
    EXPECT_TRUE(wentWithTheRequest);
    // The hang-up asked last went as the frame ended, with no request after it.
    EXPECT_TRUE(ServeUntil([&] { return !outstanding("last"); }));
    EXPECT_EQ(Await(*kept).Body, "hi");
    EXPECT_EQ(Await(*stopped).Error, "Request aborted");
    EXPECT_EQ(Await(*stoppedLast).Error, "Request aborted");
}

TEST_F(HttpClientTest, AHangUpAskedInAFrameHasGoneBeforeTheNextFrameEvenIfItIsTheFirst) {
    // The server never answers, so only the hang-up ends a transfer's work, which the next step waits for.
    const auto gone = [](const QString& path) {
        return [path] {
            return !PendingWork::Outstanding().contains(HttpClient::WorkLabel +
                                                        QString("GET http://one.test/") + path);
        };
    };
    const QObject owner;
    std::vector<Task<HttpResponse>> stopped;
    const auto getAndStop = [&](const QString& path) {
        const CancellationSource stop;
        stopped.push_back(HttpClient::Get("http://one.test/" + path, stop.Token()));
        stop.Cancel();
    };
    // The first of the run as a frame ends, where what the frame let go of is destroyed.
    FrameLoop::Ending.Add(&owner, [&] {
        if (stopped.empty()) {
            getAndStop("first");
        }
    });
    ASSERT_TRUE(StepUntil([&] { return stopped.size() == 1; }));
    EXPECT_TRUE(ServeUntil(gone("first")));

    FrameLoop::LateUpdating.Add(&owner, [&] {
        if (stopped.size() == 1) {
            getAndStop("later");
        }
    });
    ASSERT_TRUE(StepUntil([&] { return stopped.size() == 2; }));
    EXPECT_TRUE(ServeUntil(gone("later")));
    for (const Task<HttpResponse>& each : stopped) {
        EXPECT_EQ(Await(each).Error, "Request aborted");
    }
}

// The pictures that a frame asks for go as it ends, with what else it held back, and one that the frame gives
// up before then costs the server nothing; one asked between frames goes at once.
TEST_F(HttpClientTest, ARequestThatMayWaitGoesAsItsFrameEndsAndOneGivenUpBeforeThenIsNeverSent) {
    answers = {"200 OK\r\nContent-Length: 2\r\n\r\nhi", "200 OK\r\nContent-Length: 2\r\n\r\nhi"};
    const QObject owner;
    std::optional<Task<HttpResponse>> kept;
    std::optional<Task<HttpResponse>> stopped;
    bool sentWithinTheFrame = true;
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &owner, [&] { ++connections; });
    FrameLoop::LateUpdating.Add(&owner, [&] {
        if (!kept) {
            kept = HttpClient::Send({.Url = "http://one.test/kept", .MayWaitForFrameEnd = true});
            const CancellationSource stop;
            stopped = HttpClient::Send({.Url = "http://one.test/stopped", .MayWaitForFrameEnd = true},
                                       stop.Token());
            stop.Cancel();
            // Time enough for the network thread to connect for what it was given at once.
            sentWithinTheFrame = server.waitForNewConnection(300);
        }
    });

    ASSERT_TRUE(StepUntil([&] { return kept.has_value(); }));
    EXPECT_FALSE(sentWithinTheFrame);
    EXPECT_EQ(Await(*kept).Body, "hi");
    EXPECT_EQ(Await(*stopped).Error, "Request aborted");
    ASSERT_EQ(heads.size(), 1);
    EXPECT_TRUE(heads[0].contains("/kept"));
    // Nor did the given-up one open a connection: sent and hung up at once, it would, beside the kept one's.
    const QDeadlineTimer settled(300);
    ASSERT_TRUE(ServeUntil([&] { return settled.hasExpired(); }));
    EXPECT_EQ(connections, 1);

    const Task<HttpResponse> between =
        HttpClient::Send({.Url = "http://one.test/between", .MayWaitForFrameEnd = true});
    // Served without a frame.
    ASSERT_TRUE(ServeUntil([&] { return heads.size() == 2; }));
    EXPECT_TRUE(heads[1].contains("/between"));
    EXPECT_EQ(Await(between).Body, "hi");
}

// Past the frame that first holds one back: each later frame's end hands its pictures over, and a request
// that may not wait takes those asked before it along at once.
TEST_F(HttpClientTest, APictureAskedInALaterFrameGoesAsItEndsOrWithTheFramesNextRequest) {
    answers = {"200 OK\r\nContent-Length: 2\r\n\r\nhi", "200 OK\r\nContent-Length: 2\r\n\r\nhi",
               "200 OK\r\nContent-Length: 2\r\n\r\nhi"};
    const QObject owner;
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &owner, [&] { ++connections; });
    std::vector<Task<HttpResponse>> asked;
    int connectedWithinTheFrame = 0;
    FrameLoop::LateUpdating.Add(&owner, [&] {
        if (asked.empty()) {
            const CancellationSource stop;
            asked.push_back(
                HttpClient::Send({.Url = "http://one.test/first", .MayWaitForFrameEnd = true}, stop.Token()));
            stop.Cancel();
        } else if (asked.size() == 1) {
            asked.push_back(HttpClient::Send({.Url = "http://one.test/alone", .MayWaitForFrameEnd = true}));
        } else if (asked.size() == 2 && asked[1].IsCompleted()) {
            asked.push_back(HttpClient::Send({.Url = "http://one.test/picture", .MayWaitForFrameEnd = true}));
            asked.push_back(HttpClient::Get("http://one.test/plain"));
            // The network thread takes them whenever it runs, which a loaded machine can put off.
            for (int looks = 0; looks < 50 && connections < 3; ++looks) {
                server.waitForNewConnection(100);
            }
            connectedWithinTheFrame = connections - 1;
        }
    });

    ASSERT_TRUE(StepUntil([&] { return asked.size() == 2; }));
    // Gone as the frame ended: the server hears of it without another frame.
    ASSERT_TRUE(ServeUntil([&] { return heads.size() == 1; }));
    EXPECT_TRUE(heads[0].contains("/alone"));

    ASSERT_TRUE(StepUntil([&] { return asked.size() == 4; }));
    EXPECT_EQ(connectedWithinTheFrame, 2);
    EXPECT_EQ(Await(asked[0]).Error, "Request aborted");
    for (int each = 1; each < 4; ++each) {
        EXPECT_EQ(Await(asked[each]).Body, "hi");
    }
}

TEST_F(HttpClientTest, ATransferMadeWhileTheTrustIsReadWaitsForItWithoutHoldingTheMainThread) {
    // The certificates to trust come through a pipe, whose reading waits until something is written to it;
    // the writer gives up waiting for its turn after a while, so that a client that holds the thread fails.
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("trust.pem");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), S_IRUSR | S_IWUSR), 0);
    const QByteArray certificate = QSslConfiguration::systemCaCertificates().value(0).toPem();
    HttpClient::Configure({"test", "127.0.0.1:" + QString::number(server.serverPort()), pipe});
    std::promise<void> turn;
    std::atomic<bool> written = false;
    std::thread writer([&, mayWrite = turn.get_future()] {
        mayWrite.wait_for(std::chrono::seconds(5));
        QFile file(pipe);
        written = file.open(QIODevice::WriteOnly) && file.write(certificate) > 0;
    });
    const ScopeGuard joined([&] { writer.join(); });

    answers = {"200 OK\r\nContent-Length: 2\r\n\r\nhi"};
    const Task<HttpResponse> transfer = HttpClient::Get("http://one.test/");
    EXPECT_FALSE(written);
    // Frames wait for the reading, as for all work under way: only the events go on meanwhile.
    const QDeadlineTimer shortWhile(std::chrono::milliseconds(200));
    ASSERT_TRUE(ServeUntil([&] { return shortWhile.hasExpired(); }));
    EXPECT_TRUE(transfer.IsRunning());
    EXPECT_TRUE(heads.isEmpty());

    turn.set_value();
    EXPECT_EQ(Await(transfer).Body, "hi");
    EXPECT_TRUE(written);
    EXPECT_FALSE(HttpClient::SslConfiguration().caCertificates().isEmpty());
}

TEST_F(HttpClientTest, TheDeploymentsHostsTrustItsCertificatesAloneAndOthersTheSystemsBeside) {
    const QTemporaryDir folder;
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    ASSERT_GT(system.size(), 1);
    QFile file(folder.filePath("trust.pem"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(system.first().toPem()) > 0);
    file.close();
    HttpClient::Configure({"test", "127.0.0.1:" + QString::number(server.serverPort()), file.fileName()});

    for (const auto& [host, alone] : {std::pair{"one.test", true},
                                      {"test", true},
                                      {"127.0.0.1", true},
                                      {"one.example", false},
                                      {"nottest", false},
                                      {"", false}}) {
        const QList<QSslCertificate> trusted = HttpClient::SslConfiguration(host).caCertificates();
        EXPECT_EQ(trusted.size(), alone ? 1 : system.size() + 1) << host;
        EXPECT_TRUE(trusted.contains(system.first())) << host;
    }

    // Trust configured again holds for the next request, to the deployment and elsewhere.
    QFile other(folder.filePath("other.pem"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write(system.last().toPem()) > 0);
    other.close();
    HttpClient::Configure({"test", "127.0.0.1:" + QString::number(server.serverPort()), other.fileName()});
    EXPECT_EQ(HttpClient::SslConfiguration("one.test").caCertificates(), QList{system.last()});
    const QList<QSslCertificate> elsewhere = HttpClient::SslConfiguration("one.example").caCertificates();
    EXPECT_EQ(elsewhere.size(), system.size() + 1);
    EXPECT_EQ(elsewhere.count(system.last()), system.count(system.last()) + 1);
}

/// A run that configures its trust again, as each test does, and ends before its first request leaves that
/// reading under way: it must end before the TLS library goes with the application. The run is a process of
/// its own, this test again, with a file of many certificates that takes a while to read.
TEST(HttpClientTrust, AReadingUnderWayAsTheRunEndsFinishesFirst) {
    constexpr auto FileVariable = "VEXLIN_TRUST_FILE";
    if (qEnvironmentVariableIsSet(FileVariable)) {
        const QString many = qEnvironmentVariable(FileVariable);
        HttpClient::Configure({"test", "127.0.0.1:1", many.left(many.lastIndexOf('/')) + "/one.pem"});
        EXPECT_FALSE(HttpClient::SslConfiguration().caCertificates().isEmpty());
        HttpClient::Configure({"test", "127.0.0.1:1", many});
        return;
    }
    const QTemporaryDir folder;
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    ASSERT_FALSE(system.isEmpty());
    for (const auto& [name, copies] : {std::pair{"one.pem", 1}, {"many.pem", 4}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int copy = 0; copy < copies; ++copy) {
            for (const QSslCertificate& certificate : system) {
                file.write(certificate.toPem());
            }
        }
    }

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(FileVariable, folder.filePath("many.pem"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=HttpClientTrust.AReadingUnderWayAsTheRunEndsFinishesFirst"});
    ASSERT_TRUE(run.waitForFinished(60'000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), EXIT_SUCCESS);
}

} // namespace
} // namespace Vexlin::Testing
