#include "engine/text/TypeName.h"

#include <QRegularExpression>

#include <boost/core/demangle.hpp>

namespace Vexlin {

QString FullTypeName(const std::type_info& type) {
    // QML makes its objects as a wrapper class around the registered one, which is the one meant.
    static const QString qmlWrapper = "QQmlPrivate::QQmlElement<";
    const QString name = QString::fromStdString(boost::core::demangle(type.name()));
    return name.startsWith(qmlWrapper) && name.endsWith('>') ? name.sliced(qmlWrapper.size()).chopped(1)
                                                             : name;
}

QString TypeName(const std::type_info& type) {
    static const QRegularExpression templateArguments("<(?:[^<>]++|(?R))*>");
    return FullTypeName(type).remove(templateArguments).section("::", -1);
}

} // namespace Vexlin
