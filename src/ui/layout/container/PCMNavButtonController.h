#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class ButtonPresenter;

/// The bar button that opens the user's campaigns; shown and usable only while the feature is.
class PCMNavButtonController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnClickedAction;

    void Init(bool featureAvailable);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(SceneObject, buttonRoot);
    AUTHORED_REQUIRED(ButtonPresenter, pcmButton);
};

} // namespace Vexlin
