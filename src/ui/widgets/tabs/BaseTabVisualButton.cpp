/*
 * Listens to a tab item and hands the name of each new state to the property fields found on the
 * same object. The fields are gathered once, in Awake, before the subscription that uses them, and
 * OnDestroy ends that subscription.
 */
#include "ui/widgets/tabs/BaseTabVisualButton.h"

#include "ui/fields/PropertyField.h"
#include "ui/widgets/tabs/BaseTabItem.h"

#include <QMetaEnum>

namespace Vexlin {

void BaseTabVisualButton::Awake() {
    visualPropertyFields = GetComponents<Fields::PropertyField>();
    if (!myBaseTabItem) {
        myBaseTabItem = GetComponent<BaseTabItem>();
    }
    if (!myBaseTabItem) {
        return;
    }
    myBaseTabItem->SubscribeToOnStateChange(this, [this](BaseTabItem::TabState state) {
        // The name is the enumerator's own spelling, so renaming a TabState value also changes
        // what fields and templates receive.
        Apply(QMetaEnum::fromType<BaseTabItem::TabState>().valueToKey(static_cast<int>(state)));
    });
}

void BaseTabVisualButton::Apply(const QString& state) {
    SetStateName(state);
    for (const Ref<Fields::PropertyField>& field : std::as_const(visualPropertyFields)) {
        if (field) {
            // Not awaited: a look that takes time must not hold the next state back.
            field->SetValue(state);
        }
    }
}

void BaseTabVisualButton::OnDestroy() {
    if (myBaseTabItem) {
        myBaseTabItem->UnSubscribeToOnStateChange(this);
    }
}

} // namespace Vexlin
