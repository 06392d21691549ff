import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's VIP ladder on their page.
VipSpotlightTemplate {
    id: module

    readonly property alias module: logic

    Layout.fillWidth: true

    VipProfileModule { id: logic; view: module.view }
}
