import QtQuick
import QtQuick.Layouts
import Vexlin

// The bar above the screens: the signed-in user's avatar and name, and the coin and gem counters. While the top
// section is hidden the bar sits above the screen, and a counter that changes slides down on its own.
Canvas {
    objectName: "ProfileBarCanvas"
    sortOrder: 5

    Item {
        id: window

        objectName: "ProfileBarWindow"

        LayoutTemplatePanel { panelType: LayoutModes.Top }
        TransitionEnhanceable { id: hidden; transitionTime: 0.25 }
        TransitionEnhanceable { id: coinPeek; transitionTime: 0.25 }
        TransitionEnhanceable { id: gemPeek; transitionTime: 0.25 }

        UserProfileBar {
            profileHeaderView: headerView
            coinPanel: coins.panel
            gemPanel: gems.panel
            hiddenExpansionEnahanceable: hidden
            hiddenCoinEnahanceable: coinPeek
            hiddenGemEnahanceable: gemPeek
        }

        Rectangle {
            id: bar

            objectName: "ProfileBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 240
            color: Theme.surface
            opacity: 1 - hidden.level

            ProfileHeaderView {
                id: headerView

                userName: name.label
                openProfileMenuButton: name
                nullProfileNameTerm: "Profiles/NO_PROFILE"
                avatar: avatarLogic
            }

            HStack {
                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                spacing: Theme.gap

                Item {
                    implicitWidth: 144
                    implicitHeight: 144
                    Layout.alignment: Qt.AlignVCenter

                    Avatar { id: avatarLogic; image: picture; textureFetch: fetch; button: avatarButton }
                    TextureFetchAsync { id: fetch }
                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.control }
                    RawImage { id: picture; anchors.fill: parent; radius: width / 2 }
                    Button { id: avatarButton; anchors.fill: parent; Accessible.name: Loc.get("Profiles/AVATAR") }
                }
                TextButton {
                    id: name

                    objectName: "ProfileBarName"
                    padding: 0
                    textColor: Theme.text
                    label.textStyle: Theme.heading
                    label.singleLine: true
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }
        // The counters ride on the bar, or below its edge while they peek out of a hidden one.
        HStack {
            anchors { right: parent.right; rightMargin: Theme.padding }
            y: window.height - bar.height + (bar.height - height) / 2
               + hidden.level * Math.max(coinPeek.level, gemPeek.level) * (bar.height + Theme.gap)
            spacing: Theme.gap

            CurrencyPanelTemplate {
                id: coins

                objectName: "ProfileBarCoins"
                icon: Icons.coin
                iconColor: Theme.gold
                term: "ProfileBar/ADD_COINS"
                opacity: 1 - hidden.level * (1 - coinPeek.level)
            }
            CurrencyPanelTemplate {
                id: gems

                objectName: "ProfileBarGems"
                icon: Icons.gem
                iconColor: Theme.gem
                term: "ProfileBar/ADD_GEMS"
                opacity: 1 - hidden.level * (1 - gemPeek.level)
            }
        }
    }
}
