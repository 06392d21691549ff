/*
 * Builds the message of an empty reference and reads the record by which references tell objects
 * apart.
 */
#include "engine/objects/Ref.h"

#include "engine/text/TypeName.h"

#include <QtCore/private/qobject_p.h>

namespace Vexlin {

EmptyReference::EmptyReference(const QString& what)
    : std::logic_error((what + " is empty or has been destroyed.").toStdString()) {}

// The type is a pointer's, so the last character dropped is its "*".
EmptyReference::EmptyReference(const std::type_info& pointerType)
    : EmptyReference("A reference to " + FullTypeName(pointerType).chopped(1)) {}

namespace Detail {

const void* LifeRecordOf(const QObject* object) {
    // Null too until a first guard creates the record, so `Ref` must initialise its guard before
    // this.
    return object ? QObjectPrivate::get(object)->sharedRefcount.loadRelaxed() : nullptr;
}

} // namespace Detail

} // namespace Vexlin
