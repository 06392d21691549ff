import QtQuick
import Vexlin

// Covers everything, for good, when the server refuses this version of the app. It cannot be closed.
Canvas {
    objectName: "ForceUpdateCanvas"
    sortOrder: 770

    ForceUpdateComponent { forceUpdateButton: update; forceUpdateBody: body.detailLabel; loadingScreenObject: halo }

    Backdrop {}
    // Nothing below it may be touched while it shows.
    Image { anchors.fill: parent; color: "transparent" }

    EmptyState {
        id: body

        icon: Icons.upgrade
        color: Theme.accent
        term: "Common/UPDATE_REQUIRED_TITLE"

        PrimaryButton { id: update; objectName: "ForceUpdateButton"; term: "Common/UPDATE_REQUIRED_BUTTON" }
    }

    // A spinner under the button, so that the screen does not look frozen.
    Item {
        id: halo

        objectName: "UpdateSpinner"
        anchors { horizontalCenter: parent.horizontalCenter; top: body.bottom; topMargin: Theme.gapLarge }
        width: Theme.touchTarget
        height: Theme.touchTarget
    }
}
