#pragma once

#include "core/network/VexlinWebRequestBase.h"

namespace Vexlin {

/// A check that every request passes before it is sent and after it is answered.
class IValidator {
public:
    virtual ~IValidator() = default;

    virtual Task<ValidationResult> ValidateRequestAsync(WebRequestPtr request) = 0;

    /// `answer` is null when the body did not parse, or is no envelope.
    virtual Task<ValidationResult> ValidateResponseAsync(WebRequestPtr request, ResponsePtr<> answer) = 0;
};

/// Accepts everything; a validator overrides the check that it has a say in.
class BaseValidator : public IValidator {
public:
    Task<ValidationResult> ValidateRequestAsync(WebRequestPtr) override {
        co_return ValidationResult::Valid();
    }

    Task<ValidationResult> ValidateResponseAsync(WebRequestPtr, ResponsePtr<>) override {
        co_return ValidationResult::Valid();
    }
};

} // namespace Vexlin
