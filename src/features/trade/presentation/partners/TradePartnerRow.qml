import QtQuick
import QtQuick.Layouts
import Vexlin

// A collector to trade with: their avatar and name, a mark when the user follows them, the copies they hold,
// and a button over the whole row.
Item {
    id: row

    readonly property alias header: party.view
    readonly property alias button: rowButton
    readonly property alias countView: copies
    readonly property alias countText: copies.label
    readonly property alias friendMark: followed
    property alias buttonName: rowButton.objectName

    implicitWidth: 1029
    implicitHeight: 216

    Plate { radius: Theme.radius }
    DesignButton {
        id: rowButton

        anchors.fill: parent
        Accessible.name: party.view.objectName
        PressTint { anchors.fill: parent; pressed: rowButton.pressed; radius: Theme.radius }
    }
    HStack {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
        spacing: Theme.gap

        TradeProfileHeaderTemplate { id: party; Layout.fillWidth: true }
        Icon { id: followed; objectName: "FollowedPartner"; source: Icons.following; size: Theme.iconMedium; tint: Theme.accent; visible: false }
        IconLabel { id: copies; objectName: "PartnerCopies"; icon: Icons.cards; textStyle: Theme.bodyStrong; visible: false }
    }
}
