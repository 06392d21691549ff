import QtQuick
import Vexlin

Rectangle {
    objectName: "ProbeFace"
    color: Theme.raised
    ItemProbeFace { alphaCheckers: [checker]; templateActions: [focus] }
    UiGraphicAlphaChecker { id: checker }
    TemplateActionEvent { id: focus; actionId: "focus" }
}
