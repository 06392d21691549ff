import Vexlin

// A step with a title block, three buttons and a view block that has no view.
GuideBlueprintSO {
    subtitleTerm: "Common/Ok"
    closeMode: [Tooltip.ForceInteraction, Tooltip.TapAnywhere]
    displayTime: 2
    showTail: false

    TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "Common/Yes" } }
    TooltipBlueprintData {
        type: Tooltip.ButtonGroup
        buttonGroupData: TooltipButtonBlockData {
            TooltipButtonData { term: "Common/Yes" }
            TooltipButtonData { term: "Common/No" }
            TooltipButtonData { term: "Common/Ok" }
        }
    }
    TooltipBlueprintData { type: Tooltip.Prefab; prefabData: TooltipPrefabBlockData {} }
}
