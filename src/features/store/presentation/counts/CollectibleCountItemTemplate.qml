import QtQuick
import QtQuick.Layouts
import Vexlin

// One requirement: the required card, trophy or picture at the left, its title and a meter, and the owned
// and required counts at the right.
Panel {
    id: row

    readonly property alias controller: controller

    padding: Theme.gap

    CollectibleCountItem {
        id: controller
        countText: count
        collectibleAttach: attach
        parallelImage: swatch
        productImage: picture
        productButton: pictureButton
        textureFetchAsync: fetch
        storeIconImage: storeIcon
        craftImage: Icons.craft
        articleImage: Icons.article
        title: heading
        avatar: avatarLogic
        complexMeter: meter.controller
        genericText: words
    }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        Item {
            implicitWidth: 184
            implicitHeight: 256

            Item { id: attach; anchors.fill: parent }
            RawImage { id: picture; anchors.fill: parent; radius: Theme.radiusSmall; fit: RawImage.Cover; visible: false }
            TextureFetchAsync { id: fetch }
            Icon { id: storeIcon; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } source: Icons.store; size: Theme.iconSmall; visible: false }
            Image { id: swatch; objectName: "ParallelSwatch"; anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall } width: Theme.iconSmall; height: Theme.iconSmall; radius: Theme.iconSmall / 2; visible: false }
            RawImage {
                id: avatarPicture
                anchors.centerIn: parent
                width: parent.width
                height: width
                radius: width / 2
                color: hasTexture ? Theme.white : Theme.control
                visible: false

                Avatar { id: avatarLogic; image: avatarPicture; textureFetch: avatarFetch }
                TextureFetchAsync { id: avatarFetch }
            }
            DesignButton { id: pictureButton; objectName: "RequirementPicture"; anchors.fill: parent; Accessible.name: heading.text }
        }
        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Label { id: heading; objectName: "RequirementTitle"; textStyle: Theme.bodyStrong; Layout.fillWidth: true; visible: false }
            Label { id: words; color: Theme.textSecondary; Layout.fillWidth: true; visible: false }
            // The row's own count stands beside it, in the colour of whether it is met.
            MeterTemplate { id: meter; showsCount: false; Layout.fillWidth: true }
        }
        Label { id: count; objectName: "RequirementCount"; textStyle: Theme.heading; singleLine: true }
    }
}
