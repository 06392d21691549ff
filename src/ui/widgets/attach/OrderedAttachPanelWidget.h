#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

/// Says where in an OrderedAttachPanel its object belongs.
class OrderedAttachPanelWidget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(QString, key, Key);
    OBSERVABLE(int, priority, Priority, 0);
};

} // namespace Vexlin
