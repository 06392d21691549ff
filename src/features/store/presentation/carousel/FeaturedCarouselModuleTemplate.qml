import QtQuick
import QtQuick.Layouts
import Vexlin

// The home screen's carousel of direct-purchase products, and the tray that a banner opens.
Item {
    id: module

    property alias canvas: controller.canvas
    property Item trayParent: module

    implicitHeight: column.implicitHeight

    FeaturedCarouselModule {
        id: controller

        scrollView: carousel
        dpmPopupController: tray
        loadingScreen: loading
        content: column
        emptyRoot: empty
    }
    LoadingScreenController { id: loading; loadScreenArea: module }

    VStack {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: Theme.gap

        SectionHeader { term: "Store/FEATURED"; Layout.fillWidth: true }
        Item {
            Layout.fillWidth: true
            implicitHeight: 420
            // Pages lie side by side; the neighbours of the page in view stay out of the screen's margins.
            clip: true

            SnapScrollView {
                id: carousel

                anchors.fill: parent
                spacing: Theme.gap
                // The strip clips to one banner: it and one neighbour at most show at once.
                outsideCellCount: 1
                // The banner in view is as wide as the column, edge to edge with the cards above and below.
                cellTemplate: Component { FeaturedCarouselPanelTemplate { width: carousel.width; height: carousel.height } }
            }
        }
    }
    EmptyState { id: empty; icon: Icons.store; term: "Store/NO_FEATURED"; visible: false }

    // The screen that holds the module gives the tray the whole screen to rise over.
    DPMPopupTemplate { id: tray; parent: module.trayParent }
}
