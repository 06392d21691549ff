/*
 * Describes and logs escaped exceptions, then tells an optional handler; cancellations are dropped
 * before either.
 */
#include "engine/events/Guard.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/text/TypeName.h"

#include <atomic>

namespace Vexlin {
namespace {

// Atomic, since one thread may set it while another reports.
std::atomic<void (*)(const std::exception_ptr&)> unhandledExceptionHandler = nullptr;

} // namespace

QString DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        // Throwing it again is how its type and message are reached, as the pointer itself exposes
        // neither.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return FullTypeName(typeid(exception)) + ": " + QString::fromUtf8(exception.what());
    } catch (...) {
        return "An exception of unknown type";
    }
}

void ReportException(const std::exception_ptr& error) {
    if (IsCancellation(error)) {
        return;
    }
    EngineLog::Write(EngineLog::Level::Exception, DescribeException(error));
    // Loaded once, so the pointer tested is the one called even if it is replaced in between.
    if (const auto handler = unhandledExceptionHandler.load()) {
        handler(error);
    }
}

void SetUnhandledExceptionHandler(void (*handler)(const std::exception_ptr& error)) {
    unhandledExceptionHandler = handler;
}

} // namespace Vexlin
