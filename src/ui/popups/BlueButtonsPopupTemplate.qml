import QtQuick
import Vexlin

// The generic popup with two equal answers, for a choice that has no safer side.
GenericPopupTemplate {
    objectName: "BlueButtonsPopup"

    cancel.color: Theme.info
    cancel.textColor: Theme.textOnAccent
    confirm.color: Theme.info
    confirm.topColor: Theme.info
}
