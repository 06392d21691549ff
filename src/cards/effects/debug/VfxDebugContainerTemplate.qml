import QtQuick
import QtQuick.Layouts
import Vexlin

// A row of the effects page: a celebration's id over the variants it has.
VStack {
    spacing: 0
    Layout.fillWidth: true

    VfxDebugContainer { title: name; detail: variants }

    Label { id: name; richText: false; singleLine: true; Layout.fillWidth: true }
    CaptionLabel { id: variants; richText: false; color: Theme.textSecondary; Layout.fillWidth: true }
}
