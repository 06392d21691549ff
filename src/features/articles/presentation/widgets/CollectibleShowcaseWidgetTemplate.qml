import QtQuick
import Vexlin

// Cards of an article in a strip that scrolls sideways; up and down, it scrolls the article.
SceneObject {
    width: parent ? parent.width : 1029
    height: 392 + Theme.gapLarge

    CollectibleShowcaseWidgetController { dragHandlerMediator: mediator; scrollView: strip }
    DragHandlerMediator { id: mediator }
    AutoScrollView {
        id: strip

        objectName: "Showcase"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 392
        layout: AutoScrollView.HorizontalList
        spacing: Qt.vector2d(Theme.gapSmall, 0)
        buffer: 280
        cellTemplate: CollectibleShowcaseCellTemplate {}

        Item {}
    }
}
