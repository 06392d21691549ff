import QtQuick
import QtQuick.Layouts
import Vexlin

// A variant of a wave, with the share of its cards the user owns.
AutoScrollCell {
    id: cell

    width: 1029
    height: 250

    SetVariantView {
        title: heading
        completeRoot: meter
        unreleasedObjects: [soon]
        button: tap
        claimableAwardIcon: award
        complexMeter: meter.controller
    }

    Button {
        id: tap

        objectName: "VariantRow"
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        Accessible.name: heading.text

        Plate {}
        PressTint { pressed: tap.pressed; radius: Theme.radius }
        VStack {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gapSmall

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                Label { id: heading; textStyle: Theme.bodyStrong; singleLine: true; Layout.fillWidth: true }
                StatusTag { id: soon; term: "Sets/COMING_SOON"; color: Theme.warning; visible: false }
                Icon { id: award; source: Icons.gift; color: Theme.gold; size: Theme.iconLarge; visible: false }
                Icon { source: Icons.chevronRight; color: Theme.textMuted; size: Theme.iconLarge }
            }
            MeterTemplate { id: meter; Layout.fillWidth: true }
        }
    }
}
