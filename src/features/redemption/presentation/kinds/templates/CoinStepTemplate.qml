import QtQuick
import Vexlin

// Coins granted by a claim.
CurrencyCelebrationStep {
    objectName: "CoinStep"
    currency: "Coin"
}
