import QtQuick
import Vexlin

// A campaign tier's frame: the tier left and the tier reached, with the tier's picture. A tier closes with
// "Increment", the last one with "Complete".
ThemeFrameTemplate {
    titleTerm: "Redemption/CAMPAIGN_TIER_REACHED"
    outroTerm: "Redemption/CAMPAIGN_TIER_UP"
    outroKey: "Increment"
    finalOutroTerm: "Redemption/CAMPAIGN_COMPLETE"
    icon: Icons.trophy
    showsTiers: true
}
