import QtQuick
import Vexlin

// Lifts one item, such as a tapped card, above the interface with its actions beside it.
Canvas {
    id: canvas

    objectName: "OverlayUiCanvas"
    sortOrder: 600

    OverlayUiManager { panel: panel; canvas: canvas }

    Scrim {}
    Item { id: viewport; objectName: "Viewport"; anchors { fill: parent; margins: Theme.margin } }

    HorizontalLayoutGroup {
        id: panel

        objectName: "OverlayPanel"
        spacing: Theme.gap
        visible: false

        OverlayUiPanel {
            pressHandler: outside
            attachClickHandler: itemCover
            viewport: viewport
            attach: attachPoint
            attachRoot: slot
            attachLayout: slotSize
            attachCanvasGroup: slotInput
            buttonParent: actions
            buttonPairs: [
                KeyButtonPair {
                    key: OverlayButtonType.Standard
                    button: PrimaryButton { id: standard; OverlayUiButton { button: standard; text: standard.label } }
                },
                KeyButtonPair {
                    key: OverlayButtonType.Alt1
                    button: SecondaryButton { id: alt1; OverlayUiButton { button: alt1; text: alt1.label } }
                },
                KeyButtonPair {
                    key: OverlayButtonType.Alt2
                    button: TextButton { id: alt2; OverlayUiButton { button: alt2; text: alt2.label } }
                }
            ]
        }
        PressOutsideHandler { id: outside }

        Item {
            id: slot

            objectName: "AttachRoot"
            LayoutElement { id: slotSize }

            Item { id: attachPoint; objectName: "Attach"; anchors.fill: parent; CanvasGroup { id: slotInput } }
            // Over the lifted item while it may not be touched itself.
            Button { id: itemCover; anchors.fill: parent }
        }
        VStack { id: actions; objectName: "Actions"; width: 420; spacing: Theme.gapSmall }
    }
}
