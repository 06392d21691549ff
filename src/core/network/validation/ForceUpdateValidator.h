#pragma once

#include "core/network/validation/IValidator.h"

namespace Vexlin {

/// Watches the answers for word that this version of the app is too old. It never objects to one.
class ForceUpdateValidator : public BaseValidator {
public:
    Task<ValidationResult> ValidateResponseAsync(WebRequestPtr request, ResponsePtr<> answer) override;
};

} // namespace Vexlin
