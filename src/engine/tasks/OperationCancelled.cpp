/*
 * Tells cancellation from other errors by rethrowing `error`, which must not be null, and catching
 * it by type.
 */
#include "engine/tasks/OperationCancelled.h"

namespace Vexlin {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Vexlin
