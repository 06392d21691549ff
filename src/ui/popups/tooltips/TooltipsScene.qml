import QtQuick
import Vexlin

// Tooltips, one at a time: full-screen, pointing at an element, or for a guide. They lie below the popups,
// unless a guide that points into a popup lifts them.
Canvas {
    id: canvas

    objectName: "TooltipCanvas"
    sortOrder: 650

    TooltipManager {
        fullScreenTooltipPanel: fullScreen
        trackerTooltipPanel: tracker
        guideTooltipPanel: guide
        tooltipCamera: canvas
        cameraDepth: 650
        maxCameraDepth: 750
        sceneTooltipRoot: sceneTooltips
    }

    FullScreenTooltipTemplate { id: fullScreen }
    FullScreenTooltipTemplate { id: guide; objectName: "GuideTooltip" }
    TrackerTooltipTemplate { id: tracker }

    // Each screen's tooltip, by the name of its key.
    Item {
        id: sceneTooltips

        objectName: "SceneTooltips"
        visible: false

        Item {
            objectName: "DynamicStore"

            TooltipBlueprint {
                TooltipBlueprintData {
                    type: Tooltip.Body
                    bodyData: TooltipTextBlockData { term: "Tooltips/STORE_BODY" }
                }
                TooltipBlueprintData {
                    type: Tooltip.Image
                    imageData: TooltipImageBlockData {
                        image: Icons.gem
                        titleTerm: "Tooltips/STORE_GEMS_TITLE"
                        bodyTerm: "Tooltips/STORE_GEMS_BODY"
                    }
                }
                TooltipBlueprintData {
                    type: Tooltip.Image
                    imageData: TooltipImageBlockData {
                        image: Icons.cards
                        titleTerm: "Tooltips/STORE_PACKS_TITLE"
                        bodyTerm: "Tooltips/STORE_PACKS_BODY"
                    }
                }
                TooltipBlueprintData { type: Tooltip.Divider; dividerData: TooltipDividerBlockData {} }
                TooltipBlueprintData {
                    type: Tooltip.Body
                    bodyData: TooltipTextBlockData { term: "Tooltips/STORE_FOOTER"; alignment: Tooltip.Center }
                }
            }
        }
    }
}
