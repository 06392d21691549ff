#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The row of shortcuts on the profile screen: settings, customise, collection and trade. It only says which
/// was pressed.
class ProfileShortcutBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnSettingsButtonClicked;
    Event<> OnCustomizeButtonClicked;
    Event<> OnCollectionButtonClicked;
    Event<> OnTradeButtonClicked;

    /// The active root shows while the button is both interactable and active, the other root otherwise.
    static void SetButtonState(const Ref<Button>& button, bool interactable, bool active,
                               const Ref<SceneObject>& notActiveRoot = {},
                               const Ref<SceneObject>& activeRoot = {});
    void SetTradeButtonInteractable(bool interactable);
    Ref<Button> GetSettingsButton() const;

protected:
    void Awake() override;

private:
    AUTHORED_REF(Button, settingsButton);
    AUTHORED_REF(Button, customizeButton);
    AUTHORED_REF(Button, collectionButton);
    AUTHORED_REF(Button, tradeButton);
};

} // namespace Vexlin::Profile
