/*
 * Hands each widget to the attach point whose key equals its own. The points keep the widgets, so
 * Clear works through them.
 */
#include "ui/widgets/attach/OrderedAttachPanel.h"

#include "core/logging/VELog.h"

namespace Vexlin {

void OrderedAttachPanel::Attach(const QList<Ref<OrderedAttachPanelWidget>>& widgets) {
    for (const Ref<OrderedAttachPanelWidget>& widget : widgets) {
        Attach(widget);
    }
}

void OrderedAttachPanel::Attach(const Ref<OrderedAttachPanelWidget>& widget) {
    if (const Ref<OrderedAttachPointData> point = FindPoint(widget->Key())) {
        point->Add(widget);
    } else {
        // A widget without a point is skipped, and the rest of a list is still attached.
        VELog::LogError("Failed to find attach point [" + widget->Key() + "]");
    }
}

void OrderedAttachPanel::Clear() {
    for (const Ref<OrderedAttachPointData>& point : attachPoints) {
        point->Forget();
    }
}

Ref<OrderedAttachPointData> OrderedAttachPanel::FindPoint(const QString& key) const {
    Ref<OrderedAttachPointData> found;
    for (const Ref<OrderedAttachPointData>& point : attachPoints) {
        if (point->Key() == key) {
            // No early exit: with keys a, b, a the third point wins.
            found = point;
        }
    }
    return found;
}

} // namespace Vexlin
