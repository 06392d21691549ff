/*
 * Takes each HTTP request from Qt, copies it and decides who answers it and how the answer is
 * spoilt, if a fault is ordered. Plain requests go from handleRequest to Serve, which logs them,
 * takes the endpoint's fault and passes the answer through Deliver; a dropped one goes to Drop
 * instead. Websocket requests go to AdmitSocket, and the connections that come of them are picked
 * up by AdoptSockets. The World is shared by reference with the dispatcher and the asset host, so
 * it must outlive the server.
 */
#include "sandbox/frame/Server.h"

#include "sandbox/web/WebPages.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QSslConfiguration>
#include <QSslKey>
#include <QWebSocket>

namespace Vexlin::Sandbox {
namespace {

constexpr int HandshakeTimeoutMs = 60'000;
const QString SocketEndpoint = "socket://events";
constexpr int SwitchingProtocols = 101;

// Brings the request to one form: the method in capitals as Responder compares it, header names in
// lower case, "Shop.Test:8443" as the host "shop.test" and "/a/b" as the path "a/b".
HttpRequest Copy(const QHttpServerRequest& incoming) {
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    HttpRequest request{
        .method = QString(methods.valueToKey(static_cast<int>(incoming.method()))).toUpper(),
        .host = QString(incoming.value("Host")).section(':', 0, 0).toLower(),
        .path = incoming.url().path().mid(1),
        .query = incoming.url().query(QUrl::FullyEncoded).toUtf8(),
        .body = incoming.body(),
    };
    for (const auto& [name, value] : incoming.headers()) {
        request.headers.insert(name.toLower(), value);
    }
    return request;
}

// A request is expected to carry one of the two headers at most. With neither the result is empty,
// and Drop never stores an empty nonce, so such requests never match in Serve.
QString NonceOf(const HttpRequest& request) {
    return request.Header("X-NORKA-NONCE") + request.Header("X-KVZ-NONCE");
}

HttpResponse OrderedFailure(const Fault& fault, const Address& address) {
    if (fault.body) {
        return {.status = fault.status, .body = *fault.body};
    }
    return Dispatcher::Refusal(address, {fault.code, fault.message, fault.status});
}

} // namespace

Server::Server(World& world)
    : world(world), dispatcher(world),
      assetHost([&world](const QString& edition) -> const Catalogue& { return world.CatalogueOf(edition); },
                Bundles(world.secrets.bundleKey, world.options.dataFolder + "/bundle-sources")) {
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &Server::AdoptSockets);
}

quint16 Server::Start() {
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(world.secrets.certificate));
    tls.setPrivateKey(QSslKey(world.secrets.certificateKey, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // Clients are not asked for certificates of their own.

    auto* listener = new Listener(this);
    listener->setSslConfiguration(tls);
    // The server draws pictures on the thread that also finishes handshakes, so on a busy machine a new
    // connection can wait for seconds; closing it then would only make the client fail a picture.
    listener->setHandshakeTimeout(HandshakeTimeoutMs);
    // Listening on port 0 lets the system choose, which is why the port returned is read back from
    // the listener and not from the options.
    if (!listener->listen(QHostAddress::LocalHost, world.options.port)) {
        throw std::runtime_error("Cannot listen on port " + std::to_string(world.options.port));
    }
    bind(listener);
    return listener->serverPort();
}

bool Server::handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) {
    const HttpRequest request = Copy(incoming);
    if (request.Header("Upgrade").toLower() == "websocket") {
        // Websocket frames are not HTTP heads and bodies, so the listener has to stop measuring
        // this connection before it is upgraded.
        Listener::Release(socket);
        // False makes Qt call missingHandler, which answers 403.
        return AdmitSocket(request);
    }
    Listener::RequestDone(socket);
    Serve(request, Responder(socket, request));
    return true;
}

// Only a websocket that was not admitted ends here.
void Server::missingHandler(const QHttpServerRequest& incoming, QTcpSocket* socket) {
    Listener::RequestDone(socket);
    Responder(socket, Copy(incoming)).Send({.status = HttpStatus::Forbidden});
}

