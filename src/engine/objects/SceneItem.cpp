#include "engine/objects/SceneItem.h"

#include "engine/objects/Lifecycle.h"

namespace Vexlin {

SceneItem::SceneItem(QQuickItem* parent) : QQuickItem(parent), Behaviour(this) {
    // One that is made in C++ has no componentComplete to wake it.
    Lifecycle::RefreshSoon(*this);
}

SceneItem::~SceneItem() {
    Lifecycle::ForgetItem(this);
}

void SceneItem::classBegin() {
    QQuickItem::classBegin();
    BeginAuthoring();
}

void SceneItem::componentComplete() {
    QQuickItem::componentComplete();
    EndAuthoring();
}

} // namespace Vexlin
