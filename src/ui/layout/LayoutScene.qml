import QtQuick
import Vexlin

// The three stacked windows that the profile bar, the screens and the bottom bar are laid over.
Canvas {
    objectName: "LayoutCanvas"
    sortOrder: -20

    // Behind every panel, so that one that nothing fills is never bare. A screen's own backdrop, over the whole
    // window, leaves it undrawn while it shows.
    Canvas {
        id: backdrop

        objectName: "LayoutBackdrop"

        Backdrop {}
    }

    LayoutTemplate {
        backdropCanvas: backdrop
        templateWindows: [topWindow, middleWindow, bottomWindow]
        windowLayouts: [topLayout, middleLayout, bottomLayout]
        displayModeSizes: [
            DisplayModeSize { size: [520, 380, 0] },
            DisplayModeSize { size: [0, 0, 0] },
            DisplayModeSize { size: [228, 228, 0] }
        ]
        canvasGroups: [topGroup, middleGroup, bottomGroup]
    }

    VerticalLayoutGroup {
        anchors.fill: parent

        Item {
            id: topWindow
            objectName: "TopWindow"
            LayoutWindow {}
            LayoutElement { id: topLayout; minHeight: 0 }
            CanvasGroup { id: topGroup }
        }
        Item {
            id: middleWindow
            objectName: "MiddleWindow"
            LayoutWindow {}
            LayoutElement { id: middleLayout; flexibleHeight: 1 }
            CanvasGroup { id: middleGroup }
        }
        Item {
            id: bottomWindow
            objectName: "BottomWindow"
            LayoutWindow {}
            LayoutElement { id: bottomLayout; minHeight: 0 }
            CanvasGroup { id: bottomGroup }
        }
    }
}
