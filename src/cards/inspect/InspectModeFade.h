#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Enhanceable;
} // namespace Vexlin

namespace Vexlin::InspectMode {

/// Takes what stands over every screen out of inspect mode's way: its enhanceable drops to 0 as a card is
/// inspected and goes back to 1 when inspect mode has closed.
class InspectModeFade : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    void Show(bool shown);

    AUTHORED_REQUIRED(Enhanceable, enhanceable);
};

} // namespace Vexlin::InspectMode
