/*
 * Turns an endpoint, a verb and an optional body into a request ready to send.
 * `CreateVexlinWebRequest` checks the verb against the body, has `CreateUri` resolve the address
 * for the server family, and adds the headers last. A failure is logged where it is found and
 * travels up as an empty address or a null pointer, so callers must test the result. Query strings
 * and form bodies share one encoder.
 */
#include "core/network/NetworkUtility.h"

#include "core/config/ConfigManager.h"
#include "core/config/Deployment.h"
#include "core/config/GameConfig.h"
#include "core/network/RequestHeaders.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"
#include "platform/http/Reachability.h"

namespace Vexlin::NetworkUtility {
namespace {

// Works on the UTF-8 bytes, with lower-case hex digits: "a b/é" becomes "a+b%2f%c3%a9".
QByteArray FormEncode(const QString& text) {
    constexpr std::string_view KeptMarks = "!()*-._";
    QByteArray encoded;
    for (const char byte : text.toUtf8()) {
        // The sign test confines this to ASCII. Without it, a byte of a multi-byte character, such
        // as 0xC3, would be read as a Latin-1 letter and go out unescaped.
        const bool isAlphanumeric = static_cast<signed char>(byte) > 0 && QChar(byte).isLetterOrNumber();
        if (isAlphanumeric || KeptMarks.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%' + QByteArray(1, byte).toHex();
        }
    }
    return encoded;
}

QByteArray EncodePairs(const auto& pairs) {
    QByteArrayList encoded;
    for (const auto& [key, value] : pairs) {
        encoded.append(FormEncode(key) + '=' + FormEncode(value));
    }
    return encoded.join('&');
}

QString ServiceUri(const QString& endpoint) {
    const QStringList pieces = endpoint.split("://");
    if (pieces.size() < 2) {
        EngineLog::Error(Format("The endpoint \"{0}\" names no service!", endpoint));
        return {};
    }
    const bool isProduction = GameConfig::Env() == GameConfig::Environment::Prod;
    const QString suffix = isProduction ? QString() : '-' + GameConfig::EnvStringLower();
    return Format("https://{0}{1}.{2}/{3}", pieces[0], suffix, Deployment::ServicesDomain(), pieces[1]);
}

Seconds ServerTimeout(Timeout timeout) {
    // Zero has to pass this test, since it is a caller's request for no limit and not a missing
    // value.
    if (timeout && *timeout >= 0) {
        return Seconds(*timeout);
    }
    return Seconds(ConfigManager::Get(ConfigSection::UI, "ServerTimeout", DefaultServiceTimeoutSeconds));
}

} // namespace

bool IsInternetReachable() {
    return Reachability::Current() != NetworkReachability::NotReachable;
}

QString CreateUri(const QString& endpoint, Server server) {
    switch (server) {
    case Server::Drovel:
        return ServiceUri(endpoint);
    case Server::Pellum:
    case Server::Legacy:
        return GameConfig::URLWithEndPoint(endpoint, server == Server::Legacy);
    }
    EngineLog::Error(Format("Server {0} is not supported!", server));
    return {};
}

QString GenerateQueryParamURL(const QString& endpoint, const QueryParams& queryParams) {
    return queryParams.isEmpty() ? endpoint : endpoint + '?' + EncodePairs(queryParams);
}

QByteArray EncodeForm(const StringMap<QString>& fields) {
    return EncodePairs(fields);
}

WebRequestPtr CreateVexlinWebRequest(const QString& endpoint, HttpVerb verb,
                                     const std::optional<QByteArray>& body, Server server, Timeout timeout) {
    if (verb == HttpVerb::Get && body) {
        EngineLog::Error("A Get cannot take a request!");
        return nullptr;
    }
    // A Legacy request without a body is no form, so it may use other verbs and gets no form
    // content type.
    const bool isForm = server == Server::Legacy && body;
    if (verb == HttpVerb::None || !IsDefined(verb) || (isForm && verb != HttpVerb::Post)) {
        EngineLog::Error(Format("Method Type ({0}) has not been implemented!", verb));
        return nullptr;
    }
    HttpRequest request{.Url = CreateUri(endpoint, server),
                        .Method = EnumName(verb).toUpper().toLatin1(),
                        .Body = body.value_or(QByteArray()),
                        .Timeout = ServerTimeout(timeout)};
    if (request.Url.isEmpty()) {
        return nullptr;
    }
    if (isForm) {
        request.Headers.Set("Content-Type", LegacyContentType);
    }
    // `CreateHeaders` gives no Content-Type for Legacy, so the form type set above survives; for
    // Drovel it brings the JSON one.
    ApplyHeaders(request, CreateHeaders(server));
    return std::make_shared<VexlinWebRequestBase>(std::move(request), server, endpoint);
}

} // namespace Vexlin::NetworkUtility
