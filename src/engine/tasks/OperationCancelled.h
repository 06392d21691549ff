#pragma once

#include <exception>

namespace Vexlin {

/// Thrown by awaiting a cancelled task. Left uncaught, it cancels the waiting task too and is never logged.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

bool IsCancellation(const std::exception_ptr& error);

} // namespace Vexlin
