import QtQuick
import QtQuick.Layouts
import Vexlin

// One requirement: what it asks for, how far it has come, the card it tracks and where to go to meet it.
Panel {
    objectName: "Requirement"
    width: parent ? parent.width : 1029
    padding: Theme.gap
    spacing: Theme.gapSmall

    RequirementComplexItem {
        titleText: sentence
        deeplinkButton: go.controller
        complexMeter: meter.controller
        collectibleCountPanel: card.controller
        collectibleContainerObject: card
    }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Label { id: sentence; objectName: "RequirementText"; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
    }
    MeterTemplate { id: meter; Layout.fillWidth: true }
    CollectibleCountPanelTemplate { id: card; visible: false; Layout.fillWidth: true }
    DeepLinkSimpleButtonTemplate { id: go; Layout.alignment: Qt.AlignLeft }
}
