import QtQuick
import Vexlin

// A slider under its title and value, with its range and a mark. Code holds it as a `SliderPresenter`.
VStack {
    id: control

    property string term

    // The track's touch area is much higher than its picture.
    spacing: -Theme.gapSmall

    SliderPresenter {}
    SliderView {
        id: view
        slider: track
        minValueText: least
        maxValueText: most
        currentValueText: current
        mark: mark
    }
    SliderComponentController { view: slots }
    SliderComponentView { id: slots; assetView: view; texts: [title] }

    HStack {
        Label { id: title; term: control.term; textStyle: Theme.bodyStrong; singleLine: true }
        Spacer {}
        Label { id: current; textStyle: Theme.bodyStrong; color: Theme.accent; singleLine: true }
    }
    ValueSlider {
        id: track

        Accessible.name: title.text

        Rectangle {
            id: mark
            objectName: "Mark"

            parent: track.travel
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.gapTiny
            radius: width / 2
            color: Theme.gold
            visible: false
        }
    }
    HStack {
        CaptionLabel { id: least; color: Theme.textMuted }
        Spacer {}
        CaptionLabel { id: most; color: Theme.textMuted }
    }
}
