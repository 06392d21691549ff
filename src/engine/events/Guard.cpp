#include "engine/events/Guard.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/OperationCancelled.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vexlin {

QString DescribeException(const std::exception_ptr& error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return TypeName(typeid(exception)) + ": " + QString::fromUtf8(exception.what());
    } catch (...) {
        return "An exception of unknown type";
    }
}

void ReportException(const std::exception_ptr& error) {
    if (!IsCancellation(error)) {
        EngineLog::Write(EngineLog::Level::Exception, DescribeException(error));
    }
}

QString TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

} // namespace Vexlin
