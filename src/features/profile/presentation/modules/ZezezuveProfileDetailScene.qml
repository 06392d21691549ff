import QtQuick
import QtQuick.Layouts
import Vexlin

// A collector's profile page made of modules, one under the other: the user's own has their figures,
// followers, online status, season, VIP ladder and favourites; another collector's their figures, followers, what can be done
// with them, and their favourites. Pull down to load it again.
Canvas {
    id: sheet

    objectName: "ProfileDetailCanvas"

    LayoutPanel {}
    Backdrop {}

    Item {
        objectName: "Scripts"
        anchors.fill: parent

        ProfileModuleController {
            modularUserInfoRoot: page
            refreshPanel: pull.panel
            panelRoot: page.column
            localProfilePanelComponents: [
                Component { UserInfoModuleTemplate {} },
                Component { FollowInfoModuleTemplate {} },
                Component { OnlineStatusModuleTemplate {} },
                Component { ProgressionsModuleTemplate {} },
                Component { VipModuleTemplate {} },
                Component { FavouritesModuleTemplate {} }
            ]
            otherProfilePanelComponents: [
                Component { OtherUserInfoModuleTemplate {} },
                Component { FollowInfoModuleTemplate { own: false } },
                Component { OtherUserActionsModuleTemplate {} },
                Component { FavouritesModuleTemplate {} }
            ]
        }
    }

    ScrollPage {
        id: page

        objectName: "ProfileModules"
        spacing: Theme.gap
        visible: false
    }
    PullRefreshPanelTemplate {
        id: pull

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        scrollRect: page
    }
}
