import QtQuick
import QtQuick.Layouts
import Vexlin

// One edition of the launcher, as a wide tile with its name.
PanelButton {
    id: tile

    property string edition
    property alias icon: glyph.icon
    readonly property alias launcher: item

    objectName: edition
    Accessible.name: edition
    Layout.fillWidth: true

    BundleLauncherItem { id: item; appName: tile.edition; button: tile; canvasGroup: group }
    CanvasGroup { id: group }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        IconTile { id: glyph }
        HeadingLabel { text: tile.edition; singleLine: true; Layout.fillWidth: true }
        Icon { source: Icons.chevronRight; color: Theme.outlineStrong }
    }
}
