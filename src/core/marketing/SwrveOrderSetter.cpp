/*
 * Moves the objects named in a comma-separated list to sibling positions counted from 0, ignoring
 * case and white space in the list.
 */
#include "core/marketing/SwrveOrderSetter.h"

#include <QRegularExpression>

namespace Vexlin {

void SwrveOrderSetter::SetObjectOrder(const QHash<QString, Ref<SceneObject>>& objectsToOrder,
                                      const QString& order) {
    if (order.trimmed().isEmpty()) {
        return;
    }
    static const QRegularExpression whiteSpace(R"(\s)");
    // The names are lowered before the lookup, so the keys of the hash must be lower case.
    const QStringList names = QString(order).remove(whiteSpace).toLower().split(',');
    int position = 0;
    for (const QString& name : names) {
        const Ref<SceneObject> object = objectsToOrder.value(name);
        if (object) {
            // Unknown names use up no position: "Google, other, facebook" with no object for
            // "other" gives 0 and 1.
            object->SetSiblingIndex(position++);
        }
    }
}

} // namespace Vexlin
