import QtQuick
import QtQuick.Layouts
import Vexlin

// A card of the awards section on home: the claim panel for the first claimable award, or one award's
// progress, tapped to open its set.
Item {
    id: card

    // A progress row never gets less than its words and meter need.
    readonly property real rowHeight: Math.max(230, rowContent.implicitHeight + 2 * Theme.padding)

    implicitHeight: claim.visible ? claim.implicitHeight : rowHeight
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight
    Layout.minimumHeight: row.visible ? rowHeight : 0

    AwardSpotlightItem {
        noResultsText: nothing
        claimableRoot: claim.controller
        progressTemplate: progress
        claimableArea: claim
        bgRoot: plate
    }

    Plate { id: plate; anchors.fill: parent; visible: false }

    ClaimableAwardsPanelTemplate {
        id: claim

        anchors { left: parent.left; right: parent.right }
        visible: false
    }

    Item {
        id: row

        anchors.fill: parent
        visible: false

        SetAwardProgressItem { id: progress; awardView: award; progressMeter: meter.controller; button: tap }
        AwardItemView {
            id: award

            title: heading
            description: body
            activeRoot: active
            claimObjects: [ready]
            expiredRoot: over
        }

        Button {
            id: tap

            objectName: "AwardProgressRow"
            anchors.fill: parent
            Accessible.name: heading.text

            PressTint { pressed: tap.pressed; radius: Theme.radius }
        }

        VStack {
            id: rowContent

            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gapSmall

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                HeadingLabel { id: heading; singleLine: true; Layout.fillWidth: true }
                StatusTag { id: active; term: "Awards/IN_PROGRESS"; color: Theme.accent; visible: false }
                StatusTag { id: ready; term: "Awards/CLAIMABLE"; color: Theme.gold; filled: true; visible: false }
                StatusTag { id: over; term: "Awards/AWARD_OVER"; color: Theme.textMuted; visible: false }
            }
            CaptionLabel { id: body; color: Theme.textSecondary; singleLine: true; Layout.fillWidth: true }
            Spacer {}
            MeterTemplate { id: meter; term: "Awards/CARDS_COLLECTED"; Layout.fillWidth: true }
        }
    }

    CaptionLabel {
        id: nothing

        anchors.centerIn: parent
        color: Theme.textSecondary
        term: "Home/AWARDS_NOTHING_TO_SHOW"
        visible: false
    }
}
