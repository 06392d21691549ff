/*
 * Copies property values between two objects of the same class through Qt's meta-object system.
 */
#include "ui/utility/ComponentExtensions.h"

#include "core/logging/VELog.h"

#include <QMetaProperty>

namespace Vexlin::ComponentExtensions {

void Copy(QObject& component, const QObject& other) {
    const QMetaObject* type = component.metaObject();
    if (type != other.metaObject()) {
        return;
    }
    // Starting at propertyOffset leaves out inherited properties. A failed write is logged and the
    // loop goes on with the next one.
    for (int index = type->propertyOffset(); index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        if (property.isWritable() && !property.write(&component, property.read(&other))) {
            VELog::LogError(QString("Failed to copy \"%1\".").arg(property.name()));
        }
    }
}

} // namespace Vexlin::ComponentExtensions
