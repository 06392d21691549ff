import QtQuick
import Vexlin

// A parallel as a swatch of its colour beside its name.
HStack {
    readonly property alias controller: controller

    spacing: Theme.gapSmall

    ParallelView { id: controller; nameText: name; colorGraphic: swatch }

    Image { id: swatch; width: Theme.iconSmall; height: Theme.iconSmall; radius: Theme.iconSmall / 2 }
    CaptionLabel { id: name; objectName: "ParallelName"; singleLine: true }
}
