#pragma once

#include "engine/controls/Sprite.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/SceneObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Vexlin {

namespace OverlayButtonTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(OverlayButtonType)

/// Which template an overlay button is made from.
enum class ButtonType { Standard, Alt1, Alt2 };
Q_ENUM_NS(ButtonType)

} // namespace OverlayButtonTypes

using OverlayButtonTypes::ButtonType;

/// A request to lift an item above the interface, with a column of buttons beside it.
struct OverlayUiPanelData {
    struct ButtonData {
        ButtonData(ButtonType buttonType, Sprite image, Sprite icon, QString text, OwnedCallback<> onClick,
                   bool interactable = true, bool closeOnClick = true)
            : ButtonType(buttonType), Text(std::move(text)), Image(std::move(image)), Icon(std::move(icon)),
              OnClick(std::move(onClick)), CloseOnClick(closeOnClick), Interactable(interactable) {}

        Vexlin::ButtonType ButtonType;
        QString Text;
        /// An absent picture hides its object.
        Sprite Image;
        Sprite Icon;
        OwnedCallback<> OnClick;
        bool CloseOnClick;
        bool Interactable;
    };

    /// It must have a rectangle; it keeps its place on the screen while it is lifted.
    Ref<SceneObject> Item;
    QList<ButtonData> Buttons;
    /// False makes a tap on the lifted item close the overlay.
    bool EnableItemInteraction = false;
    /// Called once, when the overlay closes.
    OwnedCallback<> OnClose;
};

} // namespace Vexlin
