#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class SequenceAction;

/// Skips a step to its end when the button of its object is clicked.
class SequenceActionSkipButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_REQUIRED(SequenceAction, action);

    Ref<Button> button;
};

} // namespace Vexlin
