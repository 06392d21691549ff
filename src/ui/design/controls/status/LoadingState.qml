import QtQuick
import Vexlin

// Stands in for a list that is still loading, in the middle of its parent.
VStack {
    property alias term: words.term
    readonly property alias label: words

    anchors.centerIn: parent
    width: 840
    spacing: Theme.gapMedium

    Spinner { size: Theme.touchTarget }
    CaptionLabel { id: words; term: "Design/LOADING"; centered: true }
}
