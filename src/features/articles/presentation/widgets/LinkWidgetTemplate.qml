import QtQuick
import Vexlin

// A link of an article: a web address as a plain link, a place in the app as a button.
SceneObject {
    width: parent ? parent.width : 1029
    height: Theme.buttonHeight + Theme.gap

    LinkWidgetController {
        urlRoot: web
        urlText: web.label
        urlButton: web
        deeplinkRoot: inApp
        deeplinkText: inApp.label
        deeplinkButton: inApp
    }
    TextButton { id: web; objectName: "WebLink"; anchors.centerIn: parent; icon: Icons.link; text: " " }
    SecondaryButton { id: inApp; objectName: "AppLink"; anchors.centerIn: parent; width: Math.min(parent.width, 720); trailingIcon: Icons.chevronRight; text: " " }
}
