import QtQuick
import QtQuick3D

// A bare textured quad in Quick 3D, as large on the screen as the app's card in its theater view, turned
// about its upright axis by a horizontal drag as that card is: a drag across the whole width is half a turn.
Item {
    id: scene

    required property url picture
    /// The card's size on the screen, in pixels.
    required property real cardWidth
    required property real cardHeight

    readonly property real fieldOfView: 26
    readonly property real distance: 600
    /// The height that the camera sees at the quad's distance, in scene units.
    readonly property real seenHeight: 2 * distance * Math.tan(fieldOfView * Math.PI / 360)
    /// The built-in rectangle is 100 units on a side.
    readonly property real unitsAPixel: seenHeight / height / 100

    View3D {
        anchors.fill: parent

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "black"
        }

        PerspectiveCamera {
            z: scene.distance
            fieldOfView: scene.fieldOfView
        }

        Model {
            id: card

            source: "#Rectangle"
            scale: Qt.vector3d(scene.cardWidth * scene.unitsAPixel, scene.cardHeight * scene.unitsAPixel, 1)
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                cullMode: Material.NoCulling
                diffuseMap: Texture { source: scene.picture }
            }
        }
    }

    DragHandler {
        property real startAngle: 0

        target: null
        onActiveChanged: startAngle = card.eulerRotation.y
        onTranslationChanged: card.eulerRotation.y = startAngle + translation.x / scene.width * 180
    }
}
