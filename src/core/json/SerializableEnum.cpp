/*
 * Reports a text that names no enumerator, then searches the enum's table for the number that
 * stands in for it.
 */
#include "core/json/SerializableEnum.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "platform/crashes/CrashReporter.h"

#include <algorithm>

namespace Vexlin {

qint64 SubstituteEnumerator(const QString& text, const std::type_info& type, const EnumTable& table) {
    const QString message =
        Format("Failure to deserialize value '{0}' for enum {1}", text, FullTypeName(type));
    VELog::LogError(message);
    CrashReporter::Report(FormatError(message));
    // Negative enumerators come last, so that "unknown = -1" is not what stands in.
    const auto first = std::ranges::min_element(table.Entries(), {}, [](const EnumTable::Entry& entry) {
        // As unsigned, -1 becomes the largest 64-bit number, so among -1, 0 and 3 the 0 wins.
        return static_cast<quint64>(entry.number);
    });
    // An empty table gives 0.
    return first == table.Entries().end() ? 0 : first->number;
}

} // namespace Vexlin
