#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// One set of places for other views, and the key by which a ConfigurableAttachPanel chooses it.
class ConfigurableAttachGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    const QString& Key() const { return key; }
    int NumAttachPoints() const { return int(attachPoints.size()); }
    /// Empty for an index outside the set.
    Ref<RectTransform> GetAttachPoint(int index) const { return attachPoints[index]; }

private:
    AUTHORED(QString, key);
    AUTHORED_LIST(RectTransform, attachPoints);
};

} // namespace Vexlin
