#include "engine/objects/AuthoredRef.h"

#include "engine/events/EngineLog.h"
#include "engine/text/TypeName.h"

namespace Vexlin::Detail {

void ReportWrongType(const char* field, const QObject* given, const std::type_info& wantedPointer) {
    EngineLog::Error(QString("The authored field \"%1\" needs a %2, but was given the %3 \"%4\".")
                         .arg(field, FullTypeName(wantedPointer).chopped(1), given->metaObject()->className(),
                              given->objectName()));
}

} // namespace Vexlin::Detail
