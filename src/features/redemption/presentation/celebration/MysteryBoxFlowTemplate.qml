import QtQuick
import Vexlin

// The mystery box: the box's packs open first, then what else it held.
RedemptionFlow {
    objectName: "MysteryBoxFlow"
    themed: true
    headingTerm: "Redemption/MYSTERY_BOX_REWARDS"
    order: ["Container", "Currency", "Avatar", "UserTitle", "Trophy", "Summary", "Progress", "Upgrade"]
}
