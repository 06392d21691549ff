import QtQuick
import QtQuick.Layouts
import Vexlin

// The user's VIP ladder on their page.
VipSpotlightTemplate {
    id: module

    Layout.fillWidth: true

    VipProfileModule { view: module.view }
}
