import QtQuick
import Vexlin

// Gems granted by a claim.
CurrencyCelebrationStep {
    objectName: "GemStep"
    currency: "Gem"
}
