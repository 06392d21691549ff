#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class ComplexMeter;

/// Shows how far the picture for sharing has been drawn, with a cancel button.
class GeneratingImagePopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The renderer reports whole percentages here, 0 to 100.
    Event<int> Progress;

protected:
    void Awake() override;

private:
    void OnProgress(int percent);
    void OnCancel();

    AUTHORED_REQUIRED(ComplexMeter, loadingMeter);
    AUTHORED_REQUIRED(Button, cancelButton);
};

} // namespace Vexlin
