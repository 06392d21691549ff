#pragma once

#include "core/network/validation/IValidator.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

#include <vector>

namespace Vexlin {

/// Runs the chain of validators for the send loop, up to the first that objects or throws. Requests that are
/// sent before its start pass unchecked.
class ValidationManager : public StartupSingleton<ValidationManager>, public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override;

    Task<ValidationResult> ValidateRequestAsync(const WebRequestPtr& request);
    Task<ValidationResult> ValidateResponseAsync(const WebRequestPtr& request, const ResponsePtr<>& answer);

private:
    using Check = std::function<Task<ValidationResult>(IValidator&)>;

    Task<ValidationResult> RunChain(Check check);

    std::vector<std::unique_ptr<IValidator>> validators;
};

} // namespace Vexlin
