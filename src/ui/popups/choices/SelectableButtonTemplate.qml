import QtQuick
import QtQuick.Layouts
import Vexlin

// One choice of a list: a picture, a name and a description, with a mark when it is the chosen one.
Item {
    objectName: "SelectableButton"
    implicitHeight: control.implicitHeight
    Layout.fillWidth: true

    SelectableButton {
        buttonSelectedImage: mark
        buttonImage: picture
        buttonText: name
        descriptionText: words
        button: control
    }

    PanelButton {
        id: control

        anchors.left: parent.left
        anchors.right: parent.right

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            RawImage { id: picture; width: Theme.iconHuge; height: Theme.iconHuge; fit: RawImage.Contain; color: Theme.accentLight }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true

                Label { id: name; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
                CaptionLabel { id: words; color: Theme.textSecondary; Layout.fillWidth: true }
            }
            Icon { id: mark; source: Icons.checkCircle; color: Theme.accent; size: Theme.iconLarge; visible: false }
        }
    }
}
