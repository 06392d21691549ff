#include "ui/widgets/attach/OrderedAttachPointData.h"

#include "engine/geometry/LayoutGroup.h"
#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin {

void OrderedAttachPointData::Add(const Ref<OrderedAttachPanelWidget>& widget) {
    const Ref<SceneObject> object = widget->Object();
    // Asked of each widget here at every attach, so of the items, without a handle made for each parent.
    const SceneObject* const place = attach.Get();
    const auto standsHere = [place](const SceneObject& other) {
        return place ? other.Item()->parentItem() == place->Item() : !other.Parent();
    };
    // A widget that still stands in its place, as those of a card rebuilt in place do, stays there as its
    // attach left it: in its order, unscaled and placed.
    const bool inPlace = standsHere(*object) && widgets.contains(widget);
    widgets.removeIf([&](const auto& other) {
        return !other || (other == widget && !inPlace) || !standsHere(*other->Object());
    });
    if (inPlace) {
        return;
    }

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
