#pragma once

#include "ui/widgets/attach/OrderedAttachPointData.h"

namespace Vexlin {

/// Puts widgets under the attach points that they name, which are declared inside it.
class OrderedAttachPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "attachPoints")

public:
    void Attach(const QList<Ref<OrderedAttachPanelWidget>>& widgets);
    void Attach(const Ref<OrderedAttachPanelWidget>& widget);
    /// Forgets the widgets, and leaves them where they are.
    void Clear();

private:
    /// Of two points with one key, the later counts.
    Ref<OrderedAttachPointData> FindPoint(const QString& key) const;

    AUTHORED_LIST(OrderedAttachPointData, attachPoints);
};

} // namespace Vexlin
