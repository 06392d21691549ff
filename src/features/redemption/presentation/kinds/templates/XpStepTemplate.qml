import QtQuick
import Vexlin

// Experience granted by a claim.
CurrencyStep {
    objectName: "XpStep"
    icon: Icons.bolt
    tint: Theme.accent
    nameTerm: "Redemption/XP"
}
