/*
 * Logs a value that did not convert, on behalf of the templates in the header, which then return
 * nothing.
 */
#include "core/config/ConvertUtility.h"

#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin {

void ConvertUtility::Report(const char* operation, const QString& key, const std::type_info& type,
                            const Value& entry, const FormatError& failure) {
    // Placeholders go by number: {4} prints the operation first although it is passed last.
    EngineLog::Error(Format("ConvertUtility.{4}() key={0} type={1} val={2} exception={3}", key,
                            FullTypeName(type), entry, failure.what(), operation));
}

} // namespace Vexlin
