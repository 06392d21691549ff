import QtQuick
import Vexlin

// The buttons of a tooltip, side by side.
HStack {
    id: row

    objectName: "TooltipButtons"
    spacing: Theme.gap

    TooltipButtonBlock {
        buttonAttach: row
        defaultButtonTemplate: TooltipButtonTemplate {}
        overrideButtonTemplates: [
            TooltipButtonBlockTemplatePair { style: Tooltip.Muted; buttonBlock: TooltipButtonTemplate { styleIndex: 1 } },
            TooltipButtonBlockTemplatePair { style: Tooltip.CallToAction; buttonBlock: TooltipButtonTemplate { styleIndex: 2 } },
            TooltipButtonBlockTemplatePair { style: Tooltip.Custom; buttonBlock: TooltipButtonTemplate { styleIndex: 3 } }
        ]
    }
}
