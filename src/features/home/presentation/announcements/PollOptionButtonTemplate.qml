import QtQuick
import QtQuick.Layouts
import Vexlin

// One answer of the poll.
SecondaryButton {
    id: option

    objectName: "PollOption"
    compact: true
    text: " "
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    PollSpotlightOptionButton { button: option; text: option.label }
}
