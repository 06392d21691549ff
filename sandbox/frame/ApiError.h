#pragma once

#include <QString>

#include <stdexcept>

namespace Vexlin::Sandbox {

namespace HttpStatus {
constexpr int Ok = 200;
constexpr int NotModified = 304;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int PayloadTooLarge = 413;
constexpr int TooManyRequests = 429;
constexpr int HeaderFieldsTooLarge = 431;
constexpr int InternalError = 500;
constexpr int Unavailable = 503;
} // namespace HttpStatus

/// The error codes that all services share. A service keeps its own beside its endpoints.
namespace ErrorCode {
constexpr int Forbidden = 403;
constexpr int InternalError = 500;
constexpr int ModelValidation = 10001;
constexpr int NotImplemented = 10002;
constexpr int JwtExpired = 10004;
constexpr int NotFoundInDatabase = 10005;
constexpr int RefreshJwtExpired = 10006;
constexpr int MaintenanceMode = 10007;
constexpr int NotEnoughCardInstances = 10010;
constexpr int NotEnoughCurrency = 10011;
constexpr int MissingField = 10012;
constexpr int ForceUpdate = 10013;
} // namespace ErrorCode

/// Refuses a request. Whatever the request has changed so far is undone.
struct ApiError : std::runtime_error {
    ApiError(int code, const QString& message, int status = HttpStatus::BadRequest)
        : std::runtime_error(message.toStdString()), code(code), status(status) {}

    static ApiError Invalid(const QString& message) { return {ErrorCode::ModelValidation, message}; }

    static ApiError Forbidden(const QString& message) {
        return {ErrorCode::Forbidden, message, HttpStatus::Forbidden};
    }

    static ApiError NotFound(const QString& message) {
        return {ErrorCode::NotFoundInDatabase, message, HttpStatus::NotFound};
    }

    int code;
    int status;
};

} // namespace Vexlin::Sandbox
