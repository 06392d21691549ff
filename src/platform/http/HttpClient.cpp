#include "platform/http/HttpClient.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/PendingWork.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "platform/http/Reachability.h"
#include "platform/http/WebAddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslEllipticCurve>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace Vexlin {
namespace {

constexpr int MaxRedirects = 10;
constexpr int FirstErrorStatus = 400;
constexpr std::array RedirectsToGet{301, 302, 303};
constexpr std::array RedirectsAsItIs{307, 308};
/// A transfer given up once its request has gone out is read to its end and dropped there, keeping its
/// connection for the next request, when its answer comes within these: a picture's, of a few tens of
/// kilobytes, costs less to read than a new connection's handshakes, which a fling would pay for most of the
/// cards it passes. A larger or later answer is hung up on, and its connection with it.
constexpr qint64 MostBytesReadToTheEnd = 1024 * 1024;
constexpr std::chrono::milliseconds LongestWaitToTheEnd(2000);

QString mappedDomain;
QUrl mappedAddress;
QList<QSslCertificate> trustedCertificates;
/// The certificates to trust, and the system's, read on threads of their own from the moment that trust is
/// configured: loading the TLS library, and reading and parsing the system's certificates, take the better
/// part of the time before the first request. The deployment's own hosts are trusted by its certificates
/// alone, so that its first requests wait for the short reading only.
std::shared_future<QList<QSslCertificate>> trustedReading;
QString trustedPath;
std::shared_future<QList<QSslCertificate>> systemCertificates;
/// Those with the trusted ones, for other hosts than the deployment's, joined at the first request to one
/// after trust is configured rather than at each.
QList<QSslCertificate> authorities;
/// What `SslConfiguration` made for the deployment's hosts and for the others, until trust changes: making
/// one copies the whole default configuration, at every request.
std::optional<QSslConfiguration> deploymentConfiguration;
std::optional<QSslConfiguration> otherConfiguration;
/// Qt's network access and every reply live on a thread of their own, which does nothing else. Qt's HTTP
/// thread, which all connections share, ends each new connection's handshake by calling into the thread of
/// the reply and waiting for it; with the replies on the main thread, every transfer of the app stood still
/// until the frame under way had ended, and a launch opens a connection to each of some thirty hosts.
QThread* networkThread = nullptr;
/// Of the network thread, for running work there.
QObject* networkContext = nullptr;
/// On the network thread alone.
QNetworkAccessManager* manager = nullptr;

/// What gives the addresses whose hosts are connected to ahead of their first requests, until they are;
/// whether the deployment has answered since trust was configured; and how many transfers to it wait for
/// their answers. Main thread alone.
std::function<QStringList()> addressesAhead;
bool deploymentAnswered = false;
int deploymentTransfers = 0;

/// The hang-ups that the main thread has asked of the network thread in the frame under way, and the
/// requests that may wait for the frame's end, in order: they go with the next request that may not, or as
/// the frame ends. A row of cards built in a frame lets go of the downloads of the cards it showed before and
/// starts those of its own, and each of those hand-overs on its own woke the network thread, which then took
/// the main thread's core from the build. Any other request does not wait for the frame's end: made early in
/// a long frame of the launch, its answer would come a frame later. Main thread alone.
std::vector<std::function<void()>> heldBack;
/// The frame whose end has handed over what it held back: what that frame asks after it goes at once.
std::int64_t handedOverFrame = -1;
bool handsOverAtFrameEnd = false;

/// What the main thread has handed over and the network thread has yet to take, in order, and whether the
/// wake-up that takes it is on its way. Each wake-up costs the main thread a system call that wakes a
/// sleeping thread, and a row of cards built in a frame asks for several pictures: what is handed over before
/// the thread has woken goes with that wake-up rather than one of its own.
std::mutex handedMutex;
std::vector<std::function<void()>> handed;
bool wakeUpOnItsWay = false;

/// On the network thread: runs all that has been handed over.
void TakeHanded() {
    std::vector<std::function<void()>> taken;
    {
        const std::scoped_lock lock(handedMutex);
        taken = std::exchange(handed, {});
        wakeUpOnItsWay = false;
    }
    for (const std::function<void()>& each : taken) {
        Guarded(each);
    }
    // The main thread hands over the next picture's transfer just after the file of the one before, and the
    // worker that writes that file is started here rather than by a wake of its own.
    TakeJobsAlongside();
}

/// What was held back, and then `action`, with one wake-up at most. Main thread alone.
void HandOver(std::function<void()> action = {}) {
    if (action) {
        heldBack.push_back(std::move(action));
    }
    if (heldBack.empty()) {
        return;
    }
    {
        const std::scoped_lock lock(handedMutex);
        std::ranges::move(heldBack, std::back_inserter(handed));
        heldBack.clear();
        if (std::exchange(wakeUpOnItsWay, true)) {
            return;
        }
    }
    QMetaObject::invokeMethod(networkContext, &TakeHanded, Qt::QueuedConnection);
}

void EndNetworkThread() {
    HandOver();
    // The manager's own thread must end while the application is still whole.
    QMetaObject::invokeMethod(
        networkContext, [] { delete std::exchange(manager, nullptr); }, Qt::BlockingQueuedConnection);
    networkThread->quit();
    networkThread->wait();
    delete std::exchange(networkContext, nullptr);
    delete std::exchange(networkThread, nullptr);
}

/// Runs `action` on the network thread, after what was asked of it before. One that `mayWait` goes with the
/// next that may not, or as the frame ends, when asked while a frame runs. Main thread alone.
void OnNetworkThread(std::function<void()> action, bool mayWait = false) {
    if (!networkThread) {
        networkThread = new QThread();
        networkThread->setObjectName("HttpClient");
        networkContext = new QObject();
        networkContext->moveToThread(networkThread);
        networkThread->start();
        qAddPostRoutine(&EndNetworkThread);
    }
    if (!mayWait || !FrameLoop::RunsFrame() || Clock::FrameCount() == handedOverFrame) {
        HandOver(std::move(action));
        return;
    }
    heldBack.push_back(std::move(action));
    if (!std::exchange(handsOverAtFrameEnd, true)) {
        // After the frame's other ends that are there before the first hang-up, such as the one that destroys
        // what the frame let go of, so that their hang-ups go in the same hand-over; one asked after it in a
        // frame goes at once.
        FrameLoop::Ending.Add(Lifetime::Forever(), [] {
            handedOverFrame = Clock::FrameCount();
            HandOver();
        });
        // Added as the frame ends, which is where what it let go of is destroyed, the listener would first
        // run at the next frame's end, and a stepped clock waits for this transfer's work before that frame.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { HandOver(); }, Qt::QueuedConnection);
    }
}

/// On the network thread alone.
QNetworkAccessManager& Manager() {
    if (!manager) {
        manager = new QNetworkAccessManager();
    }
    return *manager;
}

/// How a reading of certificates shows among the work under way, which a stepped clock waits for.
constexpr auto ReadingLabel = "Reading the certificates to trust";

/// Holds `work` until the certificates are read.
QList<QSslCertificate> ReadCertificates(const QString& path, PendingWork /*work*/) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QSslCertificate::fromDevice(&file) : QList<QSslCertificate>();
}

