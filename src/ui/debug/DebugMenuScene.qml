import QtQuick
import QtQuick.Layouts
import Vexlin

// The developers' tools over every screen: F12 opens the menu where the build allows it. The frame-rate overlay
// stays on top while the menu is closed.
Canvas {
    objectName: "DebugMenuCanvas"
    sortOrder: 900

    DebugMenu {
        id: debugMenu

        panel: menu
        closeButton: close
        pages: [mainPage, logPage, toasterPage]
        tabs: [mainTab, logTab, toasterTab]
    }

    // The counter stays awake while its line is hidden.
    Item {
        anchors.fill: parent

        FpsCounter { id: fpsCounter; label: fps; anchor: FpsCounter.TopRight; fontSize: 36; shift: Qt.vector2d(24, 12) }
        Text { id: fps; objectName: "FpsCounter"; visible: false; richText: false; color: Theme.white }
    }

    Item {
        id: menu

        objectName: "DebugMenu"
        anchors.fill: parent
        visible: false

        Scrim {}
        DialogPanel {
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.barHeight }
            spacing: Theme.gapLarge

            RowLayout {
                Layout.fillWidth: true

                TitleLabel { term: "Debug/TITLE"; singleLine: true; Layout.fillWidth: true }
                IconButton { id: close; objectName: "DebugMenuClose"; icon: Icons.close; term: "Debug/CLOSE" }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                DebugTab { id: mainTab; objectName: "DebugMainTab"; term: "Debug/MAIN"; current: debugMenu.currentPage === 0 }
                DebugTab { id: logTab; objectName: "DebugLogTab"; term: "Debug/LOG"; current: debugMenu.currentPage === 1 }
                DebugTab { id: toasterTab; objectName: "DebugToastersTab"; term: "Debug/TOASTERS"; current: debugMenu.currentPage === 2 }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: mainPage

                    objectName: "DebugMainPage"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    spacing: Theme.gapLarge

                    DebugMain { debugModeToggle: debugMode; fpsToggle: showFps; fpsCounter: fpsCounter; fpsColour: fpsColour }
                    TimeScaler { scale: speed.option }

                    SwitchRow { id: debugMode; objectName: "DebugModeSwitch"; term: "Debug/DEBUG_MODE"; detailTerm: "Debug/DEBUG_MODE_DETAIL"; Layout.fillWidth: true }
                    SwitchRow { id: showFps; objectName: "FpsSwitch"; term: "Debug/FPS"; Layout.fillWidth: true }
                    DebugOptionSliderTemplate { id: speed; objectName: "GameSpeed"; term: "Debug/GAME_SPEED"; from: 0; to: 4; value: 1; valueFormat: "×{0:0.00}"; Layout.fillWidth: true }

                    ColumnLayout {
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true

                        DebugOption_RGBColor { id: fpsColour; red: red.option; green: green.option; blue: blue.option; swatch: swatch }

                        RowLayout {
                            Layout.fillWidth: true

                            Label { term: "Debug/FPS_COLOUR"; singleLine: true; Layout.fillWidth: true }
                            RawImage { id: swatch; width: Theme.iconLarge; height: width; radius: Theme.radiusSmall }
                        }
                        DebugOptionSliderTemplate { id: red; term: "Debug/RED"; value: 1; valueFormat: "{0:0.00}"; Layout.fillWidth: true }
                        DebugOptionSliderTemplate { id: green; term: "Debug/GREEN"; value: 1; valueFormat: "{0:0.00}"; Layout.fillWidth: true }
                        DebugOptionSliderTemplate { id: blue; term: "Debug/BLUE"; value: 1; valueFormat: "{0:0.00}"; Layout.fillWidth: true }
                    }
                }

                ColumnLayout {
                    id: logPage

                    objectName: "DebugLogPage"
                    anchors.fill: parent
                    spacing: Theme.gap

                    DebugLog { console: consoleView; problemsOnlyToggle: problemsOnly }

                    SwitchRow { id: problemsOnly; objectName: "ProblemsOnlySwitch"; term: "Debug/PROBLEMS_ONLY"; Layout.fillWidth: true }
                    ScrollRect {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Text {
                            id: output

                            objectName: "ConsoleOutput"
                            width: parent.width
                            richText: false
                            wrapMode: Text.WrapAnywhere
                            fontSize: 30
                            color: Theme.textSecondary
                            ConsoleGui { id: consoleView; output: output }
                        }
                    }
                }

                ColumnLayout {
                    id: toasterPage

                    objectName: "DebugToastersPage"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    spacing: Theme.gap

                    ToastersDebugMenu { plainButton: plain; linkButton: withLink }

                    Label { term: "Debug/TOASTERS_DETAIL"; color: Theme.textSecondary; Layout.fillWidth: true }
                    SecondaryButton { id: plain; objectName: "PlainToaster"; term: "Debug/PLAIN_TOASTER"; Layout.fillWidth: true }
                    SecondaryButton { id: withLink; objectName: "LinkToaster"; term: "Debug/LINK_TOASTER"; Layout.fillWidth: true }
                }
            }
        }
    }
}
