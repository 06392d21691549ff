/*
 * Derives one side of an item from the other, or both from its parent, when the mode, the ratio or
 * the item's size changes. These triggers all end in Fit, whose own writes can resize the item and
 * call it again; the `fitting` flag ends that circle. FitToParent serves the two modes that
 * measure the parent.
 */
#include "engine/geometry/AspectRatioFitter.h"

#include "engine/geometry/RectTransform.h"

#include <QScopedValueRollback>

namespace Vexlin {

AspectRatioFitter::AspectRatioFitter(QObject* parent) : Component(parent) {
    connect(this, &AspectRatioFitter::modeChanged, this, &AspectRatioFitter::Fit);
    connect(this, &AspectRatioFitter::aspectRatioChanged, this, &AspectRatioFitter::Fit);
}

void AspectRatioFitter::Awake() {
    RectTransform::Of(this)->Resized.Add(this, &AspectRatioFitter::Fit);
}

void AspectRatioFitter::OnEnable() {
    Fit();
}

void AspectRatioFitter::Fit() {
    // The ratio is a divisor below, so zero, negative, infinite and NaN values leave the size as
    // it was.
    if (fitting || !IsActiveAndEnabled() || !std::isfinite(AspectRatio()) || AspectRatio() <= 0) {
        return;
    }
    const QScopedValueRollback guard(fitting, true);
    QQuickItem* item = Item();
    switch (AspectMode()) {
    case Mode::None:
        break;
    case Mode::WidthControlsHeight:
        item->setImplicitHeight(item->width() / AspectRatio());
        item->setHeight(item->implicitHeight());
        break;
    case Mode::HeightControlsWidth:
        item->setImplicitWidth(item->height() * AspectRatio());
        item->setWidth(item->implicitWidth());
        break;
    case Mode::FitInParent:
    case Mode::EnvelopeParent:
        FitToParent();
        break;
    }
}

void AspectRatioFitter::FitToParent() {
    if (!Item()->parentItem()) {
        return;
    }
    const Vector2 room(Item()->parentItem()->size());
    // A 200 by 100 parent at ratio 1 is the wider one: FitInParent takes its height and gives 100
    // by 100, EnvelopeParent takes its width and gives 200 by 200.
    const bool roomIsWider = room.x > room.y * AspectRatio();
    const bool takesHeight = roomIsWider == (AspectMode() == Mode::FitInParent);

    // Stretched anchors make every resize of the parent a resize of the object, which fits it again.
    const Ref<RectTransform> rect = RectTransform::Of(this);
    rect->Stretch();
    rect->SetSize(takesHeight ? Vector2(room.y * AspectRatio(), room.y)
                              : Vector2(room.x, room.x / AspectRatio()));
}

} // namespace Vexlin
