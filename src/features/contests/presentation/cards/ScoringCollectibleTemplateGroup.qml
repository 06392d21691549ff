import QtQuick
import Vexlin

// The card faces of the editions with contests: the back of every card shows the games it scored from.
TemplateGroup {
    subTemplates: [SubTemplateGroup { key: "UIBack"; templates: [Template { templateId: "0"; normalView: "ScoringCollectibleBackTemplate" }] }]
}