/// After the first reading of the certificates to trust, which loads the TLS library.
QList<QSslCertificate> ReadSystemCertificates(const std::shared_future<QList<QSslCertificate>>& first,
                                              PendingWork /*work*/) {
    first.wait();
    return QSslConfiguration::systemCaCertificates();
}

/// The groups that the key exchange may use: the two fastest, which every TLS 1.3 server has. A server that
/// prefers a larger curve, as Qt's own does, would otherwise have both sides work one out at each new
/// connection at many times the cost, and a launch opens a connection for each of some thirty hosts.
const QList<QSslEllipticCurve>& KeyExchangeGroups() {
    static const QList<QSslEllipticCurve> groups{QSslEllipticCurve::fromShortName("X25519"),
                                                 QSslEllipticCurve::fromShortName("prime256v1")};
    return groups;
}

bool IsMapped(const QString& host) {
    return !mappedDomain.isEmpty() && host.endsWith(mappedDomain) &&
           (host.size() == mappedDomain.size() || host[host.size() - mappedDomain.size() - 1] == '.');
}

/// A host under the mapped domain, or the mapped address itself, which the live events connect to.
bool IsDeployment(const QString& host) {
    return IsMapped(host) || (!mappedDomain.isEmpty() && host == mappedAddress.host());
}

