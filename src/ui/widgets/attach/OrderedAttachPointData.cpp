#include "ui/widgets/attach/OrderedAttachPointData.h"

#include "engine/geometry/LayoutGroup.h"
#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin {

void OrderedAttachPointData::Add(const Ref<OrderedAttachPanelWidget>& widget) {
    widgets.removeIf([&](const auto& other) {
        return !other || other == widget || other->Object()->Parent() != attach.GetRef();
    });

    const Ref<SceneObject> object = widget->Object();
    const Ref<RectTransform> rect = RectTransform::Of(object);
    object->SetParent(attach);
    object->SetAsLastSibling();
    rect->SetLocalScale(Vector2::One());
    rect->SetLocalEulerAngles({});
    // A widget that is not stretched keeps the size of its content.
    if (stretch) {
        rect->Stretch();
    } else if (!LayoutGroup::IsArranged(object->Item())) {
        rect->SetAnchoredPosition({});
    }

    const auto next = std::ranges::find_if(widgets, [&](const auto& other) {
        return invertOrder ? other->Priority() < widget->Priority() : other->Priority() > widget->Priority();
    });
    if (next != widgets.end()) {
        object->SetSiblingIndex((*next)->Object()->SiblingIndex());
    } else if (invertOrder && widgets.isEmpty()) {
        object->SetAsFirstSibling();
    }
    widgets.insert(next, widget);
}

} // namespace Vexlin
