import QtQuick
import Vexlin

// A paragraph of an article, in the closed set of tags its authors may use.
SceneObject {
    width: parent ? parent.width : 1029
    height: paragraph.implicitHeight + Theme.gap

    TextWidgetController { widgetText: paragraph }
    Label { id: paragraph; objectName: "ArticleText"; anchors { left: parent.left; right: parent.right; top: parent.top } }
}
