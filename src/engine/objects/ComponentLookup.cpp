#include "engine/objects/ComponentLookup.h"

#include "engine/objects/Component.h"
#include "engine/objects/Lifecycle.h"

#include <QQuickItem>

namespace Vexlin {
namespace {

/// Shows the visitor the components of an item in the order of `Lifecycle::ComponentsOf`, until it returns
/// true, without making their list: the pointer and the transforms look up components at every frame.
bool VisitComponents(const QObject* holder, const std::function<bool(QObject*)>& visitor) {
    for (QObject* child : holder->children()) {
        // An item is never a component, and what lies under it is its own.
        if (child->isQuickItemType()) {
            continue;
        }
        if (auto* const component = qobject_cast<Component*>(child); component && visitor(component)) {
            return true;
        }
        if (!child->children().isEmpty() && VisitComponents(child, visitor)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool ComponentLookup::Visit(QQuickItem* item, Reach reach, const Visitor& visitor) {
    if (!item) {
        return false;
    }
    if (visitor(item) || VisitComponents(item, visitor)) {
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
