import QtQuick
import Vexlin

// One foil card of the splash screen's hand. It turns about a point below itself, as cards do in a fan.
Item {
    id: card

    property color color: Theme.accent
    property real angle: 0
    // When the light passes over it, from 0 to 1.
    property real phase: 0
    property real logoOpacity: 1

    anchors.centerIn: parent
    width: 460
    height: 644
    transform: Rotation { origin.x: card.width / 2; origin.y: card.height * 1.3; angle: card.angle }

    Shadow {}
    Image {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: card.color
        material: Material { shader: "SplashFoil"; property real _Phase: card.phase }
    }
    Rectangle {
        anchors { fill: parent; margins: -Theme.hairline }
        radius: Theme.radiusLarge + Theme.hairline
        color: "transparent"
        border { width: Theme.gapTiny; color: Qt.lighter(card.color, 1.35) }
    }
    Rectangle {
        anchors { fill: parent; margins: Theme.gap }
        radius: Theme.radiusLarge - Theme.gap + Theme.gapTiny
        color: "transparent"
        border { width: Theme.hairline; color: Theme.alpha(Theme.white, Theme.glowOpacity) }
    }
    Logo { anchors.centerIn: parent; size: 270; color: Theme.white; opacity: card.logoOpacity }
}
