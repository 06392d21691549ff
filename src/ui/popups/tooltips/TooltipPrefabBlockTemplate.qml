import QtQuick
import Vexlin

// Holds any template that a tooltip shows.
VStack {
    id: holder

    objectName: "TooltipPrefab"

    TooltipPrefabBlock { attach: holder; layoutGroup: holder }
}
