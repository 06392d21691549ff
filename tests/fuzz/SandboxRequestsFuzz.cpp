// Requests as an attacker would send them to the local back end: any body, in any family, to every route of
// its dispatcher, from a signed-in collector, a guest or nobody. No request may end the process, and none
// may fail inside: a request that the sandbox cannot serve is refused, never answered with 500.

#include "sandbox/frame/Dispatcher.h"
#include "sandbox/frame/World.h"
#include "sandbox/security/Crypto.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Vexlin::Sandbox;

namespace {

constexpr auto Edition = "zezezuve";

/// Every route but the control that writes any stored record, whose state every service trusts as its own.
QStringList PlayedRoutes() {
    QStringList routes = Api::Instance().Routes();
    routes.removeAll("POST control://records");
    return routes;
}

struct Backend {
    QTemporaryDir folder;
    World world{Options{.dataFolder = folder.path()}};
    Dispatcher dispatcher{world};
    QStringList routes = PlayedRoutes();
    QStringList callers; ///< The demo collector's profile id, then a guest's.
};

Backend* backend = nullptr;

/// The family whose checks a route's scheme stands for.
Family FamilyOf(const QString& address) {
    const QString scheme = address.section("://", 0, 0);
    static const QHash<QString, Family> families{{"gateway", Family::Gateway},
                                                 {"legacy", Family::Legacy},
                                                 {"config", Family::Config},
                                                 {"control", Family::Control}};
    return families.value(scheme, Family::Main);
}

/// A request of the main family signed as the app signs it, with every header the older families read.
HttpRequest Signed(const QString& method, const QString& callerId, const QByteArray& body) {
    World& world = backend->world;
    const QByteArray nonce = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QByteArray time = QByteArray::number(world.clock.Now().toSecsSinceEpoch());
    const QByteArray device = "fuzz-device";
    HttpRequest request{.method = method, .body = body};
    request.headers = {
        {"x-norka-app", Edition},
        {"nrk-app-name", Edition},
        {"x-norka-nonce", nonce},
        {"x-norka-ts", time},
        {"x-norka-uid", device},
        {"x-norka-sig", HmacSha256(world.secrets.signingKey, nonce + time + device).toBase64()},
    };
    if (!callerId.isEmpty()) {
        request.headers.insert("x-norka-auth", world.tokens.Issue({callerId, Edition}, TokenKind::Session));
        request.headers.insert("profile_id", callerId);
    }
    return request;
}

/// What a control may have switched on is switched off again, so that the next input meets the same
/// sandbox.
void Settle(World& world) {
    world.underMaintenance = false;
    world.updateRequired = false;
    world.faults.Clear();
    world.clock = Clock();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    backend = new Backend;
    backend->dispatcher.SeedEdition(Edition);
    // A guest of its own, and the demo collector, whom the seed gave cards, contests and campaigns.
    const HttpRequest guest = Signed("POST", {}, R"({"auth_type":"guest","device_id":"fuzz-device"})");
    const HttpResponse registered =
        backend->dispatcher.Answer(guest, {Family::Main, "auth://auth/register_guest"});
    const Object answer = ParseObject(registered.body);
    backend->callers = {QString(Edition).prepend("democollector-"),
                        TextAt(ObjectAt(answer, "data"), "profile_id")};
    return 0;
}

// The first line names the route and the caller, as "POST contests://contest_instances/update_lineup demo"
// (the callers are "demo", "guest" and "nobody"); the rest is the body. A first line that names no route
// chooses one, and a caller, by its hash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QString head = QString::fromUtf8(input.left(lineEnd < 0 ? 0 : lineEnd));
    const QByteArray body = lineEnd < 0 ? input : input.mid(lineEnd + 1);

    static const QStringList callerNames{"demo", "guest", "nobody"};
    const std::size_t hash = qHash(head);
    QString route = backend->routes[qsizetype(hash % backend->routes.size())];
    qsizetype caller = qsizetype(hash / backend->routes.size() % callerNames.size());
    if (const qsizetype split = head.lastIndexOf(' '); backend->routes.contains(head.left(split))) {
        route = head.left(split);
        caller = std::max<qsizetype>(0, callerNames.indexOf(head.mid(split + 1)));
    }
    const QString callerId = backend->callers.value(caller);

    const QString method = route.section(' ', 0, 0);
    const QString address = route.section(' ', 1);
    HttpRequest request = Signed(method, callerId, method == "GET" ? QByteArray() : body);
    if (method == "GET") {
        request.query = body;
    }
    const HttpResponse response = backend->dispatcher.Answer(request, {FamilyOf(address), address});
    Settle(backend->world);
    if (response.status >= 500 && response.status != 503) {
        std::fprintf(stderr, "==fuzz== %s failed inside with %d\n%s\n", qPrintable(route), response.status,
                     response.body.constData());
        std::abort();
    }
    return 0;
}
