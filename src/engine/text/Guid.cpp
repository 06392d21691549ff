/*
 * Takes a random UUID from Qt and leaves off the braces.
 */
#include "engine/text/Guid.h"

#include <QUuid>

namespace Vexlin {

QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace Vexlin
