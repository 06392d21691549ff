/*
 * Builds the header set that a server family expects and puts it on a request. `CreateHeaders`
 * picks between a signed set for Drovel and an older set for the other servers. Both read the
 * session token, the device details and the clock anew on each call, so a set describes the moment
 * it was made and a repeated transfer needs a fresh one to get a new nonce.
 */
#include "core/network/RequestHeaders.h"

#include "core/config/Deployment.h"
#include "core/config/GameConfig.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/time/DateTimeUtility.h"
#include "core/utility/SystemUtils.h"
#include "engine/text/Guid.h"

#include <QMessageAuthenticationCode>
#include <QUrl>

namespace Vexlin::NetworkUtility {
namespace {

// Leaves the header out altogether for an empty value, as with the session token when there is
// none.
void SetUnlessEmpty(HttpHeaders& headers, const QString& name, const QString& value) {
    if (!value.isEmpty()) {
        headers.Set(name, value);
    }
}

HttpHeaders SignedHeaders() {
    const QString nonce = NewGuid();
    // A float, so it moves in steps of 128 seconds. The server allows for that.
    const QString timeStamp = QString::number(std::llrint(DateTimeUtility::GetSecondsSinceEpoch()));
    // These values are read once and used both as headers and as signature input, so that the
    // signature matches what is sent.
    const QString deviceId = Device::Id();
    const QString model = Device::Model();
    const QString system = Device::OperatingSystem();

    HttpHeaders headers;
    headers.Set("Content-Type", "application/json");
    headers.Set("X-NORKA-SENDER", "vexlin");
    headers.Set("X-NORKA-APP", GameConfig::AppStringLower());
    headers.Set("X-NORKA-REQUEST", NewGuid().toUpper());
    SetUnlessEmpty(headers, AuthHeader, AuthorizationManager::Jwt());
    headers.Set("X-NORKA-NONCE", nonce);
    headers.Set("X-NORKA-TS", timeStamp);
    headers.Set("X-NORKA-VER", GameConfig::ApplicationVersion);
    headers.Set("X-NORKA-UID", deviceId);
    headers.Set("X-NORKA-DMV", model);
    // The order of the inputs is part of the signature: swapping two of them changes the hash,
    // even though the headers stay the same.
    headers.Set("X-NORKA-SIG", GenerateSignature({nonce, timeStamp, deviceId, model, system}));
    headers.Set("X-NORKA-OS", SystemUtils::s_OS);
    headers.Set("X-NORKA-OSV", system);
    return headers;
}

HttpHeaders OlderHeaders() {
    HttpHeaders headers;
    // Percent-encoding reduces the name to ASCII, which a header can carry whatever characters the
    // name holds.
    SetUnlessEmpty(headers, "X-KVZ-SENDER", QUrl::toPercentEncoding(NorkaPlayerPrefs::p_Name.Value()));
    headers.Set("X-KVZ-SIG", "");
    headers.Set("X-KVZ-TS", QString::number(SystemUtils::s_UnixTimeStamp()));
    headers.Set("X-KVZ-NONCE", NewGuid().toUpper());
    headers.Set("X-KVZ-VER", GameConfig::ApplicationVersion);
    headers.Set("X-KVZ-UID", SystemUtils::s_DeviceId());
    headers.Set("X-KVZ-DMV", SystemUtils::s_DeviceModelVersion());
    headers.Set("X-KVZ-OSV", SystemUtils::s_OsVersion());
    headers.Set("X-KVZ-OS", SystemUtils::s_OS);
    SetUnlessEmpty(headers, "profile_id", NorkaPlayerPrefs::p_ProfileId.Value());
    headers.Set("X-KVZ-LANG", SystemUtils::GetDeviceLanguage());
    headers.Set("X-KVZ-DEVICE_LANG", SystemUtils::GetDeviceLanguage());
    headers.Set("X-KVZ-APP-NAME", GameConfig::AppStringUpper());
    headers.Set("NRK-APP-NAME", GameConfig::AppStringLower());
    // The profile id alone proves nothing: the session token shows that the request is that profile's own.
    SetUnlessEmpty(headers, AuthHeader, AuthorizationManager::Jwt());
    return headers;
}

} // namespace

HttpHeaders CreateHeaders(Server server) {
    return server == Server::Drovel ? SignedHeaders() : OlderHeaders();
}

// Headers are matched by name, so one that is missing from the new set, such as a form's
// Content-Type, stays as it was.
void ApplyHeaders(HttpRequest& request, const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        request.Headers.Set(name, value);
    }
}

// The inputs are joined without a separator and hashed as UTF-8. The 32-byte digest comes out as
// 44 Base64 characters.
QString GenerateSignature(const QStringList& inputs) {
    const QByteArray key = Deployment::SigningKey().toLatin1();
    return QMessageAuthenticationCode::hash(inputs.join("").toUtf8(), key, QCryptographicHash::Sha256)
        .toBase64();
}

} // namespace Vexlin::NetworkUtility
