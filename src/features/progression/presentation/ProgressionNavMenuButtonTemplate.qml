import QtQuick
import QtQuick.Layouts
import Vexlin

// The season on the menu's progression entry: its level and the levels to claim, or "soon" without a season.
HStack {
    id: look

    spacing: Theme.gapSmall

    ProgressionNavMenuButton {
        seasonLevelText: level
        roosterItem: rooster
        comingSoonRoot: soon
        bonusObjectToggles: [passLook]
        bonusLevelObjectToggles: [bonusLook]
    }
    ObjectTogglePropertyField { id: passLook; showIfTrue: [pass] }
    ObjectTogglePropertyField { id: bonusLook; showIfTrue: [bonusMark]; showIfFalse: [levelWord] }

    StatusTag { id: soon; objectName: "ProgressionComingSoon"; term: "Progressions/COMING_SOON"; color: Theme.textMuted; visible: false }
    Icon { id: pass; source: Icons.star; color: Theme.gold; size: Theme.iconSmall; visible: false }
    Icon { id: bonusMark; source: Icons.vip; color: Theme.gold; size: Theme.iconSmall; visible: false }
    // The level reads as a level, in words, so that the only pill on the row is the count of levels to claim.
    HStack {
        objectName: "ProgressionMenuLevelLine"
        spacing: Theme.gapTiny
        visible: !soon.visible

        CaptionLabel { id: levelWord; term: "Progressions/LEVEL_WORD"; color: Theme.textSecondary; singleLine: true }
        Label { id: level; objectName: "ProgressionMenuLevel"; textStyle: Theme.bodyStrong; color: Theme.accent; singleLine: true }
    }
    Rectangle {
        objectName: "ProgressionMenuBadge"
        implicitWidth: Math.max(Theme.iconMedium, count.implicitWidth + Theme.gapSmall * 2)
        implicitHeight: Theme.iconMedium
        radius: height / 2
        color: Theme.danger

        RoosterItem { id: rooster; numberText: count }
        Label { id: count; objectName: "ProgressionMenuBadgeCount"; anchors.centerIn: parent; textStyle: Theme.captionStrong; color: Theme.white; singleLine: true }
    }
}
