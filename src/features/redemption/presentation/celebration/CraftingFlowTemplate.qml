import QtQuick
import Vexlin

// A finished craft: the crafted cards, and the set progress they bring.
RedemptionFlow {
    objectName: "CraftingFlow"
    headingTerm: "Redemption/CRAFTING_REWARDS"
    order: ["Container", "Summary", "Currency", "Avatar", "UserTitle", "Trophy", "Progress", "Upgrade"]
}
