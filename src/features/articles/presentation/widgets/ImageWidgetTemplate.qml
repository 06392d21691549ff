import QtQuick
import Vexlin

// A picture of an article, fitted to its width.
SceneObject {
    id: widget

    width: parent ? parent.width : 1029
    height: 400

    ImageWidgetController {
        widgetImage: picture
        textureFetchAsync: fetch
        containerRect: widget
        childImageRect: picture
        parentLayout: widget
    }
    TextureFetchAsync { id: fetch }
    RawImage { id: picture; objectName: "ArticleImage"; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; height: 400; radius: Theme.radius; color: hasTexture ? Theme.white : Theme.control }
}
