#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class RoosterItem;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Progression {

/// One season's tab in the hub: its title and its levels to claim.
class ProgressionTabItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const QString& title, int claimable, bool selected);

    OwnedCallback<> OnSelected;

    OBSERVABLE(bool, selected, Selected, false);

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(TextItem, title);
    AUTHORED_REF(RoosterItem, badge);
};

} // namespace Vexlin::Progression
