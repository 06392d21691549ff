import QtQuick
import QtQuick.Layouts
import Vexlin

// A contest's title on its band, with the icon of its swaps; dimmed, with a finished mark, once it is over.
Item {
    id: root

    readonly property alias controller: logic

    objectName: "ContestTitle"
    implicitHeight: row.implicitHeight + 2 * Theme.gapSmall
    implicitWidth: row.implicitWidth + 2 * Theme.gap

    ContestTitleView {
        id: logic

        contestIconView: icon.controller
        titleText: title
        titleImage: band
        defaultTitleImageColor: Theme.raised
        objectsToShowOnCompleted: [done]
    }

    Image { id: band; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised }
    HStack {
        id: row

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        ContestIconTemplate { id: icon }
        HeadingLabel { id: title; objectName: "ContestTitleText"; singleLine: true; Layout.fillWidth: true }
        Icon { id: done; objectName: "ContestCompleted"; source: Icons.checkCircle; size: Theme.iconSmall; tint: Theme.textMuted; visible: false }
    }
}
