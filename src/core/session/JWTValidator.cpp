#include "core/session/JWTValidator.h"

#include "core/network/records/ErrorCodes.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "core/startup/StartupProgress.h"
#include "engine/events/EngineLog.h"

namespace Vexlin {
namespace {

ValidationResult Invalid() {
    return ValidationResult().TagAsInvalid();
}

bool IsRefreshCall(const VexlinWebRequestBase& request) {
    return request.Endpoint() == AuthorizationService::RefreshJwtEndpoint ||
           request.Endpoint() == AuthorizationService::QuennelAppJWTEndpoint;
}

} // namespace

Task<ValidationResult> JWTValidator::ValidateRequestAsync(WebRequestPtr request) {
    if (!StartupProgress::PreAuthStartupCompleted) {
        co_return ValidationResult::Valid();
    }
    if (!AuthorizationManager::IsLoggedIn()) {
        co_return Invalid();
    }
    if (!expiredJwtSet.contains(request->JWT()) || IsRefreshCall(*request)) {
        co_return ValidationResult::Valid();
    }
    co_return co_await RefreshExpiredJwtAsync(request);
}

Task<ValidationResult> JWTValidator::ValidateResponseAsync(WebRequestPtr request, ResponsePtr<> answer) {
    if (!StartupProgress::PreAuthStartupCompleted || !answer || !answer->Error) {
        co_return ValidationResult::Valid();
    }
    if (!AuthorizationManager::IsLoggedIn()) {
        co_return Invalid();
    }
    switch (answer->Error->NorkaCode) {
    case ErrorCodes::JWT_EXPIRED:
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
    const JwtRefreshResult refresh = co_await AuthorizationService::Instance()->GroupedRefreshJwtAsync(
        request->JWT(), AuthorizationManager::RefreshJwt());
    // New tokens must not bring back a user who has signed out meanwhile.
    if (!refresh.Succeeded() || !AuthorizationManager::IsLoggedIn()) {
        co_return Invalid();
    }
    AuthorizationManager::UpdateJwt(refresh.Data->Data, true);
    co_return ValidationResult().TagAsRequiresResend();
}

} // namespace Vexlin
