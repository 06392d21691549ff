import QtQuick
import QtQuick.Layouts
import Vexlin

// One variant of a set: its name over how many of its cards the user owns. A plain meter: a variant without
// cards is not marked complete.
VStack {
    id: row

    property alias expandButton: expand

    objectName: "MysteryBoxVariant"
    width: parent ? parent.width : 0
    spacing: Theme.gapSmall

    MysteryBoxVariantView { title: title; complexMeter: meter; viewAllVariantsButton: expand }
    ComplexMeter { id: meter; meter: bar.fill; count: count; percentComplete: percent }

    HStack {
        Layout.fillWidth: true
        Label { id: title; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        Label { id: count; textStyle: Theme.caption; color: Theme.textSecondary; singleLine: true }
        Label { id: percent; textStyle: Theme.captionStrong; color: Theme.accentLight; singleLine: true }
    }
    ProgressBar { id: bar; Layout.fillWidth: true }
    TextButton { id: expand; objectName: "ViewAllVariants"; term: "MysteryBox/VIEW_ALL_VARIANTS"; compact: true }
}
