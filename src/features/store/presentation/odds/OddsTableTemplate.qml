import QtQuick
import QtQuick.Layouts
import Vexlin

// The odds of each tier of a pack, under a heading.
VStack {
    readonly property alias controller: widget

    spacing: Theme.gapSmall

    OddsDisplayWidget {
        id: widget

        oddsBladeTemplate: OddsBladeTemplate {}
        oddsAttach: blades
        keepFirstObject: heading
        keepLastObject: end
    }

    VStack {
        id: blades

        spacing: Theme.gapSmall

        CaptionLabel { id: heading; term: "DPM/BASE_TIER_ODDS"; color: Theme.textSecondary }
        Item { id: end; implicitHeight: Theme.gapTiny }
    }
}
