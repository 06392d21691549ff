#pragma once

#include "ui/widgets/attach/OrderedAttachPanelWidget.h"

namespace Vexlin {

/// One named place of an OrderedAttachPanel, which keeps its widgets in the order of their priorities.
class OrderedAttachPointData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    const QString& Key() const { return key; }
    void Add(const Ref<OrderedAttachPanelWidget>& widget);
    void Forget() { widgets.clear(); }

private:
    AUTHORED(QString, key);
    AUTHORED_REF(SceneObject, attach);
    /// Makes the widgets fill the place.
    AUTHORED(bool, stretch, false);
    /// Puts the highest priority first.
    AUTHORED(bool, invertOrder, false);
    QList<Ref<OrderedAttachPanelWidget>> widgets;
};

} // namespace Vexlin
