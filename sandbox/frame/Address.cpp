/*
 * Sorts a request into a family by its host, or failing that by its path, and rewrites it as the
 * short endpoint under which handlers are registered. The first match returns, so the order of the
 * tests matters.
 */
#include "sandbox/frame/Address.h"

#include <QRegularExpression>

namespace Vexlin::Sandbox {

Address Address::Of(const HttpRequest& request) {
    static const QRegularExpression environmentSuffix("-(dev|qa)$");
    // Takes "cup24/v3/" off "cup24/v3/cards" and leaves "cards"; the version part may be absent.
    static const QRegularExpression editionYearAndRevision(R"(^[a-z]+\d[^/]*/(v\d+/)?)");
    static const QString controlFolder = "control/";

    // All after the first dot: "store.services.vexlin.test" gives "services.vexlin.test".
    const QString domain = request.host.section('.', 1);
    if (domain == Domain::Services) {
        const QString service = request.host.section('.', 0, 0).remove(environmentSuffix);
        // The other families' schemes are not services, or they could be reached past their own checks.
        static const QStringList reserved{"gateway", "legacy", "assets", "config", "control"};
        if (!reserved.contains(service)) {
            return {Family::Main, service + "://" + request.path};
        }
    }
    if (domain == Domain::Gateway) {
        return {Family::Gateway, "gateway://" + request.path};
    }
    if (domain == Domain::Legacy) {
        return {Family::Legacy, "legacy://" + QString(request.path).remove(editionYearAndRevision)};
    }
    if (domain == Domain::Assets) {
        return {Family::Assets, "assets://" + request.path};
    }
    if (request.host == Domain::Web) {
        return {Family::Web, "web://" + request.path};
    }
    if (request.host == Domain::Config) {
        return {Family::Config, "config://" + request.path};
    }
    // Tested after the hosts, so "control/reset" on the web host stays a web request.
    if (request.path.startsWith(controlFolder)) {
        return {Family::Control, "control://" + request.path.mid(controlFolder.size())};
    }
    return {Family::Unknown, "https://" + request.host + '/' + request.path};
}

} // namespace Vexlin::Sandbox
