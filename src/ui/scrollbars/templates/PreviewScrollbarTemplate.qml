import QtQuick
import QtQuick.Layouts
import Vexlin

// A strip of categories. While the finger runs along it, a bubble above shows the category under it; lifting
// the finger selects that one. The screen's own title names the category chosen.
PreviewScrollbar {
    id: bar

    implicitWidth: 1029
    implicitHeight: Theme.touchTarget
    dragIndicator: indicator
    expandDragIndicator: true
    minDragIndicatorSize: Theme.touchTarget
    nodeTemplate: PreviewScrollbarNodeTemplate {}
    previewWindows: [bubble]
    previewText: title
    dragIndicatorText: shortName
    previewImages: [swatch]
    defaultPreviewColor: Theme.accent
    indexText: place

    Accessible.role: Accessible.ScrollBar

    FlatBox {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surface
    }

    Item {
        id: indicator

        // Over the stops, which are made after it.
        z: 1
        width: Theme.touchTarget
        height: bar.height

        FlatBox {
            anchors { fill: parent; margins: Theme.gapTiny }
            radius: height / 2
            color: Theme.accent
        }
        // A long short name shrinks to stay inside the indicator.
        OverlineLabel {
            id: shortName

            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
            centered: true
            autoSize: true
            fontSizeMin: Theme.micro.minSize
            color: Theme.textOnAccent
        }
    }

    Item {
        id: bubble

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.gap }
        width: 720
        height: Theme.rowHeight + Theme.padding

        Plate { radius: Theme.radiusLarge; color: Theme.raised }

        HStack {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.gap

            Image { id: swatch; width: Theme.iconHuge; height: Theme.iconHuge; radius: Theme.radiusSmall }
            Label { id: title; textStyle: Theme.heading; singleLine: true; Layout.fillWidth: true }
            CaptionLabel { id: place; color: Theme.textSecondary }
        }
    }
}
