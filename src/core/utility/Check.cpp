/*
 * Logs the warning for a failed Check, naming the owner's type and the setting.
 */
#include "core/utility/Check.h"

#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin {

void WarnOfInvalidValue(const std::type_info& owner, const QString& name) {
    EngineLog::Warning(Format("{0} has invalid '{1}' value", TypeName(owner), name));
}

} // namespace Vexlin
