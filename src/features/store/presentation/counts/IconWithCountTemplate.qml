import QtQuick
import Vexlin

// A number beside its icon, such as the coins a bundle gives.
HStack {
    property alias icon: glyph.source
    property alias iconColor: glyph.tint

    spacing: Theme.gapSmall

    IconWithCount { iconImage: glyph; countText: amount }

    Icon { id: glyph; size: Theme.iconMedium }
    Label { id: amount; textStyle: Theme.bodyStrong; singleLine: true }
}
