/*
 * Answers whether controls may react, and tells them when that answer may have changed.
 * AllowsInteraction walks outwards from an item each time it is asked, while NotifyControls walks
 * inwards through the group's whole subtree and calls the listeners, parents before children. The
 * opacity is kept by the item itself.
 */
#include "engine/geometry/CanvasGroup.h"

#include "engine/geometry/Maths.h"
#include "engine/objects/SafeCast.h"

namespace Vexlin {
namespace {

void NotifyTree(QQuickItem* item) {
    if (auto* listener = SafeCast<ICanvasGroupListener>(item)) {
        listener->OnCanvasGroupChanged();
    }
    for (QQuickItem* child : item->childItems()) {
        NotifyTree(child);
    }
}

} // namespace

CanvasGroup::CanvasGroup(QObject* parent) : Component(parent) {
    connect(this, &CanvasGroup::interactableChanged, this, &CanvasGroup::NotifyControls);
    connect(this, &CanvasGroup::ignoreParentGroupsChanged, this, &CanvasGroup::NotifyControls);
}

float CanvasGroup::Alpha() const {
    return static_cast<float>(Item()->opacity());
}

void CanvasGroup::SetAlpha(float alpha) {
    Item()->setOpacity(Maths::Clamp01(alpha));
    Q_EMIT alphaChanged();
}

CanvasGroup* CanvasGroup::On(const QQuickItem* item) {
    // The first group found decides: if it is disabled, the item counts as having none.
    auto* group = item->findChild<CanvasGroup*>(QString(), Qt::FindDirectChildrenOnly);
    return group && group->IsEnabled() ? group : nullptr;
}

bool CanvasGroup::AllowsInteraction(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        const CanvasGroup* group = On(item);
        // The nearest group that forbids interaction or ignores its parents settles the answer;
        // other groups pass the question outwards.
        if (group && (!group->Interactable() || group->IgnoreParentGroups())) {
            return group->Interactable();
        }
    }
    return true;
}

void CanvasGroup::OnEnable() {
    if (!Interactable()) {
        NotifyControls();
    }
}

void CanvasGroup::OnDisable() {
    if (!Interactable()) {
        NotifyControls();
    }
}

void CanvasGroup::NotifyControls() {
    Guarded([this] { NotifyTree(Item()); });
}

} // namespace Vexlin
