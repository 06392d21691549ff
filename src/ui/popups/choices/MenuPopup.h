#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"
#include "ui/popups/PopupCallback.h"

#include <QUrl>

namespace Vexlin {

class Button;
class PopupIconButton;
class RectTransform;

/// One entry of a menu: its icon, its label and whether it can be chosen.
struct MenuEntry {
    QUrl icon;
    QString label;
    bool enabled = true;
};

/// A context menu of buttons with icons, put at the height of a point of the screen. It stays open after a
/// choice until its caller closes it; any other way out counts as a cancel.
class MenuPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const QList<MenuEntry>& buttons, std::optional<Vector2> screenPoint,
                    OwnedCallback<int> acceptCallback, PopupCallback cancelCallback);
    /// Without `emitCancelled` the cancel callback is dropped first.
    void Close(bool emitCancelled);
    void OnCloseMenuSelected();
    void OnButtonClicked(const Ref<PopupIconButton>& button);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED_EXPECTED(Button, closeMenuButton);
    AUTHORED_EXPECTED_TEMPLATE(buttonTemplate);
    AUTHORED_REF(SceneObject, buttonParent);
    AUTHORED_REF(RectTransform, panel);

    OwnedCallback<int> acceptCallback;
    PopupCallback cancelCallback;
    QList<Ref<PopupIconButton>> buttons;
    bool destroyed = false;
};

} // namespace Vexlin
