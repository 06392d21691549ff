#include "core/session/AuthorizationService.h"

#include "core/account/LegacyAccountRecords.h"
#include "core/config/ConfigManager.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/SessionPorts.h"
#include "engine/events/EngineLog.h"
#include "platform/device/Device.h"

namespace Vexlin {
namespace {

using namespace AuthorizationData;

constexpr int DefaultTimeoutSeconds = 30;
constexpr int GenerateJwtAttempts = 3;
constexpr auto RefreshingLine = "Refreshing an expired session token";

template <class T>
VexlinWebRequest<Response<T>> CreatePost(const char* endpoint, const auto& request,
                                         std::optional<int> timeout = {}) {
    const int seconds = timeout.value_or(
        ConfigManager::Get(ConfigSection::UI, "ConvertAnonymousUserTimeoutSec", DefaultTimeoutSeconds));
    return NetworkUtility::CreatePostWebRequest<Response<T>>(endpoint, request, Server::Drovel, seconds);
}

template <class T>
Task<ResponsePtr<T>> Send(VexlinWebRequest<Response<T>> request, CancellationToken token = {}) {
    co_return (co_await request.SendAsync(token)).Response;
}

/// Sends a GET, and gives null after showing the server-error popup if it fails.
template <class T>
Task<ResponsePtr<T>> GetOrShowError(const char* endpoint, QString description, CancellationToken token = {}) {
    const auto result =
        co_await NetworkUtility::CreateGetWebRequest<Response<T>>(endpoint, Server::Drovel).SendAsync(token);
    if (result.Response && !result.Response->Error && !result.Info->IsHttpError()) {
        co_return result.Response;
    }
    if (!result.IsCancelled && SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(result, description);
    }
    co_return nullptr;
}

VexlinWebRequest<Response<JwtData>> CreateJwtPost() {
    return CreatePost<JwtData>(AuthorizationService::CreateJwtEndpoint,
                               CreateJwtRequest{.UserName = NorkaPlayerPrefs::p_Name});
}

void FillLanguages(auto& request) {
    const QString chosen = AppSettings::language;
    request.DeviceLang = Device::Language();
    request.AppLang = chosen.isEmpty() ? request.DeviceLang : chosen;
}

} // namespace

AuthorizationService::AuthorizationService()
    : sessionRefresh(&RefreshJwt, GroupedJwtRefresh::Answers::Kept),
      editionRefresh(&RefreshQuennelJwt, GroupedJwtRefresh::Answers::NotKept) {}

Task<JwtResponse> AuthorizationService::SignIn(DrovelLoginRequest request) {
    FillLanguages(request);
    return Send(CreatePost<JwtData>(LoginEndpoint, request));
}

Task<JwtResponse> AuthorizationService::RegisterGuest() {
    DrovelLoginRequest request;
    FillLanguages(request);
    return Send(CreatePost<JwtData>(RegisterGuestEndpoint, request));
}

Task<JwtResponse> AuthorizationService::RegisterUser(const DrovelRegisterUserRequest& request) {
    const auto body = ShallowCopyOf(request);
    FillLanguages(*body);
    return Send(CreatePost<JwtData>(RegisterUserEndpoint, *body));
}

Task<AuthorizationService::ValidationResponse>
AuthorizationService::ValidateUsername(const ValidateUsernameRequest& request) {
    return Send(CreatePost<ValidateResponse>(ValidateUsernameEndpoint, request));
}

Task<AuthorizationService::ValidationResponse>
AuthorizationService::ValidateEmail(const ValidateEmailRequest& request) {
    return Send(CreatePost<ValidateResponse>(ValidateEmailEndpoint, request));
}

Task<ResponsePtr<UserExistsResponse>>
AuthorizationService::CheckIfUserExists(const UserExistsRequest& request, std::optional<int> timeout) {
    return Send(CreatePost<UserExistsResponse>(UserExistsEndpoint, request, timeout));
}

Task<bool> AuthorizationService::SendVerificationEmail() {
    const auto answer = co_await GetOrShowError<SendVerificationData::ResponseData>(
        ResendEmailVerificationEndPoint, "failed to send email verification");
    co_return answer != nullptr;
}

Task<JwtResponse> AuthorizationService::CreateJwt() {
    return Send(CreateJwtPost());
}

Task<std::optional<JwtData>>
AuthorizationService::GenerateJwt(std::function<void(const std::optional<JwtData>&)> callback) {
    ResponseInfo<Response<JwtData>> result;
    std::optional<JwtData> tokens;
    for (int attempt = 0; attempt < GenerateJwtAttempts && !tokens; ++attempt) {
        result = co_await CreateJwtPost().SendAsync();
        if (result.Response && result.Response->IsSuccessWithData()) {
            tokens = result.Response->Data;
        }
    }
    if (!tokens && SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(result, "AuthorizationService failed to setup JWT");
    }
    if (callback) {
        callback(tokens);
    }
    co_return tokens;
}

Task<JwtRefreshResult> AuthorizationService::GroupedRefreshJwtAsync(const QString& expiredJwt,
                                                                    const QString& refreshJwt,
                                                                    const CancellationToken& token) {
    return sessionRefresh.RefreshAsync({expiredJwt, refreshJwt}, token);
}

Task<JwtRefreshResult> AuthorizationService::GroupedRefreshQuennelJwtAsync(const QString& expiredJwt,
                                                                           const QString& refreshJwt,
                                                                           const CancellationToken& token) {
    return editionRefresh.RefreshAsync({expiredJwt, refreshJwt}, token);
}

Task<JwtResponse> AuthorizationService::RefreshJwt(JwtRequestInfo tokens, CancellationToken token) {
    EngineLog::Info(RefreshingLine);
    return Send(CreatePost<JwtData>(RefreshJwtEndpoint, RefreshJwtRequest{.RefreshToken = tokens.RefreshJwt}),
                token);
}

Task<JwtResponse> AuthorizationService::RefreshQuennelJwt(JwtRequestInfo, CancellationToken token) {
    EngineLog::Info(RefreshingLine);
    return GetOrShowError<JwtData>(QuennelAppJWTEndpoint, "AuthorizationService failed to refresh JWT",
                                   token);
}

} // namespace Vexlin
