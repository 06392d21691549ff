#pragma once

#include <QSslServer>

namespace Vexlin::Sandbox {

/// The TLS listener of the one port. It watches each connection's bytes before the HTTP server reads them:
/// a head or a body beyond the limits is answered here, 431 or 413, as is a body's size that is not a
/// number (400), and the connection closed, so that no request is ever held in memory past them.
class Listener : public QSslServer {
public:
    static constexpr qint64 MaxHeadBytes = 32 * 1024;
    static constexpr qint64 MaxBodyBytes = 4 * 1024 * 1024;
    /// Header lines, which the HTTP server would otherwise cut short at its own bound.
    static constexpr qsizetype MaxHeaderLines = 100;

    using QSslServer::QSslServer;

    QTcpSocket* nextPendingConnection() override;

    /// The request under way on the socket is complete: what arrives next is another one.
    static void RequestDone(QTcpSocket* socket);

    /// Stops watching a connection that has become a websocket.
    static void Release(QTcpSocket* socket);
};

} // namespace Vexlin::Sandbox
