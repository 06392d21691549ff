import QtQuick
import Vexlin

// A strip of tab buttons that scrolls sideways when they do not fit. Code adds them with
// `TabBarController.AddButton`.
ScrollRect {
    id: strip

    readonly property alias controller: controller

    implicitWidth: 1029
    implicitHeight: Theme.compactHeight
    horizontal: true
    vertical: false

    HorizontalLayoutGroup { id: buttons; spacing: Theme.gapSmall }

    TabBarController { id: controller; scrollRect: strip; content: buttons; defaultButton: TabItemTemplate {} }
}
