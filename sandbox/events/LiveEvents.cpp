/*
 * Keeps the open websockets as children of one QObject, and that child list is the only register:
 * Add puts a socket in, a disconnect has it deleted, and the other methods find theirs through
 * OpenSockets.
 */
#include "sandbox/events/LiveEvents.h"

#include <QWebSocket>

namespace Vexlin::Sandbox {

void LiveEvents::Add(const QString& profileId, std::unique_ptr<QWebSocket> socket) {
    QWebSocket* adopted = socket.release();
    // From here the parent owns the socket and deletes it if it never disconnects.
    adopted->setParent(&sockets);
    adopted->setObjectName(profileId);
    QObject::connect(adopted, &QWebSocket::disconnected, adopted, &QObject::deleteLater);
}

int LiveEvents::Send(const QString& profileId, const QByteArray& message) {
    const QList<QWebSocket*> receivers = OpenSockets(profileId);
    for (QWebSocket* socket : receivers) {
        socket->sendTextMessage(QString::fromUtf8(message));
        socket->flush();
    }
    return static_cast<int>(receivers.size());
}

void LiveEvents::CloseAll() {
    for (QWebSocket* socket : OpenSockets()) {
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
}

int LiveEvents::OpenCount() const {
    return static_cast<int>(OpenSockets().size());
}

QList<QWebSocket*> LiveEvents::OpenSockets(const QString& profileId) const {
    QList<QWebSocket*> found = sockets.findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly);
    found.removeIf([&](const QWebSocket* socket) {
        // A closed socket stays a child until deleteLater takes effect, hence the validity check.
        return !socket->isValid() || (!profileId.isEmpty() && socket->objectName() != profileId);
    });
    return found;
}

} // namespace Vexlin::Sandbox