/// Whether the certificates that a transfer to `host` trusts have been read: one that took them before would
/// hold the main thread until they are. The deployment's hosts need only its own.
bool IsTrustRead(const QString& host) {
    const auto isRead = [](const std::shared_future<QList<QSslCertificate>>& reading) {
        return !reading.valid() || reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    return isRead(trustedReading) &&
           (trustedPath.isEmpty() || IsDeployment(host) || isRead(systemCertificates));
}

HttpResponse Failure(const QString& url, const QString& error) {
    return {.Error = error, .Url = url};
}

void ConnectAt(QNetworkRequest& request, const QUrl& address) {
    QUrl url = request.url();
    request.setRawHeader("Host", url.authority(QUrl::FullyEncoded).toLatin1());
    request.setPeerVerifyName(url.host());
    // HTTP/2 would name the address in place of the host.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    url.setHost(address.host());
    url.setPort(address.port());
    request.setUrl(url);
}

/// What a transfer needs of the main thread's settings, so that the network thread makes its request.
struct Route {
    /// Made only for a transfer: a configuration made empty costs as much as a whole one.
    std::optional<QSslConfiguration> trust;
    /// The mapped address to connect at, for a host under the mapped domain; empty for others.
    QUrl connectAt;
};

Route RouteTo(const QString& host) {
    return {HttpClient::SslConfiguration(host), IsMapped(host) ? mappedAddress : QUrl()};
}

/// On the network thread, which parses the address: the main thread reads only its host.
QNetworkRequest Translate(const HttpRequest& source, const Route& route) {
    QNetworkRequest request{QUrl(source.Url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (route.trust) {
        request.setSslConfiguration(*route.trust);
    }
    if (!route.connectAt.isEmpty()) {
        ConnectAt(request, route.connectAt);
    }
    for (const auto& [name, value] : source.Headers) {
        // A line break would start another header, and Qt drops one whose value is null.
        request.setRawHeader(name.toLatin1(),
                             QByteArray("") + value.toUtf8().replace('\r', ' ').replace('\n', ' '));
    }
    if ((source.Method == "POST" || !source.Body.isEmpty()) && !request.hasRawHeader("Content-Type")) {
        request.setRawHeader("Content-Type", "application/octet-stream");
    }
    return request;
}

/// On the network thread.
QNetworkReply* Start(const QNetworkRequest& request, const QByteArray& method, const QByteArray& body) {
    if (method == "GET") {
        return Manager().get(request);
    }
    if (method == "HEAD") {
        return Manager().head(request);
    }
    if (method == "POST") {
        return Manager().post(request, body);
    }
    return Manager().sendCustomRequest(request, method, body);
}

HttpResponse Read(QNetworkReply& reply, const QString& url) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < FirstErrorStatus && reply.error() != QNetworkReply::NoError) {
        return Failure(url, reply.errorString());
    }
    HttpResponse response{
        .Result = HttpResponse::Outcome::Success, .Status = status, .Url = url, .Body = reply.readAll()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.Headers.Set(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    }
    if (status >= FirstErrorStatus) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        response.Result = HttpResponse::Outcome::HttpError;
        response.Error = QString("HTTP %1 %2").arg(status).arg(reason).trimmed();
    }
    return response;
}

bool IsAmong(int status, const auto& statuses) {
    return std::ranges::find(statuses, status) != statuses.end();
}

bool IsRedirect(const HttpResponse& response) {
    return (IsAmong(response.Status, RedirectsToGet) || IsAmong(response.Status, RedirectsAsItIs)) &&
           !response.Header("Location").isEmpty();
}

/// What the main thread waits on for one transfer: only the main thread holds it, so that its task ends
/// there.
struct Waiter {
    /// As the answer is there or the transfer is stopped, whichever comes first.
    TaskCompletionSource<> woken;
    bool answered = false;
    std::function<void(qint64 received, qint64 total)> onProgress;
};

/// One transfer as the network thread runs it. The main thread reads the answer once told that it is there.
struct Transfer {
    /// Made into Qt's request on the network thread, which alone reads these then.
    HttpRequest source;
    Route route;
    QString url;
    PendingWork work;
    /// Never locked on the network thread, so that the waiter always ends on the main thread.
    std::weak_ptr<Waiter> waiter;
    bool toldOfProgress = false;
    std::atomic<bool> abandoned = false;
    /// On the network thread alone.
    QNetworkReply* reply = nullptr;
    /// The request has gone out on a connection, whose answer must then be read or the connection hung up;
    /// until then Qt holds it in its queue, from which a hang-up takes it unsent. Network thread alone.
    bool sent = false;
    /// Sent again after Qt failed it unsent with another's connection. Network thread alone.
    bool resent = false;
    /// Set before its hang-up is handed over: a server that let the time pass has little to say soon, and
    /// the connection goes with the transfer.
    bool timedOut = false;
    std::optional<HttpResponse> response;
};

/// On the network thread: sends the request, and reads the answer there as it ends.
void Begin(const std::shared_ptr<Transfer>& transfer) {
    if (transfer->abandoned) {
        return;
    }
    QNetworkReply* reply =
        Start(Translate(transfer->source, transfer->route), transfer->source.Method, transfer->source.Body);
    transfer->reply = reply;
    Connect(reply, &QNetworkReply::requestSent, reply, [transfer] { transfer->sent = true; });
    Connect(reply, &QNetworkReply::finished, reply, [transfer, reply] {
        transfer->reply = nullptr;
        reply->deleteLater();
        // Given up, its answer is nobody's: read to its end only to keep the connection.
        if (transfer->abandoned) {
            return;
        }
        // Qt fails the requests that it holds for a host with the error of a connection there that goes, as
        // one that the server cuts short under another answer: a request that never went out has had no
        // answer, and goes again, once. Only one that asks nothing to be done, in case it went out untold.
        const bool onlyReads = transfer->source.Method == "GET" || transfer->source.Method == "HEAD";
        if (reply->error() == QNetworkReply::RemoteHostClosedError && !transfer->sent && onlyReads &&
            !std::exchange(transfer->resent, true)) {
            Begin(transfer);
            return;
        }
        transfer->response = Read(*reply, transfer->url);
        const auto handOver = [transfer] {
            // Given up while the caller's work ran, it wakes nobody.
            if (transfer->abandoned) {
                return;
            }
            PostToMainThread([waiter = transfer->waiter] {
                if (const std::shared_ptr<Waiter> told = waiter.lock()) {
                    told->answered = true;
                    told->woken.TrySetResult();
                }
            });
            // After the answer is on its way, so that a stepped clock that waits for the work finds it.
            transfer->work.Finish();
        };
        if (transfer->source.BeforeHandOver && !IsRedirect(*transfer->response)) {
            transfer->source.BeforeHandOver(*transfer->response, handOver);
        } else {
            handOver();
        }
    });
    if (transfer->toldOfProgress) {
        Connect(reply, &QNetworkReply::downloadProgress, reply, [transfer](qint64 received, qint64 total) {
            if (transfer->abandoned) {
                return;
            }
            PostToMainThread([waiter = transfer->waiter, received, total] {
                if (const std::shared_ptr<Waiter> told = waiter.lock()) {
                    told->onProgress(received, total);
                }
            });
        });
    }
}

/// Whether so much of a given-up answer has come, or is to come, that reading the rest costs more than a new
/// connection would.
bool IsTooLargeToReadToTheEnd(const QNetworkReply& reply) {
    const qint64 declared = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    return std::max(declared, reply.bytesAvailable()) > MostBytesReadToTheEnd;
}

/// On the network thread: its work ends at once, and its answer reaches nobody. A reply ends by deletion
/// alone: aborting would report an error, and one already on its way (the server hung up, the answer was
/// cut short) would arrive after it as a second. Deleted before its request has gone out, it leaves Qt's
/// queue unsent; deleted after, Qt's HTTP thread drops its connection, so the answer of one that reads to
/// the end is read there first and dropped, unless it timed out or that end is too far off.
void Abandon(const std::shared_ptr<Transfer>& transfer) {
    transfer->work.Finish();
    QNetworkReply* reply = std::exchange(transfer->reply, nullptr);
    if (!reply) {
        return;
    }
    if (!transfer->source.ReadsToTheEndWhenGivenUp || transfer->timedOut || !transfer->sent ||
        reply->isFinished() || IsTooLargeToReadToTheEnd(*reply)) {
        reply->deleteLater();
        return;
    }
    // The answer goes on arriving into the reply, which the end of its transfer deletes.
    Connect(reply, &QNetworkReply::downloadProgress, reply, [reply] {
        if (IsTooLargeToReadToTheEnd(*reply)) {
            reply->deleteLater();
        }
    });
    QTimer::singleShot(LongestWaitToTheEnd, reply, [reply] { reply->deleteLater(); });
}

/// Opens the connections asked ahead once the deployment has answered and no request to it waits for its
/// answer: the launch's first requests, which the rest of start-up waits for, are not made to share the
/// network thread, Qt's and the server's with their handshakes. Each is made as a request's to that host
/// would be, with the same trust and checks, and is kept for the requests that follow. Main thread alone.
void ConnectAheadOnceAnswered() {
    if (!deploymentAnswered || deploymentTransfers > 0 || !addressesAhead) {
        return;
    }
    std::vector<std::pair<QString, Route>> routes;
    for (const QString& address : std::exchange(addressesAhead, {})()) {
        const QUrl url(address);
        // Only the deployment's hosts, which it maps to its address, and only over TLS, as its requests go.
        if (url.scheme() == "https" && IsMapped(url.host())) {
            routes.emplace_back(url.host(), RouteTo(url.host()));
        }
    }
    OnNetworkThread([routes = std::move(routes)] {
        // Qt hands out no reply for such a connection, and would keep it as long as the manager lives: those
        // that these calls make are found among its children, and end once connected.
        const QList<QNetworkReply*> before =
            Manager().findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        for (const auto& [host, route] : routes) {
            Manager().connectToHostEncrypted(route.connectAt.host(), quint16(route.connectAt.port()),
                                             *route.trust, host);
        }
        for (QNetworkReply* reply : Manager().findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
            if (!before.contains(reply)) {
                Connect(reply, &QNetworkReply::finished, reply, [reply] { reply->deleteLater(); });
            }
        }
    });
}

/// "HTTP GET https://...", made in one piece: every picture's transfer is labelled, most only to be stopped.
QString WorkLabelOf(const HttpRequest& request) {
    const QLatin1StringView prefix(HttpClient::WorkLabel);
    // A method is a token of plain letters.
    const QLatin1StringView method(request.Method);
    QString label;
    label.reserve(prefix.size() + method.size() + 1 + request.Url.size());
    label.append(prefix).append(method).append(u' ').append(request.Url);
    return label;
}

/// One request, to an address whose host is `host`, handed to the network thread: its answer is told to
/// `waiter`.
std::shared_ptr<Transfer> Hand(HttpRequest request, const QString& host,
                               const std::shared_ptr<Waiter>& waiter) {
    const auto transfer = std::make_shared<Transfer>();
    transfer->route = RouteTo(host);
    transfer->url = request.Url;
    transfer->work = PendingWork(WorkLabelOf(request));
    waiter->onProgress = std::move(request.OnProgress);
    transfer->source = std::move(request);
    transfer->waiter = waiter;
    transfer->toldOfProgress = bool(waiter->onProgress);
    const bool mayWait = transfer->source.MayWaitForFrameEnd;
    OnNetworkThread([transfer] { Begin(transfer); }, mayWait);
    return transfer;
}

/// Points the request at where the answer sends it. False if that would expose what it carries.
bool Redirect(HttpRequest& request, const HttpResponse& response) {
    const QUrl from(request.Url);
    const QUrl to = from.resolved(QUrl(response.Header("Location")));
    if (IsAmong(response.Status, RedirectsToGet) && request.Method != "HEAD") {
        request.Method = "GET";
        request.Body.clear();
    }
    const bool leavesHost = to.authority() != from.authority();
    if (leavesHost) {
        request.Headers.Clear();
    }
    request.Url = to.toString(QUrl::FullyEncoded);
    const bool staysSecure = to.scheme() == from.scheme() || to.scheme() == "https";
    return staysSecure && (!leavesHost || request.Body.isEmpty());
}

} // namespace

