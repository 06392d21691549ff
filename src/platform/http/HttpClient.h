#pragma once

#include "engine/tasks/Task.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpRouting.h"

#include <QSslConfiguration>

namespace Vexlin {

/// The app's one HTTP client, for server calls and downloads alike. It always verifies its peer and keeps no
/// cookies and no cache.
class HttpClient {
public:
    /// How the PendingWork label of each transfer begins; its method and address follow.
    static constexpr auto WorkLabel = "HTTP ";

    /// Call it while no transfer is under way.
    static void Configure(const HttpRouting& routing);

    /// Ends at the start of a frame, or at once when the token is cancelled, which aborts the transfer. A
    /// failure is an outcome, never an exception. Headers and body never follow a redirect to another host.
    static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    static Task<HttpResponse> Get(const QString& url, const CancellationToken& token = {},
                                  Seconds timeout = {});
    static Task<HttpResponse> Head(const QString& url, const CancellationToken& token = {},
                                   Seconds timeout = {});

    /// The trust that transfers use, for other connections to the same deployment.
    static QSslConfiguration SslConfiguration();

    /// Whether the deployment runs on this very device, and so needs no network.
    static bool IsMappedToLoopback();
};

} // namespace Vexlin
