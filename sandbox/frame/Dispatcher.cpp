#include "sandbox/frame/Dispatcher.h"

#include "sandbox/frame/Limits.h"
#include "sandbox/security/Signature.h"
#include "sandbox/wording/Wording.h"

namespace Vexlin::Sandbox {
namespace {

void AddFormFields(Object& body, QByteArray form) {
    for (const QByteArray& pair : form.replace('+', ' ').split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0) {
            const QString key = QUrl::fromPercentEncoding(pair.left(equals));
            body[key.toStdString()] = ToJson(QUrl::fromPercentEncoding(pair.mid(equals + 1)));
        }
    }
}

Object ReadBody(const HttpRequest& request, const Address& address) {
    Object body;
    if (address.family == Family::Legacy) {
        AddFormFields(body, request.body);
    } else if (!request.body.isEmpty()) {
        body = ParseObject(request.body);
    }
    AddFormFields(body, request.query);
    return body;
}

Json Wrap(Json payload, const Endpoint& endpoint) {
    if (endpoint.isUnwrapped) {
        payload.as_object()["status"] = HttpStatus::Ok;
        return payload;
    }
    return Record({{"status", HttpStatus::Ok}, {"data", std::move(payload)}});
}

} // namespace

HttpResponse Dispatcher::Answer(const HttpRequest& request, const Address& address) {
    const Endpoint* endpoint = Api::Instance().Find(request.method, address.endpoint);
    if (!endpoint) {
        const QString message = "The sandbox has no endpoint " + request.method + ' ' + address.endpoint;
        qWarning().noquote() << message;
        return Refusal(address, {ErrorCode::NotImplemented, message, HttpStatus::NotFound});
    }
    try {
        return {.status = HttpStatus::Ok, .body = Serialize(Run(request, address, *endpoint))};
    } catch (const ApiError& error) {
        return Refusal(address, error);
    } catch (const std::exception& error) {
        qWarning().noquote() << address.endpoint << "failed:" << error.what();
        return Refusal(address, {ErrorCode::InternalError, error.what(), HttpStatus::InternalError});
    }
}

HttpResponse Dispatcher::Refusal(const Address& address, const ApiError& error) {
    const char* message = error.what();
    Object body = Record({{"status", error.status}});
    if (address.IsOlderFamily()) {
        Update(body, {{"status_code", error.status}, {"status_msg", message}, {"msg", message}});
    }
    // The older families' own answers tell nothing of tokens, so a refused one is told in the main family's
    // way.
    if (!address.IsOlderFamily() || error.status == HttpStatus::Unauthorized) {
        const char* kind = error.status < HttpStatus::InternalError ? "client_error" : "server_error";
        body["error"] = Record({
            {"norka_code", error.code},
            {"reason", message},
            {"custom_message", message},
            {"status_code",
             Record({{"code_type", kind}, {"code", error.status}, {"title", "Error"}, {"message", message}})},
        });
    }
    return {.status = error.status, .body = Serialize(body)};
}

Json Dispatcher::Run(const HttpRequest& request, const Address& address, const Endpoint& endpoint) {
    Call call{world, request};
    if (address.family == Family::Main) {
        AdmitToMainFamily(call, endpoint);
    } else if (address.IsOlderFamily()) {
        AdmitToOlderFamily(call, endpoint);
    }
    if (!call.profileId.isEmpty()) {
        world.latestProfileId = call.profileId;
    }
    call.body = ReadBody(request, address);
    // The controls are the tests' own, and set records of any size.
    if (address.family != Family::Control) {
        CheckLimits(call.body);
    }

    Json payload;
    world.database.Transact([&] { payload = endpoint.handler(call); });
    // Seeded texts are stored in English and answered in the language that each reader's app asked for.
    for (const auto& [profileId, event] : call.events) {
        Json worded = event;
        Reword(worded, LanguageOf(call, profileId));
        world.liveEvents.Send(profileId, Serialize(worded));
    }
    Reword(payload, LanguageOf(call, call.profileId));
    return address.family == Family::Main ? Wrap(std::move(payload), endpoint) : payload;
}

void Dispatcher::AdmitToMainFamily(Call& call, const Endpoint& endpoint) {
    const qint64 timeStamp = VerifySignature(call.request, world.secrets.signingKey, world.clock.Now());
    world.nonces.Admit(call.request.Header("X-NORKA-NONCE"), timeStamp, world.clock.Now());
    CheckGates(HttpStatus::Unauthorized);
    EnterEdition(call, call.request.Header("X-NORKA-APP"));
    if (endpoint.isPublic) {
        return;
    }
    const Session session = world.tokens.Verify(call.request.Header(Tokens::Header), TokenKind::Session);
    call.profileId = session.profileId;
    EnterEdition(call, session.app);
}

// These families carry no signature, and a header names the profile. That name alone proves nothing: the
// session token, which the app sends beside it, must be of the account that the profile belongs to. It is
// mostly that profile's own; the host edition's app names its own profile even while it shows another
// edition, whose token it holds then.
void Dispatcher::AdmitToOlderFamily(Call& call, const Endpoint& endpoint) {
    CheckGates(HttpStatus::Unavailable);
    EnterEdition(call, call.request.Header("NRK-APP-NAME"));
    if (endpoint.isPublic) {
        return;
    }
    const Session session = world.tokens.Verify(call.request.Header(Tokens::Header), TokenKind::Session);
    call.profileId = session.profileId;
    EnterEdition(call, session.app);
    const QString named = call.request.Header("profile_id");
    if (named.isEmpty() || named == session.profileId) {
        return;
    }
    const std::optional<Object> profile = call.Store("profiles").Find(named);
    const QString accountId = TextAt(call.Store("profiles").At(session.profileId), "user_id");
    if (!profile || TextAt(*profile, "user_id") != accountId) {
        throw ApiError::Forbidden("The token is another account's");
    }
    call.profileId = named;
}

void Dispatcher::CheckGates(int maintenanceStatus) const {
    if (world.underMaintenance) {
        throw ApiError(ErrorCode::MaintenanceMode, "The service is under maintenance", maintenanceStatus);
    }
    if (world.updateRequired) {
        throw ApiError(ErrorCode::ForceUpdate, "Please update the app", HttpStatus::Forbidden);
    }
}

// Editions are seeded when first used, so that the sandbox starts at once.
void Dispatcher::EnterEdition(Call& call, const QString& app) {
    if (!EditionNames().contains(app)) {
        throw ApiError::Invalid(QString("There is no edition \"%1\"").arg(app));
    }
    call.app = app;
    SeedEdition(app);
}

void Dispatcher::SeedEdition(const QString& app) {
    if (!seededEditions.contains(app)) {
        Call seeding{.world = world, .app = app};
        world.database.Transact([&] { Api::Instance().RunNewSeeds(seeding); });
        seededEditions.insert(app);
    }
}

} // namespace Vexlin::Sandbox
