#pragma once

#include "engine/objects/SceneObject.h"

#include <QHash>

namespace Vexlin {

/// Puts named objects in an order that the marketing service chose, such as "google, facebook".
struct SwrveOrderSetter {
    /// Each listed name found moves to the next sibling place from the first on; the others follow as they
    /// were.
    static void SetObjectOrder(const QHash<QString, Ref<SceneObject>>& objectsToOrder, const QString& order);
};

} // namespace Vexlin
