/*
 * Carries a link from a later launch to the app already running on the same data folder, over a
 * local socket whose name both derive from that folder. The later launch connects, writes and
 * disconnects; the listener gathers the bytes and raises `Activated` at the disconnection, which
 * alone marks the link's end. `HandOverToRunningApp` has to fail before `Listen` is called, since
 * `Listen` removes whatever holds the name.
 */
#include "platform/links/LinkActivation.h"

#include "engine/events/Guard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace Vexlin {
namespace {

constexpr int ConnectTimeoutMs = 500;
constexpr int WriteTimeoutMs = 2000;
constexpr int NameHashCharacters = 16;

std::unique_ptr<QLocalServer>& Server() {
    static std::unique_ptr<QLocalServer> server;
    return server;
}

/// Reads one link from a later launch, which closes the connection once it has written.
void Receive(QLocalSocket* socket) {
    struct Incoming {
        QByteArray bytes;
        bool tooLong = false;
    };
    const auto incoming = std::make_shared<Incoming>();
    const auto readAvailable = [socket, incoming] {
        if (incoming->tooLong || !socket->isOpen()) {
            return;
        }
        incoming->bytes.append(socket->readAll());
        if (incoming->bytes.size() > LinkActivation::MaxLinkBytes) {
            // Set before the abort, which may run the disconnection handler at once: that handler
            // then reads nothing more and raises no link.
            incoming->tooLong = true;
            incoming->bytes.clear();
            socket->abort();
        }
    };
    Connect(socket, &QLocalSocket::readyRead, socket, readAvailable);
    Connect(socket, &QLocalSocket::disconnected, socket, [socket, incoming, readAvailable] {
        // The last bytes may still be unread when the connection ends.
        readAvailable();
        socket->deleteLater();
        const QString link = QString::fromUtf8(incoming->bytes).trimmed();
        if (!incoming->tooLong && !link.isEmpty()) {
            LinkActivation::Activated.RaiseGuarded(link);
        }
    });
}

} // namespace

QString LinkActivation::ChannelName(const QString& dataFolder) {
    // Made absolute so that a relative path to the folder gives the same name; symbolic links are
    // not resolved.
    const QByteArray path = QDir(dataFolder).absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
    return "vexlin-" + QString::fromLatin1(hash.left(NameHashCharacters));
}

// Blocks its thread, for at most about 4.5 seconds: 500 ms to connect, then 2000 ms each to write
// and to disconnect. False means that no connection was made in time.
bool LinkActivation::HandOverToRunningApp(const QString& dataFolder, const QString& link) {
    QLocalSocket socket;
    socket.connectToServer(ChannelName(dataFolder));
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        return false;
    }
    socket.write(link.toUtf8());
    socket.waitForBytesWritten(WriteTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(WriteTimeoutMs);
    }
    return true;
}

void LinkActivation::Listen(const QString& dataFolder, const QString& launchLink) {
    absoluteUrl = launchLink;
    StopListening();
    const QString name = ChannelName(dataFolder);
    // Nobody answered on this name, so what is left of it belongs to a run that ended without closing it.
    QLocalServer::removeServer(name);
    auto server = std::make_unique<QLocalServer>();
    // Other users of the machine must not steer the app.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The link kept above stays set even if listening fails.
    if (!server->listen(name)) {
        return;
    }
    QLocalServer* const listener = server.get();
    Connect(listener, &QLocalServer::newConnection, listener, [listener] {
        while (QLocalSocket* socket = listener->nextPendingConnection()) {
            Receive(socket);
        }
    });
    // Moving the pointer leaves the server where it is, so the `listener` captured above stays
    // valid.
    Server() = std::move(server);
}

void LinkActivation::StopListening() {
    Server().reset();
}

} // namespace Vexlin
