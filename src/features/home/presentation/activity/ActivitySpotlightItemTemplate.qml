import QtQuick
import QtQuick.Layouts
import Vexlin

// One activity on home: the feature's icon and name, with the badge of what waits there; greyed and still
// while the feature rests.
Item {
    id: item

    objectName: "ActivityTile"
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    ActivitySpotlightItem {
        title: name
        icon: tile.image
        // One entry per position of the order: missions, trades, crafting, fusion, the prize wheel.
        typeIcons: [Icons.mission, Icons.trade, Icons.craft, Icons.fusion, Icons.spin]
        typeTitles: ["NavMenu/MISSIONS", "NavMenu/TRADES", "NavMenu/CRAFTING", "NavMenu/FUSION", "NavMenu/WHEEL"]
        headingTextColors: [Theme.text, Theme.text, Theme.text, Theme.text, Theme.text]
        activityRooster: count.rooster
        badge: count
        viewButton: button
    }

    DesignButton {
        id: button

        anchors.fill: parent
        Accessible.name: name.text

        Rectangle {
            id: face

            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
            border.width: Theme.hairline
            border.color: Theme.outline
            opacity: button.usable ? 1 : Theme.disabledOpacity
            scale: button.pressed ? Theme.pressedScale : 1

            Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

            PressTint { pressed: button.pressed; radius: face.radius }
            // A name too long for the tile takes a second line before it is drawn smaller. The icon stays where a
            // one-line name centres it, so that the icons of a row stay level.
            VStack {
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    margins: Theme.gapSmall
                    topMargin: (face.height - tile.size - spacing - name.contentHeight / Math.max(name.lineCount, 1)) / 2
                }
                spacing: Theme.gapSmall

                IconTile { id: tile; size: 112; round: true; Layout.alignment: Qt.AlignHCenter }
                Label {
                    id: name

                    objectName: "ActivityTileTitle"
                    textStyle: Theme.captionStrong
                    centered: true
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 1
                    autoSize: true
                    Layout.fillWidth: true
                }
            }
        }
    }
    BadgeTemplate {
        id: count

        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
    }
}
