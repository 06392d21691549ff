import QtQuick
import Vexlin

// The card faces of the editions with contests: the back of a full-size card shows the games it scored from.
// Thumbnails keep the printed back, as lists build many of them and never show their games.
TemplateGroup {
    subTemplates: [SubTemplateGroup { key: "UIBack"; templates: [Template { templateId: "0"; normalView: "ScoringCollectibleBackTemplate"; smallView: "CollectibleSmallBackTemplate" }] }]
}
