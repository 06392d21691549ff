import QtQuick
import Vexlin

// One container of a store item's rewards, such as a pack: its name, how many cards it holds, and its text.
VStack {
    spacing: Theme.gapTiny

    RedeemableContainerView {
        title: name
        countInfo: count
        headline: headline
        description: about
        collectiblePanel: cards.panel
    }

    Label { id: name; textStyle: Theme.bodyStrong }
    CaptionLabel { id: count; color: Theme.textSecondary }
    CaptionLabel { id: headline; color: Theme.accentLight }
    CaptionLabel { id: about; color: Theme.textMuted }
    RedeemableItemPanelTemplate {
        id: cards

        visible: false
        // The cards here also show their count ("x3") or, for a single one, their name, in a cell wide enough
        // for it.
        panel.itemTemplate: RedeemableItemViewTemplate { showText: [3]; implicitWidth: 240 }
    }
}
