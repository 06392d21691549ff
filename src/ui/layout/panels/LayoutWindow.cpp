/*
 * Awake ties the rectangle's resize event and its item's x and y signals to one flag. Update
 * clears the flag before raising, so a change made by a listener is announced in the next frame.
 */
#include "ui/layout/panels/LayoutWindow.h"

namespace Vexlin {

Ref<RectTransform> LayoutWindow::GetRectTransform() const {
    if (!rt) {
        rt = RectTransform::Of(Object());
    }
    return rt;
}

void LayoutWindow::Awake() {
    const Ref<RectTransform> window = GetRectTransform();
    window->Resized.Add(this, &LayoutWindow::MarkChanged);
    Connect(window->Item(), &QQuickItem::xChanged, this, &LayoutWindow::MarkChanged);
    Connect(window->Item(), &QQuickItem::yChanged, this, &LayoutWindow::MarkChanged);
}

void LayoutWindow::Update() {
    if (std::exchange(rectTransformHasChanged, false)) {
        WindowResized.Raise(GetRectTransform());
    }
}

} // namespace Vexlin