void HttpClient::Configure(const HttpRouting& routing) {
    mappedDomain = routing.MappedAddress.isEmpty() ? QString() : routing.MappedDomain.toLower();
    mappedAddress = QUrl("//" + routing.MappedAddress);
    trustedCertificates.clear();
    authorities.clear();
    trustedPath = routing.TrustedCertificate;
    trustedReading = {};
    deploymentConfiguration.reset();
    otherConfiguration.reset();
    deploymentAnswered = false;
    if (!trustedPath.isEmpty()) {
        trustedReading =
            std::async(std::launch::async, &ReadCertificates, trustedPath, PendingWork(ReadingLabel)).share();
        if (!systemCertificates.valid()) {
            systemCertificates = std::async(std::launch::async, &ReadSystemCertificates, trustedReading,
                                            PendingWork(ReadingLabel))
                                     .share();
            // The readings must end while the application, and the TLS library under it, is still whole: the
            // system's, and the last configuration's, which a run that ends before its first request leaves.
            qAddPostRoutine([] {
                if (trustedReading.valid()) {
                    trustedReading.wait();
                }
                systemCertificates.wait();
            });
        }
    }
    if (networkThread) {
        // A kept connection would go on with the trust that it began with.
        OnNetworkThread([] {
            if (manager) {
                manager->clearConnectionCache();
            }
        });
    }
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    // A source of its own only for a time limit: a picture's transfer has none.
    std::optional<CancellationSource> limit;
    if (request.Timeout > Seconds::zero()) {
        limit = CancellationSource::Linked({token});
        limit->CancelAfter(request.Timeout);
    }
    const CancellationToken stop = limit ? limit->Token() : token;
    for (int redirects = 0; !stop.IsCancelled(); ++redirects) {
        const WebAddress address = WebAddress::Of(request.Url);
        // Reading the certificates takes longer than a launch takes to its first request, which waits for
        // them frame by frame, leaving the main thread to start up meanwhile.
        while (!IsTrustRead(address.Host) && !stop.IsCancelled()) {
            co_await UnlessCancelled(NextFrame(stop));
        }
        if (stop.IsCancelled()) {
            break;
        }
        if (!address.IsWeb || Reachability::IsCutOff()) {
            co_await UnlessCancelled(NextFrame(token));
            co_return Failure(request.Url, address.IsWeb ? "No internet connection" : "Malformed URL");
        }
        // Each exchange is awaited here, not in a coroutine of its own: every card flung past starts a
        // picture's transfer and stops it again, and each layer between the card and the transfer resumes as
        // it does.
        const auto waiter = std::make_shared<Waiter>();
        const std::shared_ptr<Transfer> transfer = Hand(request, address.Host, waiter);
        const ScopeGuard release([&transfer, &waiter] {
            if (!waiter->answered) {
                transfer->abandoned = true;
                OnNetworkThread([transfer] { Abandon(transfer); }, true);
            }
        });
        // The answer and the stop are watched directly, without a combinator's coroutines between them and
        // this wait: most transfers of a fling's pictures are stopped before they end.
        const Registration stopped = stop.Register([&waiter = *waiter] { waiter.woken.TrySetResult(); });
        const int counted = IsDeployment(address.Host) ? 1 : 0;
        deploymentTransfers += counted;
        // Counted off however the wait ends, a task dropped while it waits included.
        ScopeGuard waiting([counted] { deploymentTransfers -= counted; });
        co_await waiter->woken.GetTask();
        waiting.Reset();
        // Stopped unanswered while the caller still waits, it has run out of its time.
        transfer->timedOut = !waiter->answered && !token.IsCancelled();
        if (counted > 0) {
            // A connection refused, cut or not trusted is no answer: the back end is not there yet.
            deploymentAnswered = deploymentAnswered || (waiter->answered && transfer->response->Status > 0);
            ConnectAheadOnceAnswered();
        }
        if (!waiter->answered) {
            break;
        }
        // The network thread is done with the answer once it has told the waiter of it.
        HttpResponse& response = *transfer->response;
        if (!IsRedirect(response)) {
            co_return std::move(response);
        }
        if (redirects == MaxRedirects || !Redirect(request, response)) {
            co_return Failure(response.Url, "Redirect refused");
        }
    }
    co_return Failure(request.Url, token.IsCancelled() ? "Request aborted" : "Request timeout");
}

