import QtQuick
import Vexlin

// A contest's prizes: the trophy first.
RedemptionFlow {
    objectName: "ContestFlow"
    headingTerm: "Redemption/CONTEST_REWARDS"
    order: ["Trophy", "Currency", "Container", "Avatar", "UserTitle", "Summary", "Progress", "Upgrade"]
}
