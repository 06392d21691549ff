#pragma once

#include "sandbox/frame/Address.h"
#include "sandbox/frame/Api.h"

#include <QSet>

namespace Vexlin::Sandbox {

/// Checks a request as its family demands, runs its handler in a transaction and words the answer.
class Dispatcher {
public:
    explicit Dispatcher(World& world) : world(world) {}

    HttpResponse Answer(const HttpRequest& request, const Address& address);

    static HttpResponse Refusal(const Address& address, const ApiError& error);

    /// Seeds an edition now, rather than at its first request.
    void SeedEdition(const QString& app);

private:
    Json Run(const HttpRequest& request, const Address& address, const Endpoint& endpoint);
    void AdmitToMainFamily(Call& call, const Endpoint& endpoint);
    void AdmitToOlderFamily(Call& call, const Endpoint& endpoint);
    void CheckGates(int maintenanceStatus) const;
    void EnterEdition(Call& call, const QString& app);

    World& world;
    QSet<QString> seededEditions;
};

} // namespace Vexlin::Sandbox
