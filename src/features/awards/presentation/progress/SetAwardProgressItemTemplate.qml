import QtQuick
import QtQuick.Layouts
import Vexlin

// One set's award in the progress list: its title and state over a meter of the cards owned towards it.
AutoScrollCell {
    id: cell

    width: 1029
    height: 320

    SetAwardProgressItem { awardView: award; progressMeter: meter.controller; button: tap }
    AwardItemView {
        id: award

        title: heading
        description: body
        timerText: line
        timerObjects: [line]
        activeRoot: active
        claimObjects: [ready]
        expiredRoot: over
    }

    Button {
        id: tap

        objectName: "AwardProgressRow"
        anchors.fill: parent
        Accessible.name: heading.text

        Plate {}
        PressTint { pressed: tap.pressed; radius: Theme.radius }
    }

    VStack {
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            HeadingLabel { id: heading; objectName: "AwardTitle"; singleLine: true; Layout.fillWidth: true }
            StatusTag { id: active; term: "Awards/IN_PROGRESS"; color: Theme.accent; visible: false }
            StatusTag { id: ready; term: "Awards/CLAIMABLE"; color: Theme.gold; filled: true; visible: false }
            StatusTag { id: over; term: "Awards/AWARD_OVER"; color: Theme.textMuted; visible: false }
        }
        CaptionLabel { id: body; color: Theme.textSecondary; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
        CaptionLabel { id: line; color: Theme.textMuted; singleLine: true; visible: false; Layout.fillWidth: true }
        Spacer {}
        MeterTemplate { id: meter; objectName: "AwardProgress"; term: "Awards/CARDS_COLLECTED"; Layout.fillWidth: true }
    }
}
