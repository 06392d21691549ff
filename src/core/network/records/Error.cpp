#include "core/network/records/Error.h"

#include "engine/text/Format.h"

namespace Vexlin {

QString ErrorCode::ToString() const {
    return Format("CodeType={0} Code={1} Title={2} Message={3}", CodeType, Code, Title, Message);
}

bool Error::IsClockError() const {
    return CustomMessage ==
           "This request was received too long after its create and could have been tampered with";
}

QString Error::ToString() const {
    return Format("Code=[{0}] NorkaCode={1} Reason={2} CustomMessage={3}",
                  Code ? Code->ToString() : QString(), NorkaCode, Reason, CustomMessage);
}

} // namespace Vexlin
