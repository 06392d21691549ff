#include "ui/widgets/tabs/BaseTabVisualButton.h"

#include "ui/widgets/tabs/BaseTabItem.h"

#include <QMetaEnum>

namespace Vexlin {

void BaseTabVisualButton::Awake() {
    if (!myBaseTabItem) {
        myBaseTabItem = GetComponent<BaseTabItem>();
    }
    if (!myBaseTabItem) {
        return;
    }
    myBaseTabItem->SubscribeToOnStateChange(this, [this](BaseTabItem::TabState state) {
        SetStateName(QMetaEnum::fromType<BaseTabItem::TabState>().valueToKey(static_cast<int>(state)));
    });
}

void BaseTabVisualButton::OnDestroy() {
    if (myBaseTabItem) {
        myBaseTabItem->UnSubscribeToOnStateChange(this);
    }
}

} // namespace Vexlin
