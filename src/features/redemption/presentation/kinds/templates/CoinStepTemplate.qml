import QtQuick
import Vexlin

// Coins granted by a claim.
CurrencyStep {
    objectName: "CoinStep"
    icon: Icons.coin
    nameTerm: "Redemption/COINS"
}
