import QtQuick
import Vexlin

Rectangle {
    objectName: "ProbeFace"
    color: Theme.raised
    ItemProbeFace { alphaCheckers: [checker]; templateActions: [focus]; pressedObjects: [pressed] }
    UiGraphicAlphaChecker { id: checker }
    TemplateActionEvent { id: focus; actionId: "focus" }
    Item { id: pressed; objectName: "FacePressed"; visible: false }
}
