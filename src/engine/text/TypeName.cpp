#include "engine/text/TypeName.h"

#include <QRegularExpression>

#include <boost/core/demangle.hpp>

namespace Vexlin {

QString FullTypeName(const std::type_info& type) {
    return QString::fromStdString(boost::core::demangle(type.name()));
}

QString TypeName(const std::type_info& type) {
    static const QRegularExpression templateArguments("<(?:[^<>]++|(?R))*>");
    return FullTypeName(type).remove(templateArguments).section("::", -1);
}

} // namespace Vexlin
