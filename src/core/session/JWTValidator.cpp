/*
 * Checks a request against the session before it is sent and again when its answer comes, and
 * decides whether it goes on, fails or is sent again. A token that the server calls expired goes
 * into expiredJwtSet, so later requests that still carry it are refreshed before they leave
 * instead of after another refusal. Both checks meet in RefreshExpiredJwtAsync. Until pre-auth
 * start-up has completed, everything passes.
 */
#include "core/session/JWTValidator.h"

#include "core/network/records/ErrorCodes.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "core/startup/StartupProgress.h"
#include "engine/events/EngineLog.h"
#include "engine/records/Json.h"

namespace Vexlin {
namespace {

ValidationResult Invalid() {
    return ValidationResult().TagAsInvalid();
}

bool IsRefreshCall(const VexlinWebRequestBase& request) {
    return request.Endpoint() == AuthorizationService::RefreshJwtEndpoint ||
           request.Endpoint() == AuthorizationService::QuennelAppJWTEndpoint;
}

/// The server's code of a refusal. The older families answer with records of their own, but a refused token
/// comes with the envelope's error beside their fields, and a 401.
std::optional<int> ServerCodeOf(const VexlinWebRequestBase& request, const ResponsePtr<>& answer) {
    if (answer && answer->Error) {
        return answer->Error->NorkaCode;
    }
    // Reached when the typed answer gave no error: the raw text is read once more as an envelope.
    // Text that yields no envelope, or one without an error, gives no code, and the response then
    // passes as valid.
    if (request.GetServer() != Server::Drovel &&
        request.ResponseCode() == ErrorCodes::MAINTENANCE_OR_UPDATE) {
        const std::optional<Response<>> envelope = TryFromJson<Response<>>(request.Text().toUtf8());
        if (envelope && envelope->Error) {
            return envelope->Error->NorkaCode;
        }
    }
    return std::nullopt;
}

} // namespace

Task<ValidationResult> JWTValidator::ValidateRequestAsync(WebRequestPtr request) {
    if (!StartupProgress::PreAuthStartupCompleted) {
        co_return ValidationResult::Valid();
    }
    if (!AuthorizationManager::IsLoggedIn()) {
        co_return Invalid();
    }
    // A refresh call goes out even with an expired token, since refreshing that token first would
    // ask for the same refresh again.
    if (!expiredJwtSet.contains(request->JWT()) || IsRefreshCall(*request)) {
        co_return ValidationResult::Valid();
    }
    co_return co_await RefreshExpiredJwtAsync(request);
}

Task<ValidationResult> JWTValidator::ValidateResponseAsync(WebRequestPtr request, ResponsePtr<> answer) {
    const std::optional<int> code =
        StartupProgress::PreAuthStartupCompleted ? ServerCodeOf(*request, answer) : std::nullopt;
    if (!code) {
        co_return ValidationResult::Valid();
    }
    if (!AuthorizationManager::IsLoggedIn()) {
        co_return Invalid();
    }
    switch (*code) {
    case ErrorCodes::JWT_EXPIRED:
        // An empty token stays out of the set, or signed-in requests without a token would be
        // refreshed before they are sent.
        if (!request->JWT().isEmpty()) {
            expiredJwtSet.insert(request->JWT());
        }
        // A refresh of the refresh would wait for itself.
        if (IsRefreshCall(*request)) {
            co_return Invalid();
        }
        co_return co_await RefreshExpiredJwtAsync(request);
    case ErrorCodes::REFRESH_JWT_EXPIRED:
        EngineLog::Warning("JWTValidator:REFRESH_JWT_EXPIRED");
        AuthorizationManager::Instance()->JwtExpired();
        co_return Invalid();
    default:
        co_return ValidationResult::Valid();
    }
}

Task<ValidationResult> JWTValidator::RefreshExpiredJwtAsync(WebRequestPtr request) {
    EngineLog::Info("JWTValidator:JWT_EXPIRED");
    // Starts from the token that this request carried, which may be older than the one now held.
    const JwtRefreshResult refresh = co_await AuthorizationService::Instance()->GroupedRefreshJwtAsync(
        request->JWT(), AuthorizationManager::RefreshJwt());
    // New tokens must not bring back a user who has signed out meanwhile.
    if (!refresh.Succeeded() || !AuthorizationManager::IsLoggedIn()) {
        co_return Invalid();
    }
    // The new tokens are in place before the resend is asked for.
    AuthorizationManager::UpdateJwt(refresh.Data->Data, true);
    co_return ValidationResult().TagAsRequiresResend();
}

} // namespace Vexlin