void Server::Serve(const HttpRequest& request, const Responder& responder) {
    const Address address = Address::Of(request);
    // Controls are answered ahead of the nonce check, the log and the faults, so an ordered fault
    // cannot strike the very requests that order it.
    if (address.family == Family::Control) {
        responder.Send(dispatcher.Answer(request, address));
        return;
    }
    // A repeat of a dropped request ends before the log and before Take, so it neither shows as a
    // second request nor meets the next fault.
    if (droppedNonces.contains(NonceOf(request))) {
        responder.HangUp();
        return;
    }

    const bool isAsset = address.family == Family::Assets;
    const bool isWebPage = address.family == Family::Web;
    const bool isKnown = isAsset || isWebPage || Api::Instance().Find(request.method, address.endpoint);
    const int logId = world.requestLog.Add(request, address.endpoint, ProfileOf(request), isKnown);
    const Fault fault = world.faults.Take(address.endpoint);
    // The fault, the responder and the log id are captured by value, so the callback does not
    // depend on Serve's locals if the asset host calls it after Serve has returned.
    const auto deliver = [this, fault, responder, logId](HttpResponse response) {
        Deliver(std::move(response), fault, responder, logId);
    };

    // Drop bypasses Deliver, so the log entry of a dropped request gets no status.
    if (fault.effect == Fault::Effect::Drop) {
        Drop(request, responder);
    } else if (fault.effect == Fault::Effect::Fail) {
        deliver(OrderedFailure(fault, address));
    } else if (isAsset) {
        assetHost.Serve(request, deliver);
    } else if (isWebPage) {
        deliver(ServeWebPage(request));
    } else {
        deliver(dispatcher.Answer(request, address));
    }
}

// HTTP clients quietly repeat a request whose connection closed before any answer. A nonce lets the repeats
// be dropped too; without one, only an answer that has begun keeps the client from repeating.
void Server::Drop(const HttpRequest& request, const Responder& responder) {
    const QString nonce = NonceOf(request);
    if (nonce.isEmpty()) {
        responder.BreakOff();
        return;
    }
    droppedNonces.insert(nonce);
    responder.HangUp();
}

void Server::Deliver(HttpResponse response, const Fault& fault, const Responder& responder, int logId) {
    world.requestLog.SetStatus(logId, response.status);
    // The status stays as it was. A body of "abcdef" becomes "garbledabc", and as the head is
    // built later, its length is that of the garbled body.
    if (fault.effect == Fault::Effect::Garble) {
        response.body = "garbled" + response.body.left(response.body.size() / 2);
    }
    if (fault.effect == Fault::Effect::Hold) {
        world.heldAnswers.Hold({logId, responder, response});
    } else if (fault.effect == Fault::Effect::Delay) {
        // The due time is reckoned on the sandbox's own clock: a delay of 1500 ms ordered at
        // 12:00:00 falls due at 12:00:01.5. A held answer is given no due time.
        world.heldAnswers.Hold({logId, responder, response, world.clock.Now().addMSecs(fault.delayMs)});
    } else {
        responder.Send(response);
    }
}

bool Server::AdmitSocket(const HttpRequest& request) {
    const auto session = world.tokens.Check(request.Header(Tokens::Header), TokenKind::Session);
    // The fault is taken before the verdict, so it is taken even when the token or maintenance
    // would have refused the socket anyway.
    const bool isFaulted = world.faults.Take(SocketEndpoint).effect != Fault::Effect::None;
    const bool isAdmitted = session && !isFaulted && !world.underMaintenance;

    const int logId = world.requestLog.Add(request, SocketEndpoint, ProfileOf(request), true);
    world.requestLog.SetStatus(logId, isAdmitted ? SwitchingProtocols : HttpStatus::Forbidden);
    return isAdmitted;
}

void Server::AdoptSockets() {
    while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
        const QString token = socket->request().rawHeader(Tokens::Header);
        // The token is checked again because the verdict of AdmitSocket is not kept with the
        // socket. One that no longer passes is destroyed with its pointer at the end of the turn.
        if (const auto session = world.tokens.Check(token, TokenKind::Session)) {
            world.liveEvents.Add(session->profileId, std::move(socket));
        }
    }
}

QString Server::ProfileOf(const HttpRequest& request) const {
    const auto session = world.tokens.Check(request.Header(Tokens::Header), TokenKind::Session);
    // Without a valid session this is merely what the client says of itself, which will do because
    // both callers only log it.
    return session ? session->profileId : request.Header("profile_id");
}

} // namespace Vexlin::Sandbox
