#pragma once

#include "engine/tasks/Task.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpRouting.h"

#include <QSslConfiguration>
#include <QStringList>

#include <functional>

namespace Vexlin {

/// The app's one HTTP client, for server calls and downloads alike. It always verifies its peer and keeps no
/// cookies and no cache.
class HttpClient {
public:
    /// How the PendingWork label of each transfer begins; its method and address follow.
    static constexpr auto WorkLabel = "HTTP ";

    /// Call it while no transfer is under way.
    static void Configure(const HttpRouting& routing);

    /// Ends on the main thread, as work handed over to it does, or at once when the token is cancelled, which
    /// gives the transfer up: its answer reaches nobody, though one already on its way may still be read, to
    /// keep its connection. A failure is an outcome, never an exception. Headers and body never follow a
    /// redirect to another host.
    static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    static Task<HttpResponse> Get(const QString& url, const CancellationToken& token = {},
                                  Seconds timeout = {});
    static Task<HttpResponse> Head(const QString& url, const CancellationToken& token = {},
                                   Seconds timeout = {});

    /// Opens a connection to the host of each of the deployment's addresses that `addresses` gives, once the
    /// deployment has first answered since trust was configured, so that their handshakes are made while the
    /// app does other work rather than in front of their first requests. Other addresses are passed over.
    /// The addresses are asked for then; a connection is made and checked as a request's would be.
    static void ConnectAhead(std::function<QStringList()> addresses);

    /// The trust that transfers to `host` use, for other connections: the deployment's hosts, under the
    /// mapped domain or at the mapped address, trust the configured certificates alone, others the system's
    /// too.
    static QSslConfiguration SslConfiguration(const QString& host = {});

    /// Whether the deployment runs on this very device, and so needs no network.
    static bool IsMappedToLoopback();
};

} // namespace Vexlin
