/*
 * Declares a button that takes its look, callback and closing behaviour from a single Init call
 * and handles its own click.
 */
#pragma once

#include "engine/controls/Sprite.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class Image;
class TextItem;

/// One button beside an item that the overlay lifts.
class OverlayUiButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const Sprite& image, const Sprite& icon, const QString& buttonText, bool interactable,
              OwnedCallback<> onClickCb, bool doCloseOnClick);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
    static void SetIcon(const Ref<Image>& target, const Sprite& sprite);

    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(TextItem, text);
    // Either image may be left unassigned; SetIcon then skips it, whereas Init uses the text and
    // the button unchecked.
    AUTHORED_REF(Image, image);
    AUTHORED_REF(Image, icon);

    OwnedCallback<> onClick;
    bool closeOnClick = false;
};

} // namespace Vexlin
