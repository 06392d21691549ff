#include "engine/objects/Ref.h"

#include "engine/text/TypeName.h"

namespace Vexlin {

EmptyReference::EmptyReference(const QString& what)
    : std::logic_error((what + " is empty or has been destroyed.").toStdString()) {}

EmptyReference::EmptyReference(const std::type_info& pointerType)
    : EmptyReference("A reference to " + FullTypeName(pointerType).chopped(1)) {}

} // namespace Vexlin
