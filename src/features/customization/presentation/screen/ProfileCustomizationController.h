#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Customization {

class AvatarsSelectionController;

/// The sheet of the user's avatars, where a tap opens an avatar to choose it.
class ProfileCustomizationController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    void Close();

    AUTHORED_REQUIRED(AvatarsSelectionController, selectionController);
    AUTHORED_REF(Button, closeButton);
};

} // namespace Vexlin::Customization
