#include "sandbox/security/Signature.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/security/Crypto.h"

namespace Vexlin::Sandbox {
namespace {

// The app's time stamp moves in steps of 128 s, so even a right clock is off by up to half of that.
constexpr qint64 ToleranceSeconds = 64 + 5 * 60;

// The app recognises a wrong device clock by these very words.
constexpr auto ClockErrorText =
    "This request was received too long after its create and could have been tampered with";

bool IsNear(qint64 timeStamp, const QDateTime& time) {
    const qint64 seconds = time.toSecsSinceEpoch();
    return timeStamp >= seconds - ToleranceSeconds && timeStamp <= seconds + ToleranceSeconds;
}

} // namespace

qint64 VerifySignature(const HttpRequest& request, const QByteArray& key, const QDateTime& sandboxTime) {
    QString signedText;
    for (const char* name : {"X-NORKA-NONCE", "X-NORKA-TS", "X-NORKA-UID", "X-NORKA-DMV", "X-NORKA-OSV"}) {
        signedText += request.Header(name);
    }
    const QByteArray expected = HmacSha256(key, signedText.toUtf8()).toBase64();
    if (!SecretsEqual(expected, request.Header("X-NORKA-SIG").toUtf8())) {
        throw ApiError::Forbidden("The request's signature is wrong");
    }

    const qint64 timeStamp = request.Header("X-NORKA-TS").toLongLong();
    if (!IsSignedRecently(timeStamp, sandboxTime)) {
        throw ApiError::Forbidden(ClockErrorText);
    }
    return timeStamp;
}

// The machine's time counts too, or moving the sandbox's clock by hand would lock the app out.
bool IsSignedRecently(qint64 timeStamp, const QDateTime& sandboxTime) {
    return IsNear(timeStamp, sandboxTime) || IsNear(timeStamp, QDateTime::currentDateTimeUtc());
}

} // namespace Vexlin::Sandbox
