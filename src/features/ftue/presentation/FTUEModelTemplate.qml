import QtQuick
import Vexlin

// The model over a first-time page: a fan of cards in space that swings in when its page is selected.
SpaceObject {
    id: model

    property color cardColor: Theme.accent
    property int cardCount: 3
    property real spread: 14

    FTUEModelGroup { directorSetMap: sets }
    DirectorSetMap {
        id: sets
        DirectorSetPair { key: "Activate"; directorSet: activate }
    }
    SceneObject {
        id: activate
        TimelineDirector {
            PropertyTrack {
                binding: fan
                propertyName: "localEulerAngles"
                PropertyClip {
                    start: 0; duration: 0.8
                    from: Qt.vector3d(0, -50, 0); to: Qt.vector3d(0, 12, 0)
                    easing.type: Easing.OutBack
                }
            }
            PropertyTrack {
                binding: fan
                propertyName: "localScale"
                PropertyClip {
                    start: 0; duration: 0.5
                    from: Qt.vector3d(0.7, 0.7, 0.7); to: Qt.vector3d(1, 1, 1)
                    easing.type: Easing.OutCubic
                }
            }
        }
        DirectorSet {}
    }

    SpaceObject {
        id: fan

        localEulerAngles: Qt.vector3d(0, 12, 0)

        Repeater {
            model: model.cardCount
            SpaceObject {
                required property int index
                readonly property real offset: index - (model.cardCount - 1) / 2

                localPosition: Qt.vector3d(offset * 0.9, -Math.abs(offset) * 0.25, offset * 0.05)
                localEulerAngles: Qt.vector3d(0, 0, -offset * model.spread)

                MeshObject {
                    shape: MeshFilter.CardFront; size: Qt.vector3d(2.2, 3.1, 0.06); cornerRadius: 0.14
                    materials: Material { color: Qt.lighter(model.cardColor, 1 + 0.12 * index) }
                }
                MeshObject {
                    shape: MeshFilter.CardBack; size: Qt.vector3d(2.2, 3.1, 0.06); cornerRadius: 0.14
                    materials: Material { color: Qt.darker(model.cardColor, 1.6) }
                }
                MeshObject {
                    shape: MeshFilter.CardEdge; size: Qt.vector3d(2.2, 3.1, 0.06); cornerRadius: 0.14
                    materials: Material { color: Theme.gold }
                }
            }
        }
    }
}
