import QtQuick
import Vexlin

// A campaign objective: the unlocks and experience lead, then the rest of the tier's rewards.
RedemptionFlow {
    objectName: "CampaignFlow"
    themed: true
    headingTerm: "Redemption/CAMPAIGN_REWARDS"
    order: ["Avatar", "UserTitle", "Trophy", "Progress", "Currency", "Container", "Summary", "Upgrade"]
}
