import QtQuick
import Vexlin

// Greets a new collector; its words are its own.
GenericPopupTemplate {
    objectName: "FtuePopup"
    icon: Icons.gift

    heading.term: "Popups/FTUE_TITLE"
    body.term: "Popups/FTUE_BODY"
}
