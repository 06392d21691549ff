#pragma once

#include "core/network/validation/IValidator.h"

#include <QSet>

namespace Vexlin {

/// Keeps the session alive without the features noticing: it renews an expired token and has the request sent
/// again, and ends the session when that is no longer possible. It leaves start-up's own sign-in alone.
class JWTValidator : public IValidator {
public:
    Task<ValidationResult> ValidateRequestAsync(WebRequestPtr request) override;
    Task<ValidationResult> ValidateResponseAsync(WebRequestPtr request, ResponsePtr<> answer) override;

private:
    static Task<ValidationResult> RefreshExpiredJwtAsync(WebRequestPtr request);

    /// Every token that the server has called expired.
    QSet<QString> expiredJwtSet;
};

} // namespace Vexlin
