/*
 * Writes HTTP/1.1 answers by hand onto the client's socket. Send joins the head that HeadOf builds
 * to the body, while HangUp and BreakOff end the exchange without a whole answer. The socket is
 * held by a QPointer, which turns null when Qt deletes it, so an answer kept for later finds
 * IsOpen false and writes nothing.
 */
#include "sandbox/frame/Responder.h"

#include "sandbox/frame/ApiError.h"

namespace Vexlin::Sandbox {
namespace {

QByteArray HeadOf(const HttpResponse& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status);
    head += response.status < HttpStatus::BadRequest ? " OK\r\n" : " Error\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (!response.entityTag.isEmpty()) {
        head += "ETag: " + response.entityTag + "\r\n";
    }
    if (response.closesConnection) {
        head += "Connection: close\r\n";
    }
    if (response.status == HttpStatus::Unauthorized) {
        // HTTP demands a challenge with this status, and some clients drop the body of a 401 without one.
        head += "WWW-Authenticate: Bearer\r\n";
    }
    return head + "\r\n";
}

} // namespace

Responder::Responder(QTcpSocket* socket, const HttpRequest& request)
    : socket(socket), headOnly(request.method == "HEAD") {}

bool Responder::IsOpen() const {
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

void Responder::Send(const HttpResponse& response) const {
    if (!IsOpen()) {
        return;
    }
    // HeadOf still counts a body that is left out, so a HEAD request for 2048 bytes is told
    // Content-Length 2048 and gets none of them.
    const bool withoutBody = headOnly || response.status == HttpStatus::NotModified;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    socket->write(withoutBody ? HeadOf(response) : HeadOf(response) + response.body);
}

void Responder::HangUp() const {
    if (IsOpen()) {
        // Queued, because the HTTP server may still be reading from the socket.
        QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
    }
}

void Responder::BreakOff() const {
    if (IsOpen() && !headOnly) {
        // The head promises the ten bytes of "never sent" and none follow. For a HEAD request the
        // head alone would be a whole answer, so it gets nothing.
        socket->write(HeadOf({.status = HttpStatus::Ok, .body = "never sent"}));
    }
    HangUp();
}

} // namespace Vexlin::Sandbox
