import QtQuick
import QtQuick.Layouts
import Vexlin

// One variant of a set: its name over how many of its cards the user owns.
VStack {
    id: row

    property alias expandButton: expand

    objectName: "MysteryBoxVariant"
    width: parent ? parent.width : 0
    spacing: Theme.gapSmall

    MysteryBoxVariantView { title: meter.titleLabel; complexMeter: meter.controller; viewAllVariantsButton: expand }

    MeterTemplate { id: meter; Layout.fillWidth: true }
    TextButton { id: expand; objectName: "ViewAllVariants"; term: "MysteryBox/VIEW_ALL_VARIANTS"; compact: true }
}
