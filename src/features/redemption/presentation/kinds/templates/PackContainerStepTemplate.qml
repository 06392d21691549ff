import QtQuick
import Vexlin

// An opened pack.
ContainerStep {
    objectName: "PackStep"
    headingTerm: "Redemption/PACK_OPENED"
}
