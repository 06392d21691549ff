import QtQuick
import QtQuick.Layouts
import Vexlin

// Shows how far the picture for sharing has come.
Item {
    objectName: "GeneratingImagePopup"
    anchors.fill: parent
    visible: false

    GeneratingImagePopup { loadingMeter: meter.controller; cancelButton: cancel }

    Scrim {}
    DialogPanel {
        spacing: Theme.gapLarge

        TitleLabel { term: "Popups/GENERATING_IMAGE"; centered: true; Layout.fillWidth: true }
        MeterTemplate { id: meter; term: "Popups/GENERATING_IMAGE_PROGRESS"; Layout.fillWidth: true }
        TextButton {
            id: cancel

            objectName: "Cancel"
            term: "Common/Cancel"
            Layout.alignment: Qt.AlignHCenter

            BackButtonTrigger {}
        }
    }
}
