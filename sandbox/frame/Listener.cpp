#include "sandbox/frame/Listener.h"

#include "sandbox/frame/Dispatcher.h"
#include "sandbox/frame/Responder.h"

#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace Vexlin::Sandbox {
namespace {

constexpr QByteArrayView HeadEnd = "\r\n\r\n";
constexpr auto IntakeProperty = "vexlin_intake";
// After a refusal, what the client still sends is read and dropped for a while, so that it gets the answer
// rather than a reset.
constexpr std::chrono::milliseconds Linger(500);
constexpr qint64 MaxLingerBytes = 1024 * 1024;

/// The method, host and path of a head, whole or cut short, for wording a refusal in its family's way.
HttpRequest RequestOf(const QByteArray& head) {
    const QByteArrayList lines = head.split('\n');
    const QByteArrayList requestLine = lines.value(0).trimmed().split(' ');
    const QByteArray target = requestLine.value(1);
    HttpRequest request{
        .method = QString::fromLatin1(requestLine.value(0)).toUpper(),
        .path = QUrl::fromPercentEncoding(target.left(target.indexOf('?')).mid(1)),
    };
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            request.headers.insert(QString::fromLatin1(line.left(colon).trimmed()).toLower(),
                                   QString::fromUtf8(line.mid(colon + 1).trimmed()));
        }
    }
    request.host = request.Header("Host").section(':', 0, 0).toLower();
    return request;
}

/// The body's size that the head declares: 0 without one, -1 for one that is not a plain decimal number.
/// One too large to read as a number is larger than any body taken.
qint64 DeclaredBodySize(const HttpRequest& request) {
    const QString declared = request.Header("Content-Length");
    static const QRegularExpression digits(R"(\A[0-9]+\z)");
    if (!request.headers.contains("content-length")) {
        return 0;
    }
    if (!digits.match(declared).hasMatch()) {
        return -1;
    }
    bool isNumber = false;
    const qint64 size = declared.toLongLong(&isNumber);
    return isNumber ? size : std::numeric_limits<qint64>::max();
}

/// The header lines of a whole head: all but the request line and the empty one that ends it.
qsizetype HeaderCount(const QByteArray& head) {
    return head.count('\n') - 2;
}

/// What has arrived of the request under way on one connection.
class Intake : public QObject {
public:
    explicit Intake(QTcpSocket* socket) : QObject(socket), socket(socket) {
        socket->setProperty(IntakeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        connect(socket, &QTcpSocket::readyRead, this, [this] { Watch(); });
    }

    static Intake* Of(QTcpSocket* socket) {
        return static_cast<Intake*>(socket->property(IntakeProperty).value<QObject*>());
    }

    void Restart() {
        head.clear();
        headSize = -1;
        received = 0;
    }

private:
    void Watch();
    void Refuse(int status, const char* message);
    void Drop();

    QTcpSocket* socket;
    QByteArray head;      ///< The start of the request, until the end of its head is found.
    qint64 headSize = -1; ///< -1 until then.
    qint64 received = 0;  ///< Of the request, head and body.
    bool isRefused = false;
    qint64 dropped = 0;
};

// Runs before the HTTP server reads the same bytes.
void Intake::Watch() {
    if (isRefused) {
        Drop();
        return;
    }
    const qint64 available = socket->bytesAvailable();
    received += available;
    if (headSize < 0) {
        const qsizetype searchFrom = std::max<qsizetype>(0, head.size() - HeadEnd.size() + 1);
        head += socket->peek(std::min(available, Listener::MaxHeadBytes + 1 - head.size()));
        const qsizetype end = head.indexOf(HeadEnd, searchFrom);
        if (end < 0) {
            if (head.size() > Listener::MaxHeadBytes) {
                Refuse(HttpStatus::HeaderFieldsTooLarge, "The request's head is too large");
            }
            return;
        }
        headSize = end + HeadEnd.size();
        head.truncate(headSize);
        if (HeaderCount(head) > Listener::MaxHeaderLines) {
            Refuse(HttpStatus::HeaderFieldsTooLarge, "The request's head has too many lines");
            return;
        }
        const qint64 declared = DeclaredBodySize(RequestOf(head));
        if (declared < 0) {
            Refuse(HttpStatus::BadRequest, "The request's Content-Length is not a size");
            return;
        }
        if (declared > Listener::MaxBodyBytes) {
            Refuse(HttpStatus::PayloadTooLarge, "The request's body is too large");
            return;
        }
    }
    // A body without a declared size, sent in chunks, is measured as it comes.
    if (received - headSize > Listener::MaxBodyBytes) {
        Refuse(HttpStatus::PayloadTooLarge, "The request's body is too large");
    }
}

void Intake::Refuse(int status, const char* message) {
    isRefused = true;
    const HttpRequest request = RequestOf(head);
    qWarning().noquote() << message << "for" << request.method << request.host + '/' + request.path;
    HttpResponse refusal = Dispatcher::Refusal(Address::Of(request), {status, message, status});
    refusal.closesConnection = true;
    Responder(socket, request).Send(refusal);
    Drop();
    QTimer::singleShot(Linger, socket, [socket = socket] { socket->disconnectFromHost(); });
}

// Nothing of a refused request reaches the HTTP server. Its reading keeps what it reads until the request
// is complete, which this one never is, so that is ended first.
void Intake::Drop() {
    if (socket->isTransactionStarted()) {
        socket->commitTransaction();
    }
    dropped += socket->skip(socket->bytesAvailable());
    if (dropped > MaxLingerBytes) {
        socket->disconnectFromHost();
    }
}

} // namespace

QTcpSocket* Listener::nextPendingConnection() {
    QTcpSocket* socket = QSslServer::nextPendingConnection();
    if (socket) {
        new Intake(socket);
    }
    return socket;
}

void Listener::RequestDone(QTcpSocket* socket) {
    if (Intake* intake = Intake::Of(socket)) {
        intake->Restart();
    }
}

void Listener::Release(QTcpSocket* socket) {
    if (Intake* intake = Intake::Of(socket)) {
        socket->setProperty(IntakeProperty, {});
        QObject::disconnect(socket, nullptr, intake, nullptr);
        intake->deleteLater();
    }
}

} // namespace Vexlin::Sandbox
