import QtQuick
import Vexlin

// The profile bar above the screens: the header of the signed-in user, or of whoever a screen shows, laid over
// the top panel of the layout, whose height follows the display mode of each screen.
Canvas {
    objectName: "ProfileBarCanvas"
    sortOrder: 6

    Item {
        objectName: "ProfileBar"
        clip: true

        LayoutTemplatePanel { panelType: LayoutModes.Top }

        ProfileHeaderTemplate {
            objectName: "ProfileHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        }
    }
}
