import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's own online status, to change it, and the settings.
HStack {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    OnlineStatusIndicatorModule {
        onlineStatusText: status.label
        onlineStatusButton: status
        settingsButton: settings
        statusImage: status.leadingIcon
        onlineSprite: Icons.statusOnline
        awaySprite: Icons.statusAway
        offlineSprite: Icons.statusOffline
        friendsOnlySprite: Icons.statusFollowingOnly
    }

    OnlineStatusButton { id: status; objectName: "OnlineStatus" }
    Spacer {}
    IconButton { id: settings; objectName: "ProfileSettings"; term: "NavMenu/SETTINGS"; icon: Icons.settings }
}
