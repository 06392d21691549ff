import QtQuick
import QtQuick.Layouts
import Vexlin

// The look of one reward: its picture (an icon, a pack, a card, a trophy, an avatar or a colour chip) over
// its amount or name, with a second line and a remove button. A reward view's template wires its parts.
Item {
    id: root

    readonly property alias loadingScreen: loading
    readonly property alias label: label
    readonly property alias secondary: secondary
    readonly property alias iconPart: iconPart
    readonly property alias icon: icon
    readonly property alias cardPart: cardPart
    readonly property alias invalidCard: invalidCard
    readonly property alias avatarPart: avatarPart
    readonly property alias avatarLogic: avatarLogic
    readonly property alias tokensPart: tokensPart
    readonly property alias parallelPart: parallelPart
    readonly property alias chip: chip
    readonly property alias chipName: chipName
    readonly property alias chipTapped: chipTapped
    readonly property alias chipInfo: chipInfo
    readonly property alias craftPart: craftPart
    readonly property alias craftInfo: craftInfo
    readonly property alias trophyPart: trophyPart
    readonly property alias remove: remove
    readonly property alias picture: picture
    // The picture and the text lines that show under it: a card, which names nothing, takes no room for them.
    readonly property real contentHeight: picture.height
        + (label.visible ? label.anchors.topMargin + label.implicitHeight : 0)
        + (secondary.visible ? secondary.anchors.topMargin + secondary.implicitHeight : 0)

    anchors.fill: parent

    LoadingScreenController { id: loading; loadScreenArea: picture }

    Item {
        id: picture

        objectName: "Picture"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: width * 1.25

        Plate { radius: Theme.radius }
        Item {
            id: iconPart

            objectName: "IconPart"
            anchors.fill: parent
            visible: false

            // Gems in their own colour, as the wallet shows them; coins, points and titles in gold.
            IconTile { id: icon; anchors.centerIn: parent; color: String(icon.icon) === String(Icons.gem) ? Theme.gem : Theme.gold; size: parent.width * 0.6; round: true }
        }
        Item {
            id: cardPart

            objectName: "CardPart"
            anchors { fill: parent; margins: Theme.gapSmall }
            visible: false
        }
        Item {
            id: trophyPart

            objectName: "TrophyPart"
            anchors { fill: parent; margins: Theme.gapSmall }
            visible: false
        }
        Item {
            id: avatarPart

            objectName: "AvatarPart"
            anchors.fill: parent
            visible: false

            Avatar { id: avatarLogic; image: avatarImage; textureFetch: fetch; button: avatarButton }
            TextureFetchAsync { id: fetch }
            RawImage { id: avatarImage; anchors.centerIn: parent; width: parent.width * 0.8; height: width; radius: width / 2 }
            Button { id: avatarButton; anchors.fill: parent; Accessible.name: Loc.get("Redemption/AVATAR") }
        }
        PanelButton {
            id: tokensPart

            objectName: "SetTokensPart"
            anchors.fill: parent
            color: "transparent"
            term: "Redemption/SET_TOKENS"
            visible: false

            IconTile { icon: Icons.sets; color: Theme.accent; size: 140; round: true; Layout.alignment: Qt.AlignHCenter }
        }
        Item {
            id: parallelPart

            objectName: "ParallelPart"
            anchors.fill: parent
            visible: false

            // A card in the parallel's colour, with the parallel's name under it.
            RawImage {
                id: chip

                objectName: "ParallelChip"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
                width: parent.width * 0.42
                height: width * 1.4
                radius: Theme.radiusSmall

                Icon { anchors.centerIn: parent; source: Icons.cards; size: parent.width * 0.6; color: Theme.alpha("black", 0.45) }
            }
            CaptionLabel {
                id: chipName

                objectName: "ParallelName"
                anchors { left: parent.left; right: parent.right; top: chip.bottom; margins: Theme.gapTiny }
                centered: true
                singleLine: true
                autoSize: true
                visible: false
            }
            InfoButton { id: chipTapped; infoButton: chipTap }
            Button { id: chipTap; anchors.fill: parent; visible: false; Accessible.name: Loc.get("Redemption/PARALLEL_INFO") }
            InfoButton { id: chipInfo; infoButton: chipButton }
            IconButton {
                id: chipButton

                anchors { right: parent.right; top: parent.top }
                width: Theme.touchTarget * 0.6
                height: width
                icon: Icons.info
                iconSize: Theme.iconSmall
                iconColor: Theme.textSecondary
                term: "Redemption/PARALLEL_INFO"
                visible: false
            }
        }
        Item {
            id: craftPart

            objectName: "CraftInfoPart"
            anchors.fill: parent
            visible: false

            IconTile { anchors.centerIn: parent; icon: Icons.craft; color: Theme.accent; size: parent.width * 0.6; round: true }
            InfoButton { id: craftInfo; infoButton: craftButton }
            Button { id: craftButton; anchors.fill: parent; visible: false; Accessible.name: Loc.get("Redemption/CRAFT_INFO") }
        }
        Item {
            id: invalidCard

            objectName: "InvalidCard"
            anchors.fill: parent
            visible: false

            Icon { anchors.centerIn: parent; source: Icons.brokenImage; tint: Theme.textMuted; size: Theme.iconHuge }
        }
        IconButton {
            id: remove

            objectName: "Remove"
            anchors { right: parent.right; top: parent.top }
            icon: Icons.close
            term: "Redemption/REMOVE"
            visible: false
        }
    }
    Label {
        id: label

        objectName: "Amount"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: Theme.gapSmall }
        textStyle: Theme.bodyStrong
        centered: true
        // A pack's or a card's name takes a second line and shrinks to the tile's width, as far as a caption,
        // before it is cut short.
        maximumLineCount: 2
        elide: Text.ElideRight
        autoSize: true
        fontSizeMin: Theme.caption.minSize
        visible: false
    }
    CaptionLabel {
        id: secondary

        objectName: "SecondaryText"
        anchors {
            left: parent.left
            right: parent.right
            top: label.visible ? label.bottom : picture.bottom
            topMargin: label.visible ? 0 : Theme.gapSmall
        }
        color: Theme.textSecondary
        centered: true
        // A reward's kind, such as its points' name, takes a second line rather than being cut short, and a
        // word longer than the tile is narrow shrinks rather than breaking in two.
        maximumLineCount: 2
        elide: Text.ElideRight
        autoSize: true
        visible: false
    }
}
