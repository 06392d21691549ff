#pragma once

#include <QString>

#include <typeinfo>

namespace Vexlin {

/// "Vexlin::Store::Product"
QString FullTypeName(const std::type_info& type);
/// "Product": without namespaces, outer classes and template arguments.
QString TypeName(const std::type_info& type);

template <class T>
QString FullTypeName() {
    return FullTypeName(typeid(T));
}

template <class T>
QString TypeName() {
    return TypeName(typeid(T));
}

} // namespace Vexlin
