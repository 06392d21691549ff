import QtQuick
import Vexlin

// Builds the standard bottom sheets, which open as scene popups of the bottom-sheet scene.
SceneObject {
    objectName: "BottomSheets"

    BottomSheetFactory {
        forwardIcon: Icons.chevronRight
        linkIcon: Icons.link
        checkmarkIcon: Icons.checkCircle
        profileIcon: Icons.person
        mailIcon: Icons.mail
        bellIcon: Icons.bell
        settingsIcon: Icons.settings
        reportIcon: Icons.flag
        blockIcon: Icons.block
        onlineStatusIcon: Icons.statusOnline
        awayStatusIcon: Icons.statusAway
        invisibleStatusIcon: Icons.statusOffline
        followingOnlyStatusIcon: Icons.statusFollowingOnly
        playToEarnIcon: Icons.arcade
        playIcon: Icons.playCircle
    }
}
