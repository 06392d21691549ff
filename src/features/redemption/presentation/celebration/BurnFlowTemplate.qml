import QtQuick
import Vexlin

// Cards burnt for set tokens: the tokens first.
RedemptionFlow {
    objectName: "BurnFlow"
    headingTerm: "Redemption/BURN_REWARDS"
    order: ["Currency", "Upgrade", "Container", "Avatar", "UserTitle", "Trophy", "Summary", "Progress"]
}
