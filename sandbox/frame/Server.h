#pragma once

#include "sandbox/assets/AssetHost.h"
#include "sandbox/frame/Dispatcher.h"
#include "sandbox/frame/Listener.h"
#include "sandbox/frame/Responder.h"

#include <QAbstractHttpServer>

namespace Vexlin::Sandbox {

/// The one loopback port behind every host name. It logs each request, applies the faults that the controls
/// have ordered, and hands the request to the dispatcher, the asset host or the live events.
class Server : public QAbstractHttpServer {
public:
    explicit Server(World& world);

    /// Returns the port. Throws when it cannot be had.
    quint16 Start();
    /// Seeds an edition before any request asks for it.
    void SeedEdition(const QString& app) { dispatcher.SeedEdition(app); }

private:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& incoming, QTcpSocket* socket) override;

    void Serve(const HttpRequest& request, const Responder& responder);
    void Drop(const HttpRequest& request, const Responder& responder);
    void Deliver(HttpResponse response, const Fault& fault, const Responder& responder, int logId);
    bool AdmitSocket(const HttpRequest& request);
    void AdoptSockets();
    QString ProfileOf(const HttpRequest& request) const;

    World& world;
    Dispatcher dispatcher;
    AssetHost assetHost;
    QSet<QString> droppedNonces;
};

} // namespace Vexlin::Sandbox
