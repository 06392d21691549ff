import QtQuick
import Vexlin

// A celebration without a theme: currencies first, then the packs, unlocks, set progress and experience.
RedemptionFlow {
    objectName: "DefaultFlow"
}
