import QtQuick
import QtQuick.Layouts
import Vexlin

// A loading bar under a line that says what it measures.
VStack {
    property alias term: title.term

    spacing: Theme.gap
    leftPadding: Theme.gapHuge
    rightPadding: Theme.gapHuge

    LoadingBar { fill: bar.fill; percent: number }
    HStack {
        // It shrinks to fit beside a long count of bytes.
        CaptionLabel { id: title; Layout.fillWidth: true; singleLine: true; autoSize: true }
        Label { id: number; textStyle: Theme.captionStrong; singleLine: true }
    }
    ProgressBar { id: bar; implicitHeight: 14 }
}
