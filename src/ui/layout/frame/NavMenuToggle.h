#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Animator;
class Button;

/// Opens and closes the navigation menu: its button and the background behind the open menu both toggle it.
class NavMenuToggle : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised after every change, with whether the menu is open.
    Event<bool> OnToggled;

    bool IsVisible() const { return visible; }
    /// Asking for the present state does nothing.
    void SetVisible(bool isVisible);
    void OnToggle();

protected:
    void Awake() override;

private:
    void UpdateVisibility();

    AUTHORED_REF(Button, toggleNavMenuButton);
    AUTHORED_REF(Button, backgroundButton);
    AUTHORED_REF(SceneObject, navMenu);
    AUTHORED_REF(Animator, animator);
    AUTHORED(QString, openAnim, "Open");
    AUTHORED(QString, closeAnim, "Close");
    AUTHORED(int, animLayer, 0);

    bool visible = false;
};

} // namespace Vexlin
