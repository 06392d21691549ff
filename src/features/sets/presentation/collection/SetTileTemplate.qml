import QtQuick
import QtQuick.Layouts
import Vexlin

// A set in the grid of sets: its cover, name and date, with marks for a claimable award, an upgradeable set
// and one that is not out yet.
AutoScrollCell {
    id: cell

    width: 456
    height: 720
    attach: cover

    SetView {
        title: name
        date: modified
        image: cover
        textureFetch: fetch
        unreleasedObjects: [soon]
        button: tap
        claimableAwardIcon: awardMark
        upgradeableMark: upgradeMark
    }

    Button {
        id: tap

        objectName: "SetTile"
        anchors.fill: parent
        Accessible.name: name.text

        Plate { radius: Theme.radiusLarge }
        PressTint { pressed: tap.pressed; radius: Theme.radiusLarge }
    }

    RawImage {
        id: cover

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: width
        radius: Theme.radius
        fit: RawImage.Cover
        // A plain box until the picture comes; the picture itself is shown untinted.
        color: hasTexture ? Theme.white : Theme.raised
        // Most of the tile: a tap on it is the tile's.
        raycastTarget: false

        TextureFetchAsync { id: fetch }
    }

    VStack {
        anchors { left: parent.left; right: parent.right; top: cover.bottom; margins: Theme.gap }
        spacing: Theme.gapTiny

        HeadingLabel { id: name; singleLine: true; Layout.fillWidth: true }
        // The tile is narrow: a date and time with their zone, worded at length, may need a third line.
        CaptionLabel { id: modified; color: Theme.textSecondary; maximumLineCount: 3; elide: Text.ElideRight; Layout.fillWidth: true }
        StatusTag { id: soon; term: "Sets/COMING_SOON"; color: Theme.warning; visible: false }
    }

    HStack {
        anchors { right: parent.right; top: parent.top; margins: Theme.gapMedium }
        spacing: Theme.gapSmall

        IconTile { id: upgradeMark; objectName: "UpgradeableMark"; icon: Icons.upgrade; color: Theme.epic; size: 88; round: true; visible: false }
        IconTile { id: awardMark; objectName: "ClaimableAwardMark"; icon: Icons.gift; color: Theme.gold; size: 88; round: true; visible: false }
    }
}
