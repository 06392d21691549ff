import QtQuick
import QtQuick.Layouts
import Vexlin

// The image-cache panel of the settings: how much to keep on the device, and a way to empty it.
Panel {
    objectName: "CacheSettings"

    CacheSettingsView { id: view; cacheLabel: size; clearCacheButton: clear; performanceToggle: high }
    CacheSettingsController { cacheSettingsView: view }

    HStack {
        spacing: Theme.gap
        Layout.fillWidth: true

        VStack {
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Label { term: "Settings/CACHE_HIGH"; textStyle: Theme.bodyStrong; Layout.fillWidth: true }
            Label { term: "Settings/CACHE_HIGH_DETAIL"; color: Theme.textSecondary; Layout.fillWidth: true }
        }
        Switch { id: high; objectName: "HighCache"; term: "Settings/CACHE_HIGH"; Layout.alignment: Qt.AlignVCenter }
    }
    Label { id: size; objectName: "CacheSize"; color: Theme.textSecondary; visible: text !== ""; Layout.fillWidth: true }
    SecondaryButton { id: clear; objectName: "ClearCache"; term: "Settings/CLEAR_CACHE"; Layout.fillWidth: true }
}
