#pragma once

#include <QObject>

#include <memory>

class QWebSocket;

namespace Vexlin::Sandbox {

/// The open websockets, by the profile that opened them.
class LiveEvents {
public:
    void Add(const QString& profileId, std::unique_ptr<QWebSocket> socket);

    /// Sends to one profile's sockets, or to all when the id is empty. Returns how many there were.
    int Send(const QString& profileId, const QByteArray& message);

    void CloseAll();
    int OpenCount() const;

private:
    QList<QWebSocket*> OpenSockets(const QString& profileId = {}) const;

    QObject sockets; ///< Their parent; each is named after its profile.
};

} // namespace Vexlin::Sandbox
