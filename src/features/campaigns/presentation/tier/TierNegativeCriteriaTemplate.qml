import QtQuick
import QtQuick.Layouts
import Vexlin

// The card a tier forbids, with how many the user has and when that fails the campaign.
Panel {
    readonly property alias controller: logic

    objectName: "NegativeCriteria"
    color: Theme.alpha(Theme.danger, Theme.tintOpacity)
    spacing: Theme.gapSmall
    visible: false

    TierNegativeCriteriaController {
        id: logic

        title: heading
        description: detail
        collectiblesCountText: count
        collectibleCountPanel: card.controller
        spriteTogglePropertyFields: [warning]
        normalColor: Theme.text
        failedColor: Theme.danger
    }
    SpriteTogglePropertyField { id: warning; imageToggles: [SpriteImageToggle { image: mark; onSprite: Icons.warning; offSprite: Icons.block }] }

    HStack {
        spacing: Theme.gapSmall
        Layout.fillWidth: true

        Icon { id: mark; source: Icons.block; size: Theme.iconMedium; tint: heading.color }
        HeadingLabel { id: heading; objectName: "NegativeTitle"; singleLine: true; Layout.fillWidth: true }
        Label { id: count; objectName: "NegativeCount"; textStyle: Theme.bodyStrong; singleLine: true }
    }
    Label { id: detail; color: Theme.textSecondary; Layout.fillWidth: true }
    CollectibleCountPanelTemplate { id: card; Layout.fillWidth: true }
}
