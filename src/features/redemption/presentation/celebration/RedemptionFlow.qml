import QtQuick
import Vexlin

// A themed celebration flow: hands each kind's records to that kind's template and plays the kinds in
// `order`. The theme's files only choose the order and the heading.
SceneObject {
    id: flow

    // Kind names, in the order they are shown.
    property var order: ["Currency", "Container", "Avatar", "UserTitle", "Trophy", "Summary", "Progress", "Upgrade"]
    property string headingTerm
    // A themed flow is framed by its theme's own opening and closing.
    property bool themed: false

    readonly property var kinds: ({
        "Currency": currency, "Container": container, "Avatar": avatar, "UserTitle": userTitle,
        "Trophy": trophy, "Summary": summary, "Progress": progress, "Upgrade": upgrade
    })

    anchors.fill: parent

    FlowRedemptionSequence { propertyEvaluator: fields; action: flow.themed ? frame : chain; templateChain: chain }
    PropertyFieldEvaluatorGroup { id: fields }
    ThemeCelebrationPropertyField { key: "Theme"; step: frame }
    RedemptionTemplateGeneratorPropertyField { key: "Currency"; action: currency }
    RedemptionTemplateGeneratorPropertyField { key: "Container"; action: container }
    RedemptionTemplateGeneratorPropertyField { key: "Avatar"; action: avatar }
    RedemptionTemplateGeneratorPropertyField { key: "UserTitle"; action: userTitle }
    RedemptionTemplateGeneratorPropertyField { key: "Trophy"; action: trophy }
    RedemptionTemplateGeneratorPropertyField { key: "Summary"; action: summary }
    RedemptionTemplateGeneratorPropertyField { key: "Progress"; action: progress }
    RedemptionTemplateGeneratorPropertyField { key: "Upgrade"; action: upgrade }

    SequenceActionRedemptionTemplateChain {
        id: chain
        actions: flow.order.map(name => flow.kinds[name])
        onKindStarted: frame.playNext()
    }
    SequenceActionThemeCelebration { id: frame; sequence: theme; content: chain }
    ThemeCelebrationSequence { id: theme; scene: themeStage; groupMap: themeLooks }
    DirectorSetSequenceGroupMap {
        id: themeLooks
        DirectorSetSequenceGroupPair { key: "Theme_MysteryBox"; groups: [Component { ThemeMysteryBoxTemplate {} }] }
        DirectorSetSequenceGroupPair { key: "Theme_Campaign"; groups: [Component { ThemeCampaignTemplate {} }] }
    }
    DirectorSetScene { id: themeStage; uiRoot: themeFront; worldRoot: themeFront; layerMap: themeLayers }
    DirectorSetLayerMap { id: themeLayers; layers: [themeBack, themeFront] }
    SequenceActionCurrencyTemplate { id: currency; attach: steps }
    SequenceActionContainerTemplate { id: container; attach: steps }
    SequenceActionAvatarTemplate { id: avatar; attach: steps }
    SequenceActionUserTitleGroupTemplate { id: userTitle; attach: steps }
    SequenceActionTrophyTemplate { id: trophy; attach: steps }
    SequenceActionSummaryTemplate { id: summary; attach: steps }
    SequenceActionProgressTemplate { id: progress; attach: steps }
    SequenceActionUpgradeTemplate { id: upgrade; attach: steps }

    Rectangle { anchors.fill: parent; color: Theme.sunken }
    Glow { anchors.centerIn: parent; size: parent.width * 1.4; color: Theme.alpha(Theme.gold, Theme.glowOpacity) }
    SceneObject { id: themeBack; objectName: "Background"; anchors.fill: parent }
    Item { id: steps; objectName: "Steps"; anchors.fill: parent }
    SceneObject { id: themeFront; objectName: "Front"; anchors.fill: parent }
    // Over the steps, in the top bar between the skip and close buttons, clear of each step's own heading.
    OverlineLabel {
        objectName: "FlowHeading"
        anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: Theme.margin; leftMargin: Theme.touchTarget * 2; rightMargin: Theme.touchTarget * 2 }
        height: Theme.touchTarget
        singleLine: true
        visible: flow.headingTerm !== ""
        term: flow.headingTerm
        color: Theme.gold
        centered: true
    }
}
