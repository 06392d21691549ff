import QtQuick
import Vexlin

// The paint scene of a touch paint view: a soft brush that follows the finger and a quad that covers the
// whole mask, drawn by a camera that never clears, so old strokes fade under the quad's alpha. It lies in the
// local frame of the card surface it is put under, sized for a card 2.3 wide and 3.2 high, on the paint layer
// that no other camera sees.
SpaceObject {
    objectName: "TouchPaintView"
    // Shown by its owner once it is registered, which prepares the view.
    visible: false

    TouchPaintView {
        brushTransform: brush
        brushRenderer: brush
        backgroundFillRenderer: fill
        paintCamera: paintCamera
        displayRoot: display
        brushColor: "white"
        fillColor: "black"
    }

    SpaceObject {
        id: display
        visible: false
        renderLayer: RenderLayer.Paint

        SpaceObject {
            renderLayer: RenderLayer.Paint
            localPosition: Qt.vector3d(0, 0, -1)
            Camera {
                id: paintCamera
                enabled: false
                world: display
                orthographic: true
                orthographicSize: 1.6
                clearsTarget: false
                cullingMask: 1 << RenderLayer.Paint
                nearClipPlane: 0.1
                farClipPlane: 5
            }
        }
        MeshObject {
            id: fill
            renderLayer: RenderLayer.Paint
            size: Qt.vector3d(2.3, 3.2, 0)
            localPosition: Qt.vector3d(0, 0, 0.05)
            materials: Material { shader: "Unlit"; blend: Material.Transparency; renderQueue: 2999; color: "black" }
        }
        MeshObject {
            id: brush
            objectName: "Brush"
            visible: false
            renderLayer: RenderLayer.Paint
            size: Qt.vector3d(0.3, 0.3, 0)
            materials: Material { shader: "SoftDot"; blend: Material.Transparency; color: "white" }
        }
    }
}
