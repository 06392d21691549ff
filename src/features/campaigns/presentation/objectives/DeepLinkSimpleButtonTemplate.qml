import QtQuick
import Vexlin

// A button that follows one deep link, labelled by the route it leads to.
SecondaryButton {
    id: link

    readonly property alias controller: controller

    objectName: "RequirementLink"
    compact: true

    DeepLinkSimpleButton { id: controller; button: link; text: link.label }
}
