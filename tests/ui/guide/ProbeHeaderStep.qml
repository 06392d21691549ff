import QtQuick
import Vexlin

// A step whose view block shows a view of its own, with the step's title above it.
GuideBlueprintSO {
    titleTerm: "Common/Yes"
    subtitleTerm: "Common/No"
    closeTerm: "Common/Ok"
    closeMode: [Tooltip.Button]

    TooltipBlueprintData {
        type: Tooltip.Prefab
        prefabData: TooltipPrefabBlockData { prefab: Component { Item {} } }
    }
}
