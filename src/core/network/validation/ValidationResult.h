#pragma once

namespace Vexlin {

/// A validator's verdict. Either tag ends the chain of validators.
class ValidationResult {
public:
    static constexpr ValidationResult Valid() { return {}; }

    /// Only recorded: neither a request nor an answer is refused for it.
    bool Invalid() const { return invalid; }
    /// The request must go out (again) with fresh headers.
    bool Resend() const { return resend; }

    ValidationResult& TagAsInvalid() {
        invalid = true;
        return *this;
    }

    ValidationResult& TagAsRequiresResend() {
        resend = true;
        return *this;
    }

private:
    bool invalid = false;
    bool resend = false;
};

} // namespace Vexlin
