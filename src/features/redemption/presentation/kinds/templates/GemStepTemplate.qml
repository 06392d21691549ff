import QtQuick
import Vexlin

// Gems granted by a claim.
CurrencyStep {
    objectName: "GemStep"
    icon: Icons.gem
    tint: Theme.gem
    nameTerm: "Redemption/GEMS"
}
