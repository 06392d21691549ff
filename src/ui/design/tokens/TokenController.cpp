/*
 * Logs that a token's record was not found, under the subclass's name without its namespace.
 */
#include "ui/design/tokens/TokenController.h"

#include "core/logging/VELog.h"

namespace Vexlin {

void SaffelControllerBase::ReportMissingValue() const {
    const QString name = QString(metaObject()->className()).section("::", -1);
    VELog::LogError("!!! " + name + " SET DATA FAILED !!!");
}

} // namespace Vexlin