Task<HttpResponse> HttpClient::Get(const QString& url, const CancellationToken& token, Seconds timeout) {
    return Send({.Url = url, .Timeout = timeout}, token);
}

Task<HttpResponse> HttpClient::Head(const QString& url, const CancellationToken& token, Seconds timeout) {
    return Send({.Url = url, .Method = "HEAD", .Timeout = timeout}, token);
}

void HttpClient::ConnectAhead(std::function<QStringList()> addresses) {
    addressesAhead = std::move(addresses);
    ConnectAheadOnceAnswered();
}

QSslConfiguration HttpClient::SslConfiguration(const QString& host) {
    if (trustedReading.valid()) {
        trustedCertificates = std::exchange(trustedReading, {}).get();
        if (trustedCertificates.isEmpty()) {
            EngineLog::Error("There is no certificate to trust in " + trustedPath);
        }
        deploymentConfiguration.reset();
        otherConfiguration.reset();
    }
    const bool deployment = !trustedCertificates.isEmpty() && IsDeployment(host);
    std::optional<QSslConfiguration>& made = deployment ? deploymentConfiguration : otherConfiguration;
    if (made) {
        return *made;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setEllipticCurves(KeyExchangeGroups());
    if (deployment) {
        configuration.setCaCertificates(trustedCertificates);
    } else if (!trustedCertificates.isEmpty()) {
        if (authorities.isEmpty()) {
            authorities = systemCertificates.get() + trustedCertificates;
        }
        configuration.setCaCertificates(authorities);
    }
    made = configuration;
    return configuration;
}

bool HttpClient::IsMappedToLoopback() {
    return !mappedDomain.isEmpty() && QHostAddress(mappedAddress.host()).isLoopback();
}

} // namespace Vexlin
