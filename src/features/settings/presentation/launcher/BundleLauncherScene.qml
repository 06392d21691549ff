import QtQuick
import QtQuick.Layouts
import Vexlin

// The host edition's launcher: one tile for each edition it carries, greyed where the user has no profile.
Canvas {
    id: sheet

    objectName: "Canvas"

    LayoutPanel {}
    Item {
        objectName: "Scripts"
        anchors.fill: parent

        BundleLauncherController { bundleLauncherView: view }
        BundleLauncherView {
            id: view

            usernameText: name
            bundleLauncherItems: [
                AppBundleLauncherItem { app: "Quennel"; item: quennel.launcher },
                AppBundleLauncherItem { app: "Ostrel"; item: ostrel.launcher },
                AppBundleLauncherItem { app: "Kestel"; item: kestel.launcher },
                AppBundleLauncherItem { app: "Halcyra"; item: halcyra.launcher },
                AppBundleLauncherItem { app: "Tavion"; item: tavion.launcher }
            ]
        }
    }

    Backdrop {}
    ScrollPage {
        Logo { Layout.alignment: Qt.AlignHCenter }
        TitleLabel { term: "NavMenu/LAUNCHER"; centered: true }
        HeadingLabel { id: name; objectName: "Username"; richText: false; centered: true; color: Theme.accent }
        CaptionLabel { term: "Settings/LAUNCHER_DETAIL"; centered: true; color: Theme.textSecondary }

        EditionTile { id: quennel; edition: "Quennel"; icon: Icons.home }
        // Each hosted edition by its sport.
        EditionTile { id: ostrel; edition: "Ostrel"; icon: Icons.sportBaseball }
        EditionTile { id: kestel; edition: "Kestel"; icon: Icons.sportRugby }
        EditionTile { id: halcyra; edition: "Halcyra"; icon: Icons.sportBasketball }
        EditionTile { id: tavion; edition: "Tavion"; icon: Icons.sportMotor }
    }
}
