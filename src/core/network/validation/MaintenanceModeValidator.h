#pragma once

#include "core/network/validation/IValidator.h"

namespace Vexlin {

/// Watches the answers for a back end under maintenance. It never objects to one.
class MaintenanceModeValidator : public BaseValidator {
public:
    Task<ValidationResult> ValidateResponseAsync(WebRequestPtr request, ResponsePtr<> answer) override;
};

} // namespace Vexlin
