import QtQuick
import Vexlin

// Soccer's own card front, in place of the plain one: the cards of its one club with a frame of their own
// wear it.
TemplateGroup {
    subTemplates: [SubTemplateGroup { key: "UIFront"; templates: [Template { templateId: "0"; normalView: "SoccerFrontTemplate"; smallView: "CollectibleSmallFrontTemplate" }] }]
}
