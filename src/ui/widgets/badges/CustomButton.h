#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class TextItem;

/// Holds the parts of a menu button with a badge, for the menus that list them.
class CustomButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<Button> GetButton() const;
    Ref<TextItem> Text() const;
    Ref<SceneObject> Rooster() const { return rooster; }
    const QString& ButtonName() const { return name; }

private:
    AUTHORED_REF(Button, button);
    AUTHORED_REF(TextItem, text);
    AUTHORED_REF(SceneObject, rooster);
    AUTHORED(QString, name);
};

} // namespace Vexlin
