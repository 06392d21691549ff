import QtQuick
import QtQuick.Layouts
import Vexlin

// The picture of a share, drawn once off the screen: the item on one of two backgrounds, whose it is, and
// the copyright line. The edition's colours come from its theme.
SceneObject {
    objectName: "Render"

    RenderingController {
        renderingCamera: eye
        canvas: picture
        collectibleAttachPoint: cardPlace
        collectibleRoot: cardRoot
        avatarRoot: avatarRoot
        trophyRoot: trophyRoot
        avatar: avatarLogic
        avatarText: avatarName
        text: caption
        background1: othersGround
        background2: ownGround
        copyrightText: copyright
    }
    Camera { id: eye; canvas: picture }

    Canvas {
        id: picture

        objectName: "SharePicture"
        width: 1080
        height: 1350
        offscreen: true

        // Another collector's item, or one shown without a caption.
        Rectangle {
            id: othersGround

            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.surface }
                GradientStop { position: 1; color: Theme.sunken }
            }
        }
        // The user's own item.
        Rectangle {
            id: ownGround

            anchors.fill: parent
            visible: false
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accentSoft }
                GradientStop { position: 1; color: Theme.sunken }
            }

            Glow { anchors.centerIn: parent; size: 1000; color: Theme.accent }
        }

        Item {
            id: cardRoot

            anchors.fill: parent
            visible: false

            Item {
                id: cardPlace

                objectName: "CardPlace"
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 96 }
                width: 736
                height: 1024
            }
        }
        Item {
            id: avatarRoot

            anchors.fill: parent
            visible: false

            Avatar { id: avatarLogic; image: avatarPicture; textureFetch: fetch }
            TextureFetchAsync { id: fetch }
            RawImage {
                id: avatarPicture

                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 160 }
                width: 720
                height: 720
                radius: 360
                color: Theme.white
            }
            DisplayLabel {
                id: avatarName

                anchors { top: avatarPicture.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gapLarge }
                richText: false
            }
        }
        Item { id: trophyRoot; objectName: "TrophyPlace"; anchors.fill: parent; visible: false }

        HeadingLabel {
            id: caption

            objectName: "Caption"
            anchors { left: parent.left; right: parent.right; bottom: copyright.top; margins: Theme.margin; bottomMargin: Theme.gapSmall }
            centered: true
            singleLine: true
            richText: false
        }
        CaptionLabel {
            id: copyright

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
            centered: true
            color: Theme.textMuted
        }
    }
}
