import QtQuick
import Vexlin

// Cards that came without a pack.
ContainerStep {
    objectName: "LooseCardsStep"
    headingTerm: "Redemption/NEW_CARDS"
    opensContainer: false
}
