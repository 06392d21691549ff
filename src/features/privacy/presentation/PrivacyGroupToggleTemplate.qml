import QtQuick
import QtQuick.Layouts
import Vexlin

// One consent group: its own switch, and below it, set in, one for each of its sub-groups.
VStack {
    visible: false
    spacing: Theme.gapSmall

    PrivacyGroupToggle {
        toggleTemplate: PrivacyToggleTemplate {}
        mainToggleAttach: main
        subToggleAttach: subs
    }

    VStack { id: main; objectName: "Main" }
    VStack { id: subs; objectName: "SubGroups"; spacing: Theme.gapSmall; leftPadding: Theme.gapLarge }
}
