#pragma once

#include "ui/design/components/GenericComponentView.h"

namespace Vexlin {

/// The text slots of a design toggle.
class ToggleButtonComponentView : public GenericComponentView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Vexlin
