import QtQuick
import QtQuick.Layouts
import Vexlin

// Where the user changes their avatar, titles and online status: the header shows them as they will look,
// the tray below offers them, and accepting the tray saves them.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileCustomizationHeaderController {
            profileEditTrayPopupController: trayLogic
            profileCustomizationHeaderView: headerView
        }
        ProfileCustomizationHeaderView {
            id: headerView

            userName: name
            userTitle: titles.label
            userTitleButton: titles
            avatar: avatarLogic
            onlineStatusPanel: statusRow
            infoBarOnlineStatusIndicator: dot
            onlineStatusText: status.label
            onlineStatusButton: status
            statusPopupSprites: [Icons.statusOnline, Icons.statusAway, Icons.statusOffline, Icons.statusFollowingOnly]
        }
        ProfileCustomizationPopupController {
            id: trayLogic

            popupController: tray.controller
            tabBarIntegrationController: tabs
            cancelButton: cancel
            acceptButton: accept
            selectedCountText: count
            headerText: heading
            leftArrow: previous
            rightArrow: next
        }
    }

    VStack {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        HStack {
            spacing: Theme.gap
            Layout.fillWidth: true

            Item {
                implicitWidth: 240
                implicitHeight: 240

                Avatar { id: avatarLogic; image: picture; textureFetch: fetch; button: avatarButton }
                TextureFetchAsync { id: fetch }
                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
                RawImage { id: picture; objectName: "CustomizedAvatar"; anchors.fill: parent; radius: width / 2 }
                Button { id: avatarButton; anchors.fill: parent; Accessible.name: Loc.get("Profiles/AVATAR") }
            }
            VStack {
                spacing: Theme.gapTiny
                Layout.fillWidth: true

                HeadingLabel { id: name; objectName: "CustomizedName"; richText: false; singleLine: true; Layout.fillWidth: true }
                TextButton {
                    id: titles

                    objectName: "CustomizedTitles"
                    padding: 0
                    textColor: Theme.accentLight
                    label.richText: false
                    // As wide as the titles, at the start of the column like the name above them.
                    Layout.preferredWidth: Math.min(implicitWidth, 700)
                    Layout.alignment: Qt.AlignLeft
                }
                HStack {
                    id: statusRow

                    spacing: Theme.gapSmall

                    Item {
                        implicitWidth: 28
                        implicitHeight: 28

                        ProfileStatusIndicator { id: dot; onlineImage: online; awayImage: away }
                        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.textMuted }
                        Rectangle { id: online; anchors.fill: parent; radius: width / 2; color: Theme.success }
                        Rectangle { id: away; anchors.fill: parent; radius: width / 2; color: Theme.warning }
                    }
                    SecondaryButton { id: status; objectName: "CustomizedStatus"; compact: true; trailingIcon: Icons.dropDown }
                }
            }
        }
    }

    FloatingTray {
        id: tray

        initMargin: 520
        maxMargin: 520
        allowClose: false

        ItemsSelectionTabsIntegrationController {
            id: tabs

            tabBar: strip.controller
            tabViewportAttach: views
            requestedTabs: [
                TabDataContainer {
                    tabSO: TabSO { titleTerm: "ProfileMenu/AVATARS_TAB" }
                    tabViewController: AvatarEditTabTemplate {}
                },
                TabDataContainer {
                    tabSO: TabSO { titleTerm: "ProfileMenu/TITLES_TAB" }
                    tabViewController: UserTitleSelectionTabTemplate {}
                }
            ]
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            HStack {
                spacing: Theme.gapSmall
                Layout.fillWidth: true

                IconButton { id: previous; objectName: "PreviousTab"; term: "Common/Back"; icon: Icons.chevronLeft }
                TitleLabel { id: heading; objectName: "TrayHeading"; centered: true; singleLine: true; Layout.fillWidth: true }
                IconButton { id: next; objectName: "NextTab"; term: "Common/Next"; icon: Icons.chevronRight }
            }
            Label { id: count; visible: false }
            TabStripTemplate { id: strip; objectName: "CustomizationTabs"; Layout.fillWidth: true }
            Item { id: views; objectName: "CustomizationTabViews"; Layout.fillWidth: true; Layout.fillHeight: true }
            HStack {
                spacing: Theme.gap
                Layout.fillWidth: true

                SecondaryButton { id: cancel; objectName: "CancelCustomization"; term: "Common/Cancel"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
                PrimaryButton { id: accept; objectName: "AcceptCustomization"; term: "Common/Accept"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }
}
