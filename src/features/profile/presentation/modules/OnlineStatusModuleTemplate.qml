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
        onlineSprite: Icons.circle
        awaySprite: Icons.clock
        offlineSprite: Icons.offline
        friendsOnlySprite: Icons.people
    }

    SecondaryButton { id: status; objectName: "OnlineStatus"; compact: true; icon: Icons.circle; trailingIcon: Icons.dropDown }
    Spacer {}
    IconButton { id: settings; objectName: "ProfileSettings"; term: "NavMenu/SETTINGS"; icon: Icons.settings }
}
