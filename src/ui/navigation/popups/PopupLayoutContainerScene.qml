import QtQuick
import QtQuick.Layouts
import Vexlin

// The tray of a scene popup: whole screens shown as pages over the current screen, with a back button when
// a page lies below and a close button when the page asks for one.
Canvas {
    id: popupCanvas

    objectName: "PopupLayoutCanvas"
    sortOrder: 400

    ScenePopupController {
        popupController: tray.controller
        canvas: popupCanvas
        backButtonRoot: back
        backButton: back
        closeButtonRoot: close
        closeButton: close
        titleText: title
        uiContentLayoutElement: pagesArea
        meshContentRoot: meshes
        interactionBlocker: blocker
        floatingLayoutTemplatePanel: fit
        containerTemplate: SceneContainerTemplate {}
        virtualKeyboardResponsivePopup: keyboard
    }

    Item {
        objectName: "PopupLayout"
        anchors.fill: parent

        FloatingLayoutTemplatePanel { id: fit }
        VirtualKeyboardResponsivePopup { id: keyboard }

        FloatingTray {
            id: tray

            VStack {
                anchors.fill: parent
                spacing: Theme.gapSmall
                padding: 0

                HStack {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    // The back key goes a page back, and closes the tray from its first page.
                    IconButton {
                        id: back
                        icon: Icons.back
                        term: "Common/Back"
                        BackButtonPresenterTrigger {}
                    }
                    TitleLabel { id: title; singleLine: true; Layout.fillWidth: true }
                    IconButton {
                        id: close
                        icon: Icons.close
                        term: "Common/Close"
                        BackButtonPresenterTrigger {}
                    }
                }
                Item {
                    id: pages

                    objectName: "Pages"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    LayoutElement { id: pagesArea; flexibleHeight: 1 }
                }
            }
        }
        Item { id: meshes; objectName: "MeshContent"; anchors.fill: parent }
        // Keeps touches off the tray while the back key is switched off.
        Image { id: blocker; anchors.fill: parent; color: "transparent"; visible: false }
    }
}
