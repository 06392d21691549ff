#include "engine/objects/ComponentLookup.h"

#include "engine/objects/Component.h"
#include "engine/objects/Lifecycle.h"

#include <QQuickItem>

namespace Vexlin {

bool ComponentLookup::Visit(QQuickItem* item, Reach reach, const Visitor& visitor) {
    if (!item) {
        return false;
    }
    if (visitor(item) || std::ranges::any_of(Lifecycle::ComponentsOf(item), std::cref(visitor))) {
        return true;
    }
    if (reach == Reach::Own) {
        return false;
    }
    if (reach == Reach::Ancestors) {
        return Visit(item->parentItem(), reach, visitor);
    }
    return std::ranges::any_of(item->childItems(), [&](QQuickItem* child) {
        return (reach == Reach::Descendants || SceneObject::IsActive(child)) && Visit(child, reach, visitor);
    });
}

void ComponentLookup::Attach(QObject* component) {
    component->setParent(Item());
    if (auto* const behaviour = dynamic_cast<Behaviour*>(component)) {
        Lifecycle::Refresh(*behaviour);
    }
}

} // namespace Vexlin
