#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
class RoosterItem;
class TextItem;
} // namespace Vexlin

namespace Vexlin {

/// A tab of a feature's own tab row: its title and the number of things under it that wait.
class BadgedTab : public Component {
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

} // namespace Vexlin
