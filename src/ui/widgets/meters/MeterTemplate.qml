import QtQuick
import QtQuick.Layouts
import Vexlin

// How far the user has come with something: "8 / 12" over a bar, with the share beside it, and a check mark
// once it is complete.
VStack {
    id: meter

    property alias term: title.term
    property alias text: title.text
    // Off where the owner shows the count itself.
    property bool showsCount: true
    readonly property alias controller: controller

    spacing: Theme.gapSmall

    CompletableComplexMeter {
        id: controller
        meter: bar.fill
        count: meter.showsCount ? count : null
        percentComplete: percent
        meterBorder: percent
        completionCheckMark: done
    }

    HStack {
        Label { id: title; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
        Label { id: count; textStyle: Theme.caption; color: Theme.textSecondary; singleLine: true; visible: meter.showsCount }
        Label { id: percent; textStyle: Theme.captionStrong; color: Theme.accentLight; singleLine: true }
        Icon { id: done; source: Icons.checkCircle; tint: Theme.success; size: Theme.iconMedium; visible: false }
    }
    ProgressBar { id: bar; Layout.fillWidth: true }
}
