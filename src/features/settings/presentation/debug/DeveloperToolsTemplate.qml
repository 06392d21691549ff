import QtQuick
import QtQuick.Layouts
import Vexlin

// The developers' tools: a sample of the design controls, and a notification shown in full.
Item {
    id: tools

    objectName: "DeveloperToolsPopup"
    anchors.fill: parent
    visible: false

    Prototype {
        button1: first
        button2: second
        toggle: toggleRow
        slider: sliderRow
        toggledButton1Icon: Icons.checkCircle
        untoggledButton1Icon: Icons.circleOutline
    }
    // The contests' debugging overlay, which keeps out of sight until a developer turns it on.
    Item { objectName: "HUD"; HUD {} }
    DisplayPopup { exitButton: closeTools }
    NotificationDetailsSample { button: sample }
    MemoryReportButton { button: memory; reportText: report }

    Scrim {}
    DialogPanel {
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            TitleLabel { term: "Settings/DEVELOPER_TOOLS"; Layout.fillWidth: true }
            IconButton {
                id: closeTools

                objectName: "CloseTools"
                icon: Icons.close
                term: "Design/CLOSE"

                BackButtonTrigger {}
            }
        }
        OverlineLabel { term: "Settings/PROTOTYPE"; color: Theme.textSecondary }
        PrimaryButton { id: first; objectName: "Button1"; icon: Icons.circleOutline; Layout.fillWidth: true }
        SecondaryButton { id: second; objectName: "Button2"; text: "BUTTON 2"; Layout.fillWidth: true }
        DesignToggle { id: toggleRow; objectName: "PrototypeToggle"; term: "Settings/PROTOTYPE" }
        DesignSlider { id: sliderRow; term: "Settings/TOUCH_SENSITIVITY" }
        SecondaryButton { id: sample; objectName: "SampleNotification"; term: "Settings/SHOW_SAMPLE_NOTIFICATION"; Layout.fillWidth: true }
        SecondaryButton { id: memory; objectName: "MemoryReport"; term: "Settings/MEMORY_REPORT"; Layout.fillWidth: true }
        CaptionLabel { id: report; objectName: "Report"; richText: false; color: Theme.textSecondary; visible: text !== ""; Layout.fillWidth: true }
    }
}
